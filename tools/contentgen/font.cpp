/*
 * Reads a TrueType font through stb_truetype, measures text and paints it on a Canvas. Text is
 * split into code points first, and measure and draw then step along it by the same advances and
 * kerning, which lets drawFitted centre a line by its measured width. Until a font is loaded,
 * measuring gives 0 and drawing paints nothing.
 */
#include "contentgen/font.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace contentgen {
namespace {

constexpr std::size_t kMaxFontBytes = 32u << 20;

}  // namespace

// Defaulted here, where stbtt_fontinfo is a complete type, as deleting the one info_ owns
// requires.
Font::Font() = default;
Font::~Font() = default;

std::vector<int> codePoints(std::string_view text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell the length of the UTF-8 sequence; 0 marks a byte that
        // can't start one.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            // A bad lead byte or a sequence cut off by the end of the text becomes one replacement
            // character, and reading resumes at the very next byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For C3 A9 it is 0x1F, leaving 3;
        // shifted by six and joined with 0x29 that gives 0xE9, "é".
        int cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool Font::load(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open font " + path.string();
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > kMaxFontBytes) {
        if (error) *error = "font file " + path.string() + " is empty or too large";
        return false;
    }
    auto info = std::make_unique<stbtt_fontinfo>();
    // stb_truetype keeps a pointer into these bytes rather than a copy, so they move to data_
    // before the init and must stay there unchanged while info_ is in use.
    data_ = std::move(bytes);
    if (!stbtt_InitFont(info.get(), data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
        data_.clear();
        if (error) *error = "font file " + path.string() + " is not a TrueType font";
        return false;
    }
    info_ = std::move(info);
    return true;
}

float Font::measure(std::string_view text, float pixelHeight) const {
    if (!loaded()) return 0;
    const stbtt_fontinfo* font = info_.get();
    float scale = stbtt_ScaleForPixelHeight(font, pixelHeight);
    std::vector<int> cps = codePoints(text);
    float width = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(font, cps[i], &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        // Kerning belongs to a pair, so the last character adds none. draw must advance in the
        // same way or centred text shifts.
        if (i + 1 < cps.size())
            width += static_cast<float>(stbtt_GetCodepointKernAdvance(font, cps[i], cps[i + 1])) * scale;
    }
    return width;
}

void Font::draw(Canvas& canvas, std::string_view text, float x, float baseline, float pixelHeight, Rgba ink) const {
    if (!loaded()) return;
    const stbtt_fontinfo* font = info_.get();
    float scale = stbtt_ScaleForPixelHeight(font, pixelHeight);
    std::vector<int> cps = codePoints(text);
    std::vector<unsigned char> glyph;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(font, cps[i], scale, scale, &x0, &y0, &x1, &y1);
        int w = x1 - x0, h = y1 - y0;
        // A space has an empty box: nothing to paint, but it still advances below.
        if (w > 0 && h > 0) {
            glyph.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            stbtt_MakeCodepointBitmap(font, glyph.data(), w, h, w, scale, scale, cps[i]);
            // The box is relative to the pen on the baseline, so y0 is negative for what rises
            // above it. Only the painted position is rounded while x keeps its fraction: advances
            // of 7.4 put glyphs at 0, 7 and 15, and the error doesn't add up.
            int ox = static_cast<int>(std::lround(x)) + x0, oy = static_cast<int>(std::lround(baseline)) + y0;
            for (int gy = 0; gy < h; ++gy)
                for (int gx = 0; gx < w; ++gx) {
                    unsigned char cover = glyph[static_cast<std::size_t>(gy) * static_cast<std::size_t>(w) +
                                                static_cast<std::size_t>(gx)];
                    if (cover) canvas.blend(ox + gx, oy + gy, ink, static_cast<float>(cover) / 255.0f);
                }
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(font, cps[i], &advance, &bearing);
        x += static_cast<float>(advance) * scale;
        if (i + 1 < cps.size())
            x += static_cast<float>(stbtt_GetCodepointKernAdvance(font, cps[i], cps[i + 1])) * scale;
    }
}

float Font::drawFitted(Canvas& canvas, const std::vector<std::string>& lines, int x0, int y0, int x1, int y1,
                       float maxPixelHeight, Rgba ink) const {
    if (!loaded() || lines.empty()) return 0;
    const float boxW = static_cast<float>(x1 - x0), boxH = static_cast<float>(y1 - y0);
    // Each line takes 1.15 times the text size: two lines in a box 46 high allow 20.
    float size = std::min(maxPixelHeight, boxH / (static_cast<float>(lines.size()) * 1.15f));
    for (const std::string& line : lines) {
        float w = measure(line, size);
        // Width grows in proportion to size, so a line twice too wide halves it. The size only
        // shrinks here, so lines already checked still fit.
        if (w > boxW) size *= boxW / w;
    }
    // The floor wins over the fit: very long text is drawn at 6 and can reach past the box.
    size = std::max(size, 6.0f);
    const stbtt_fontinfo* font = info_.get();
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(font, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(font, size);
    float lineHeight = size * 1.15f;
    float top = static_cast<float>(y0) + (boxH - lineHeight * static_cast<float>(lines.size())) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float w = measure(lines[i], size);
        // Half of the line's spare height goes above the text, then the ascent leads down to the
        // baseline. At size 20 the line is 23 high, with 1.5 above.
        float baseline =
            top + lineHeight * static_cast<float>(i) + static_cast<float>(ascent) * scale + (lineHeight - size) / 2;
        draw(canvas, lines[i], static_cast<float>(x0) + (boxW - w) / 2, baseline, size, ink);
    }
    return size;
}

}  // namespace contentgen
