#pragma once
// JSON from outside the program (downloads, the settings store, files anyone
// may edit). The parser builds a value per bracket, so a few megabytes of
// nested brackets would cost hundreds of megabytes; the nesting is measured
// first and a text nested deeper than any of our formats is refused unread.
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

inline constexpr int kMaxJsonDepth = 64;

// The document, or a discarded value (is_discarded()) for text that is not
// JSON or nests deeper than maxDepth.
nlohmann::json parseUntrustedJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine
