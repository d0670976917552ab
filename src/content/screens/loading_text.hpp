#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"

namespace content {

class LoadFiles;

// The text of the mod loading screen: the file being downloaded, or a wait message.
class LF_UIText : public engine::Component {
public:
    engine::Handle<LoadFiles> lf;           // the content owner, found when this starts
    engine::Handle<engine::ui::Text> text;  // set on the scene object

    void start() override;
    void fixedUpdate() override;
};

}  // namespace content
