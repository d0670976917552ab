// The picture encoder, built here from its header beside the decoder.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
