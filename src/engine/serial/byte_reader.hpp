#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::serial {

// Reads little-endian values from bytes held in a string; every read is checked against the bytes left and
// throws FormatError, naming the offset, when they run out or a value is malformed.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t u8();
    std::int32_t i32();
    std::uint32_t u32();
    // A string whose byte length comes first in 7-bit groups (at most five bytes, at most 2^31-1);
    // the view points into the bytes read.
    std::string_view lengthPrefixed(std::size_t maxBytes);
    void skip(std::size_t count);

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool atEnd() const { return offset_ == bytes_.size(); }

    [[noreturn]] void fail(std::string_view what) const;

private:
    void need(std::size_t count) const;

    std::string_view bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine::serial
