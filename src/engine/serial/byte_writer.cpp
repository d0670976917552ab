/*
 * Encodes values into one growing string: floats go out through i32 as their raw bits, and
 * integers byte by byte from the lowest.
 */
#include "engine/serial/byte_writer.hpp"

#include <bit>

namespace engine::serial {

void ByteWriter::i32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::f32(float value) { i32(std::bit_cast<std::int32_t>(value)); }

void ByteWriter::raw(std::string_view bytes) { bytes_.append(bytes); }

void ByteWriter::lengthPrefixed(std::string_view bytes) {
    auto length = static_cast<std::uint32_t>(bytes.size());
    while (length >= 0x80) {
        // The cast keeps the low eight bits, and 0x80 says that more follow: 300 becomes AC 02.
        u8(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    u8(static_cast<std::uint8_t>(length));
    raw(bytes);
}

}  // namespace engine::serial
