/*
 * Builds the console's widgets under a parent and wires them to a ConsoleView. The input field's
 * submit event leads to runCommand, and the view writes its output into the log text.
 */
#include "frontend/console/console_panel.hpp"

#include "engine/ui/widgets.hpp"
#include "frontend/console/console_view.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace frontend {

namespace {

constexpr engine::Vec2 kPanelSize{1040, 560};
constexpr int kFontSize = 14;  // 30 lines fit above the typing line

}  // namespace

ConsoleView& createConsolePanel(engine::GameObject& parent) {
    engine::GameObject& view = engine::ui::createRect(parent, "ConsoleView", {0, 20}, kPanelSize).gameObject();
    auto& console = view.addComponent<ConsoleView>();
    engine::GameObject& container = engine::ui::createImage(view, "Container", {0, 0}, kPanelSize, {0, 0, 0, 0.94f}).gameObject();
    container.getComponent<engine::ui::RectTransform>()->stretchToParent();
    auto& log = engine::ui::createText(container, "Log", "", {0, 22}, {kPanelSize.x - 24, kPanelSize.y - 60}, kFontSize);
    log.color = kLightText;
    // The view joins lines oldest first, so anchoring at the bottom keeps the newest next to the
    // typing line.
    log.alignment = engine::ui::TextAnchor::LowerLeft;
    log.raycastTarget = false;
    // With a height of 560 the y offset is -560 / 2 + 22 = -258, just above the panel's lower
    // edge.
    auto& field = engine::ui::createInputField(container, "Input", {0, -kPanelSize.y / 2 + 22}, {kPanelSize.x - 24, 32},
                                               "Type a command, then Enter ('help' lists them)");
    // The listener tests this handle before each call, so it doesn't rely on the view still being
    // there.
    engine::Handle<ConsoleView> target = &console;
    field.onSubmit.addListener([target](const std::string&) {
        if (target) target->runCommand();
    });
    console.viewContainer = &container;
    console.logTextArea = &log;
    console.inputField = &field;
    view.setActive(false);
    return console;
}

}  // namespace frontend
