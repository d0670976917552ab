#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::serial {

// Appends little-endian values and length-prefixed strings, as the stream stores them.
class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void i32(std::int32_t value);
    void f32(float value);
    void raw(std::string_view bytes);
    // A byte length in 7-bit groups, low group first, then the bytes themselves.
    void lengthPrefixed(std::string_view bytes);

    std::size_t size() const { return bytes_.size(); }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace engine::serial
