#pragma once
// Text on pictures (signs, labels, documents, icons), drawn with a system font
// of wide glyph coverage.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/canvas.hpp"

struct stbtt_fontinfo;

namespace contentgen {

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads the font file; false with the reason when it is missing or unreadable.
    bool load(const std::filesystem::path& path, std::string* error);
    bool loaded() const { return info_ != nullptr; }

    // Width in pixels of one line at a pixel height.
    float measure(std::string_view text, float pixelHeight) const;
    // Draws one line with its baseline at y, starting at x.
    void draw(Canvas& canvas, std::string_view text, float x, float baseline, float pixelHeight, Rgba ink) const;
    // Draws lines centred in a box, shrinking the text until every line fits;
    // returns the pixel height used.
    float drawFitted(Canvas& canvas, const std::vector<std::string>& lines, int x0, int y0, int x1, int y1,
                     float maxPixelHeight, Rgba ink) const;

private:
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;  // points into data_
};

// Splits UTF-8 text into code points; a malformed byte counts as a replacement mark.
std::vector<int> codePoints(std::string_view text);

}  // namespace contentgen
