// The picture decoder, built here from its header rather than linked from the
// system's build: only the two formats the game reads, so the decoders of
// formats no picture of ours uses never see a mod's bytes, and sanitizer and
// fuzzing builds see inside it.
#include <cstddef>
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
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#undef memcpy
