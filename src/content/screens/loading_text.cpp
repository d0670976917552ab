/*
 * Rewrites the loading text on every fixed step from the content owner's current download, and
 * leaves it alone while either handle is empty.
 */
#include "content/screens/loading_text.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"

namespace content {

void LF_UIText::start() { lf = world().findObjectOfType<LoadFiles>(); }

void LF_UIText::fixedUpdate() {
    if (!lf || !text) return;
    text->text = lf->downloading.empty() ? "Loading Resources\nPlease Wait" : "Downloading\n'" + lf->downloading + "'";
}

}  // namespace content
