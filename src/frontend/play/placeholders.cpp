/*
 * Walks the template once from left to right, at each position either copying in a value and
 * stepping past its placeholder or copying a single character.
 */
#include "frontend/play/placeholders.hpp"

namespace frontend {

std::string fillPlaceholders(std::string_view text, const std::vector<std::pair<std::string_view, std::string>>& values) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto match = [&] {
            // An empty placeholder would match everywhere without moving forward, and the loop
            // would never end.
            for (const auto& value : values)
                if (!value.first.empty() && text.substr(at, value.first.size()) == value.first) return &value;
            return static_cast<const std::pair<std::string_view, std::string>*>(nullptr);
        }();
        if (match) {
            out += match->second;
            at += match->first.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace frontend
