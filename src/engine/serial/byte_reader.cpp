/*
 * Decodes values from a byte string by moving one shared offset forward; reads call need() first,
 * so short input throws before the offset can pass the end.
 */
#include "engine/serial/byte_reader.hpp"

#include <string>

#include "engine/serial/concat.hpp"
#include "engine/serial/format_error.hpp"

namespace engine::serial {

void ByteReader::fail(std::string_view what) const {
    throw FormatError(concat(what, " (at byte ", std::to_string(offset_), ")"));
}

void ByteReader::need(std::size_t count) const {
    if (count > remaining()) fail("the data ends too early");
}

std::uint8_t ByteReader::u8() {
    need(1);
    return static_cast<std::uint8_t>(bytes_[offset_++]);
}

std::uint32_t ByteReader::u32() {
    // Checked as a whole, so an error names the value's first byte.
    need(4);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{u8()} << (8 * i);
    return value;
}

std::int32_t ByteReader::i32() { return static_cast<std::int32_t>(u32()); }

std::string_view ByteReader::lengthPrefixed(std::size_t maxBytes) {
    std::uint32_t length = 0;
    for (int group = 0; group < 5; ++group) {
        const std::uint8_t byte = u8();
        if (group == 4 && (byte & 0x80) != 0) fail("a length prefix runs over five bytes");
        // The fifth group supplies bits 28 to 30; more would reach the sign bit of a 32-bit
        // length.
        if (group == 4 && byte > 0x07) fail("a length prefix is over 2^31-1");
        // Bytes AC 02 give 0x2C + (2 << 7) = 300.
        length |= std::uint32_t{byte & 0x7fu} << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    if (length > maxBytes) fail(concat("a string of ", std::to_string(length), " bytes is over the limit"));
    need(length);
    const std::string_view text = bytes_.substr(offset_, length);
    offset_ += length;
    return text;
}

void ByteReader::skip(std::size_t count) {
    need(count);
    offset_ += count;
}

}  // namespace engine::serial
