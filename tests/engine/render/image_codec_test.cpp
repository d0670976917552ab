/*
 * Checks that pictures survive encoding and decoding, and that damaged, oversized or malformed
 * files are refused with a reason. Most inputs are made by encoding a small picture in memory and
 * then cutting the bytes or splicing segments into them, so each bad file differs from a working
 * one in a known place. Texture rows run from the top, with four bytes to a pixel.
 */
#include <gtest/gtest.h>

#include <string>

#include <stb/stb_image_write.h>

#include "engine/render/image_decode.hpp"
#include "engine/render/image_encode.hpp"
#include "engine/render/jpeg_tables.hpp"

namespace engine {
namespace {

// A 3x2 picture whose every pixel differs, so a flipped or shifted decode shows.
Texture samplePicture() {
    Texture t;
    t.name = "sample";
    t.width = 3;
    t.height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            t.rgba.push_back(static_cast<std::uint8_t>(40 * x + 10));
            t.rgba.push_back(static_cast<std::uint8_t>(100 * y + 20));
            t.rgba.push_back(static_cast<std::uint8_t>(200));
            // The bottom right pixel alone is fully transparent, yet it has a colour of its own,
            // so a codec that drops the colour under zero alpha fails the comparison.
            t.rgba.push_back(static_cast<std::uint8_t>(x == 2 && y == 1 ? 0 : 255));
        }
    return t;
}

std::string jpegOf(int width, int height, std::uint8_t grey) {
    std::string rgb(static_cast<std::size_t>(width * height * 3), static_cast<char>(grey));
    std::string out;
    // The writer may hand over its output in several pieces, so each call appends to the string
    // passed as the context.
    auto append = [](void* c, void* d, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(d), n); };
    stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 95);
    return out;
}

TEST(ImageDecode, PngRoundTripKeepsEveryPixelTopRowFirst) {
    Texture original = samplePicture();
    std::string png = encodePng(original);
    ASSERT_FALSE(png.empty());
    auto result = decodeImage(png, "sample.png");
    ASSERT_TRUE(result.texture) << result.error;
    EXPECT_EQ(result.texture->name, "sample.png");
    EXPECT_EQ(result.texture->width, 3);
    EXPECT_EQ(result.texture->height, 2);
    EXPECT_EQ(result.texture->rgba, original.rgba);
}

TEST(ImageDecode, JpegDecodesToOpaqueRgba) {
    auto result = decodeImage(jpegOf(16, 8, 128), "grey.jpg");
    ASSERT_TRUE(result.texture) << result.error;
    EXPECT_EQ(result.texture->width, 16);
    EXPECT_EQ(result.texture->height, 8);
    ASSERT_EQ(result.texture->rgba.size(), 16u * 8u * 4u);
    // JPEG is lossy, so the grey may shift a little. The fourth byte is not in the file and has to
    // be filled in as opaque.
    EXPECT_NEAR(result.texture->rgba[0], 128, 3);
    EXPECT_EQ(result.texture->rgba[3], 255);
}

