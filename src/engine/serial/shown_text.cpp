/*
 * Turns outside text into printable ASCII byte by byte for messages; a newline, 0x0a, comes out as
 * \x0a.
 */
#include "engine/serial/shown_text.hpp"

namespace engine::serial {

std::string shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up could be negative and index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string quoted(std::string_view text) { return "'" + shown(text) + "'"; }

}  // namespace engine::serial
