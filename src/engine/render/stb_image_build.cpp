// The picture decoder, built here from its header rather than linked from the
// system's build: only the two formats the game reads, so the decoders of
// formats no picture of ours uses never see a mod's bytes, and sanitizer and
// fuzzing builds see inside it.
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// For a PNG's empty data chunk the decoder copies zero bytes into a buffer it
// has not made yet, a null pointer: undefined behaviour, however harmless. Its
// copies go through here, where an empty one copies nothing.
void* copyBytes(void* to, const void* from, std::size_t count) {
    return count == 0 ? to : std::memcpy(to, from, count);
}

}  // namespace

#define memcpy copyBytes
// A JPEG may use a Huffman table it never defines; the decoder then reads its
// tables' memory as it was left. Zeroed allocations make that read defined and
// the same every time.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#undef memcpy
