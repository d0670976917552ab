#pragma once
// The picture decoder we build on writes past the end of its tables when a
// JPEG's Huffman table claims more than 256 codes. Before it sees a JPEG, the
// file is walked the way the decoder walks it (markers, segments by their
// lengths, scans up to their next marker) and every Huffman table it would
// read is counted.
#include <string_view>

namespace engine {

// False for a JPEG with a Huffman table the decoder could not hold; true for
// any other bytes, JPEG or not (damage the decoder refuses by itself is left
// to it).
bool jpegHuffmanTablesFit(std::string_view bytes);

}  // namespace engine
