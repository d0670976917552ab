#include "customrooms/object_names.hpp"

#include <string_view>

#include "engine/platform/text.hpp"

namespace customrooms {

namespace {

std::optional<std::string> named(std::string_view prefix, const std::vector<std::string>& settings, std::size_t entry) {
    if (settings.size() <= entry) return std::nullopt;
    return std::string(prefix) + "(" + settings[entry] + ")";
}

}  // namespace

std::optional<std::string> objectName(const ObjectRecord& record) {
    namespace text = engine::text;
    // The tool test keeps the case, the trigger test does not: "KILLTRIGGER" is a trigger, "blinktool" no tool.
    if (text::endsWith(record.type, "TOOL")) return named("Tool", record.settings, 0);
    if (text::endsWith(text::toLowerAscii(record.type), "trigger")) return named("Trigger", record.settings, 0);
    if (record.type == "DOORGENERATOR") return named("DoorGenerator", record.settings, 1);
    // An invisible wall has no label to show; one that has a label keeps it.
    if (record.type == "TRANSPARENTWALL")
        return record.settings.empty() ? std::string("TransparentWall") : *named("TransparentWall", record.settings, 0);
    return std::nullopt;
}

std::string roomNameOfPath(const std::string& path) {
    const char separator = path.find('/') != std::string::npos ? '/' : '\\';
    const std::size_t cut = path.rfind(separator);
    const std::string_view last = std::string_view(path).substr(cut == std::string::npos ? 0 : cut + 1);
    // One pass, as a text replacement does: what two removals leave joined stays.
    std::string name;
    for (std::size_t at = 0; at < last.size();) {
        if (last.substr(at, 3) == ".rt") {
            at += 3;
        } else {
            name += last[at++];
        }
    }
    return name;
}

}  // namespace customrooms
