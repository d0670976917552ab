#include "engine/platform/json.hpp"

#include <algorithm>

namespace engine {
namespace {

// How deeply the text's arrays and objects nest, counted outside strings; the
// count stops once it passes `stopAbove`.
int nestingDepth(std::string_view text, int stopAbove) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAbove) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

nlohmann::json parseUntrustedJson(std::string_view text, int maxDepth) {
    if (nestingDepth(text, maxDepth) > maxDepth) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace engine
