#pragma once
// Text read from outside (a file's names and ids) as messages show it.
#include <string>
#include <string_view>

namespace engine::serial {

// Printable ASCII as it is, every other byte and the backslash as \xNN, so a log line never
// carries the file's raw bytes (a terminal would obey its control codes).
std::string shown(std::string_view text);
// The same in single quotes, for a name inside a sentence.
std::string quoted(std::string_view text);

}  // namespace engine::serial
