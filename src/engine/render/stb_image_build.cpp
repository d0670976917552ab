// The picture decoder, built here from its header rather than linked from the
// system's build: only the two formats the game reads, so the decoders of
// formats no picture of ours uses never see a mod's bytes, and sanitizer and
// fuzzing builds see inside it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