TEST(ImageDecode, RefusesBadInputWithAReason) {
    std::string png = encodePng(samplePicture());
    std::string jpeg = jpegOf(16, 8, 10);
    struct Case {
        const char* what;
        std::string bytes;
        // The limit counts pixels and not bytes, and it is inclusive: the 3 x 2 sample has 6, so 5
        // refuses it and 6 accepts it.
        std::size_t maxPixels;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", 1000, "empty"},
        {"text", "this is not a picture at all", 1000, "not a PNG or JPEG"},
        {"png header only", png.substr(0, 40), 1000, ""},
        {"jpeg cut in half", jpeg.substr(0, jpeg.size() / 2), 1000, ""},
        {"over the pixel cap", png, 5, "too large"},
        {"exactly at the pixel cap", png, 6, nullptr},
    };
    for (const auto& c : cases) {
        auto result = decodeImage(c.bytes, "bad", c.maxPixels);
        // A null reason marks an input that has to decode.
        if (!c.reason) {
            EXPECT_TRUE(result.texture) << c.what << ": " << result.error;
            continue;
        }
        EXPECT_FALSE(result.texture) << c.what;
        EXPECT_NE(result.error.find("'bad'"), std::string::npos) << c.what << ": " << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
}

// A Huffman table segment whose one table claims 512 codes.
std::string overfullHuffmanSegment() {
    std::string segment = "\xFF\xC4";
    segment += '\x00';
    // This byte and the one before it only hold the place of the two length bytes, which are
    // filled in at the end.
    segment += static_cast<char>(3 + 16 + 512);
    segment += '\x00';                  // a DC table, number 0
    segment += std::string(16, '\x20');  // 16 lengths of 32 codes each
    segment += std::string(512, '\x01');
    // The length counts its own two bytes, the table number, the 16 counts and the symbols: 2 + 1
    // + 16 + 512 = 531, stored high byte first as 2 and 19. The marker is not counted.
    segment[2] = static_cast<char>((3 + 16 + 512) >> 8);
    segment[3] = static_cast<char>((3 + 16 + 512) & 0xFF);
    return segment;
}

TEST(ImageDecode, AJpegHuffmanTableTooLargeForTheDecoderIsRefusedWhereverTheDecoderMeetsIt) {
    const std::string jpeg = jpegOf(16, 8, 90);
    const std::size_t firstTable = jpeg.find("\xFF\xC4");
    // The last end marker. A table put in front of it comes after the picture data, where a check
    // that stopped at the first scan would miss it.
    const std::size_t end = jpeg.rfind("\xFF\xD9");
    ASSERT_NE(firstTable, std::string::npos);
    const std::string bad = overfullHuffmanSegment();
    std::string app1 = "\xFF\xE1";
    // The application segment's length covers its own two bytes as well as the content, so 533
    // bytes of content give 535, again high byte first.
    app1 += static_cast<char>((bad.size() + 2) >> 8);
    app1 += static_cast<char>((bad.size() + 2) & 0xFF);
    app1 += bad;
    struct Case {
        const char* what;
        std::string bytes;
        // Tells only whether an overfull table is met, not whether the bytes are a picture: the
        // last case has none to object to and still doesn't decode.
        bool fits;
    };
    const Case cases[] = {
        {"as written", jpeg, true},
        {"before the frame", jpeg.substr(0, firstTable) + bad + jpeg.substr(firstTable), false},
        {"after padding", jpeg.substr(0, firstTable) + "\x00\x17pad" + bad + jpeg.substr(firstTable), false},
        {"between scans", jpeg.substr(0, end) + bad + jpeg.substr(end), false},
        {"inside an application segment, which is skipped", jpeg.substr(0, firstTable) + app1 + jpeg.substr(firstTable), true},
        {"no JPEG at all", "\x89PNG" + bad, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(jpegHuffmanTablesFit(c.bytes), c.fits);
        auto decoded = decodeImage(c.bytes, "table.jpg");
        // Reading just the size has to refuse the same tables as the full decode, and it also
        // gives nothing for bytes that are no picture.
        EXPECT_EQ(readImageSize(c.bytes).has_value(), c.fits && decoded.texture);
        if (!c.fits) {
            EXPECT_FALSE(decoded.texture);
            EXPECT_NE(decoded.error.find("Huffman table of more than 256 codes"), std::string::npos) << decoded.error;
        }
    }
    // The loop would also pass if this input failed both to decode and to give a size, so its
    // decoding is checked separately. The index depends on the order of the cases.
    EXPECT_TRUE(decodeImage(cases[4].bytes, "skipped.jpg").texture);
}

TEST(ImageDecode, APngWithAnEmptyDataChunkDecodes) {
    const Texture original = samplePicture();
    std::string png = encodePng(original);
    // The position of the chunk's type, which follows a four-byte length. The new chunk therefore
    // goes in four bytes earlier, and its text needs an explicit size of 12 because it begins with
    // zero bytes.
    const std::size_t data = png.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // An empty chunk of pixel data, as the format allows, ahead of the real one.
    png.insert(data - 4, std::string("\0\0\0\0IDAT\x35\xAF\x06\x1E", 12));
    auto result = decodeImage(png, "empty-chunk.png");
    ASSERT_TRUE(result.texture) << result.error;
    EXPECT_EQ(result.texture->rgba, original.rgba);
}

TEST(ImageDecode, HeaderClaimingHugeSizeIsRefusedBeforeDecoding) {
    // A PNG whose header claims 10000 x 10000 pixels but carries none.
    std::string png = encodePng(samplePicture());
    // PNG numbers have their high byte first, so 10000 is written as 00 00 27 10.
    auto putBig = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    };
    // The header's width follows the 8-byte signature and the chunk's length and type, at 8 + 4 +
    // 4 = 16, and the height comes right after it at 20.
    putBig(16, 10000);
    putBig(20, 10000);
    auto result = decodeImage(png, "huge");
    EXPECT_FALSE(result.texture);
    EXPECT_NE(result.error.find("too large (10000x10000"), std::string::npos) << result.error;
}

TEST(ImageEncode, RefusesTextureWithoutWholePicture) {
    Texture t = samplePicture();
    // The sample needs 3 * 2 * 4 = 24 bytes. With 23 the encoder must return nothing, and the
    // writer must report failure with a message.
    t.rgba.pop_back();
    EXPECT_TRUE(encodePng(t).empty());
    std::string error;
    EXPECT_FALSE(writePng(std::filesystem::temp_directory_path() / "never.png", t, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
