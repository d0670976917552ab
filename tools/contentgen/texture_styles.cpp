/*
 * Paints one picture in the style its rule names. paintTexture creates the canvas, finds the
 * painter in a table built once, and calls it with a Job that carries the rule, a small seed for
 * the noise, the random generator, the text lines and the font. Painters work in layers, so the
 * order of their steps decides what covers what. The generator is drawn from in sequence, so an
 * added or moved draw changes the random marks that follow it in the same picture.
 */
#include "contentgen/texture_styles.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "contentgen/noise.hpp"
#include "contentgen/paint_job.hpp"
#include "devices/zev294_keyboard.hpp"
#include "engine/core/random.hpp"

namespace contentgen {
namespace {

// Samples at pixel centres, so the result lies strictly between 0 and 1. At a width of 128 the
// first pixel gives 0.0039 and the last 0.9961.
float u(const Canvas& c, int x) { return (static_cast<float>(x) + 0.5f) / static_cast<float>(c.width()); }
float v(const Canvas& c, int y) { return (static_cast<float>(y) + 0.5f) / static_cast<float>(c.height()); }

// Multiplies every pixel by 1 + amount * noise, keeping the pattern tileable.
void grain(Canvas& c, int frequency, float amount, int seed) {
    // Noise is taken in picture fractions, not pixels, so a larger picture shows the same pattern
    // in finer steps. An amount of 0.3 where the noise is 0.5 brightens the pixel by a factor of
    // 1.15.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.at(x, y) = shade(c.at(x, y), 1.0f + amount * tileFbm(u(c, x), v(c, y), frequency, 4, seed));
}

// The blend weight differs from spot to spot and stays below full cover, so the surface shows
// through. Spots may share a pixel and darken it further.
void speckle(Canvas& c, engine::Random& random, int count, Rgba dark) {
    for (int i = 0; i < count; ++i)
        c.blend(random.range(0, c.width()), random.range(0, c.height()), dark, random.range(0.2f, 0.7f));
}

// Each crack is a random walk of twelve strokes of 3 pixels. Its length is thus in pixels and does
// not grow with the picture.
void cracks(Canvas& c, engine::Random& random, int count, Rgba dark) {
    for (int i = 0; i < count; ++i) {
        float x = random.range(0.0f, static_cast<float>(c.width())),
              y = random.range(0.0f, static_cast<float>(c.height()));
        float angle = random.range(0.0f, 6.28f);
        for (int step = 0; step < 12; ++step) {
            // The turn is added to the current angle, so the crack wanders instead of jittering
            // about one direction; a single turn is at most 0.6 radians, about 34 degrees.
            angle += random.range(-0.6f, 0.6f);
            float nx = x + std::cos(angle) * 3.0f, ny = y + std::sin(angle) * 3.0f;
            c.line(x, y, nx, ny, 1.0f, dark);
            x = nx, y = ny;
        }
    }
}

void text(Canvas& c, const Job& job, int x0, int y0, int x1, int y1, float maxHeight, Rgba ink) {
    job.font.drawFitted(c, job.lines, x0, y0, x1, y1, maxHeight, ink);
}

// The amount drives both roughness and cracks: 0.5 gives a grain of 0.175 and 2 cracks, while
// anything below 0.25 gives no cracks. Specks depend on the area alone, 409 on a picture of 128 by
// 128.
void concrete(Canvas& c, const Job& job) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    grain(c, 4, 0.25f * job.rule.amount + 0.05f, job.seed);
    speckle(c, job.random, c.width() * c.height() / 40, shade(job.rule.base, 0.6f));
    cracks(c, job.random, static_cast<int>(job.rule.amount * 4), shade(job.rule.base, 0.55f));
}

void tiles(Canvas& c, const Job& job) {
    const int n = std::max(1, job.rule.count);
    // The grout is taken off each side of a tile. With a width of 128 and 4 tiles, a tile cell is
    // 32 wide and the grout 2, so joints are 4 pixels wide inside and 2 at the picture's edge,
    // where the neighbouring repeat adds the other half.
    const int size = c.width() / n, grout = std::max(1, c.width() / 64);
    c.fillRect(0, 0, c.width(), c.height(), job.rule.accent);
    for (int ty = 0; ty < n; ++ty)
        for (int tx = 0; tx < n; ++tx) {
            // Every tile draws its own brightness, so the grid does not look printed from one
            // tile.
            Rgba tile = shade(job.rule.base, job.random.range(0.9f, 1.06f));
            c.fillRect(tx * size + grout, ty * size + grout, (tx + 1) * size - grout, (ty + 1) * size - grout, tile);
        }
    grain(c, 8, 0.08f + 0.1f * job.rule.amount, job.seed);
    speckle(c, job.random, c.width() * c.height() / 200, shade(job.rule.base, 0.75f));
}

// Serves as the "metal" style and also as the ground layer of panels and plate, so a change here
// shows in all three.
void brushed(Canvas& c, const Job& job) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    for (int y = 0; y < c.height(); ++y) {
        // The horizontal noise coordinate is fixed, which gives one value for the whole row and so
        // an unbroken streak from side to side.
        float streak = tileNoise(0.37f, v(c, y), 64, job.seed) * 0.12f;
        for (int x = 0; x < c.width(); ++x) c.at(x, y) = shade(c.at(x, y), 1.0f + streak);
    }
    // The shifted seed keeps this grain from following the pattern of the streaks.
    grain(c, 8, 0.15f * job.rule.amount + 0.03f, job.seed + 5);
    // Scratches, 5 of them at an amount of 0.5. They reach up to 20 pixels sideways but only 4 up
    // or down, so they run roughly along the streaks.
    for (int i = 0; i < static_cast<int>(job.rule.amount * 10); ++i) {
        float x = job.random.range(0.0f, static_cast<float>(c.width())),
              y = job.random.range(0.0f, static_cast<float>(c.height()));
        c.line(x, y, x + job.random.range(-20.0f, 20.0f), y + job.random.range(-4.0f, 4.0f), 1.0f,
               shade(job.rule.base, 1.3f));
    }
}

void panels(Canvas& c, const Job& job) {
    brushed(c, job);
    const int n = std::max(1, job.rule.count), size = c.width() / n;
    Rgba seam = shade(job.rule.base, 0.45f), light = shade(job.rule.base, 1.25f);
    // Runs to n inclusive, so there is a seam at both outer edges. Each seam straddles its
    // boundary: the first starts at -1 and the last may end one pixel beyond the canvas, which
    // relies on fillRect accepting rectangles that stick out.
    for (int i = 0; i <= n; ++i) {
        c.fillRect(i * size - 1, 0, i * size + 1, c.height(), seam);
        c.fillRect(0, i * size - 1, c.width(), i * size + 1, seam);
        c.fillRect(i * size + 1, 0, i * size + 2, c.height(), light);
    }
    // A rivet sits 5 pixels in from each corner of a panel, at 5 and 27 in a panel of 32.
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px)
            for (auto [dx, dy] : {std::pair{5, 5}, {size - 5, 5}, {5, size - 5}, {size - 5, size - 5}})
                c.fillCircle(static_cast<float>(px * size + dx), static_cast<float>(py * size + dy), 1.6f, light);
}

void plate(Canvas& c, const Job& job) {
    brushed(c, job);
    // Twice as many cells as the rule's count, and at least 2. A width of 128 with a count of 4
    // gives 8 cells of 16 pixels, each with one bar.
    const int n = std::max(2, job.rule.count * 2), size = c.width() / n;
    Rgba bump = shade(job.rule.base, 1.35f), shadow = shade(job.rule.base, 0.6f);
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            float cx = (static_cast<float>(px) + 0.5f) * static_cast<float>(size),
                  cy = (static_cast<float>(py) + 0.5f) * static_cast<float>(size);
            float d = static_cast<float>(size) * 0.3f;
            // The slant alternates like the squares of a chessboard, so every bar differs from its
            // neighbours in the row and column.
            bool tilt = (px + py) % 2 == 0;
            float sx = tilt ? d : -d;
            // The shadow lies one pixel right and down and is drawn first; the bump then covers
            // all but its lower right edge, which makes the bar look raised.
            c.line(cx - sx + 1, cy - d + 1, cx + sx + 1, cy + d + 1, 2.0f, shadow);
            c.line(cx - sx, cy - d, cx + sx, cy + d, 2.0f, bump);
        }
    speckle(c, job.random, c.width() * c.height() / 60, shade(job.rule.accent, 0.9f));
}

void wood(Canvas& c, const Job& job) {
    const int n = std::max(1, job.rule.count), plank = c.height() / n;
    for (int y = 0; y < c.height(); ++y) {
        int row = y / plank;
        // One tint for a whole plank, in five steps from 0.85 to 1. Row 0 with seed 7 has
        // remainder 2 and gives 0.925.
        float tint = 0.85f + 0.15f * static_cast<float>((row * 7919 + job.seed) % 5) / 4.0f;
        for (int x = 0; x < c.width(); ++x) {
            // About three waves across the width, bent by noise and moved into 0 to 1. Adding the
            // row to the seed gives each plank its own grain, so the lines do not continue across
            // a joint.
            float ring =
                std::sin((u(c, x) * 6.28f * 3 + tileFbm(u(c, x), v(c, y), 4, 3, job.seed + row) * 6.0f)) * 0.5f + 0.5f;
            c.at(x, y) = shade(mix(job.rule.base, job.rule.accent, ring * 0.6f), tint);
        }
        // The joint is drawn after the pixels of its row, which would otherwise paint over it.
        if (y % plank == 0) c.fillRect(0, y, c.width(), y + 1, shade(job.rule.accent, 0.5f));
    }
}

void rock(Canvas& c, const Job& job) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // The same noise value shades the stone and the moss on it, so the relief carries on
            // under the growth.
            float n = tileFbm(u(c, x), v(c, y), 4, 5, job.seed);
            Rgba p = shade(job.rule.base, 1.0f + n * 0.45f);
            // A separate seed and a lower frequency give broad patches that do not follow the
            // stone's own pattern. Moss covers at most 0.85, so some stone shows through even in
            // the thickest part.
            float moss = tileFbm(u(c, x), v(c, y), 2, 3, job.seed + 77);
            if (job.rule.amount > 0 && moss > 0.35f - job.rule.amount * 0.5f)
                p = mix(p, shade(job.rule.accent, 1.0f + n * 0.4f), std::clamp((moss - 0.2f) * 2.5f, 0.0f, 0.85f));
            c.at(x, y) = p;
        }
    // Cracks come last and so run through the moss as well.
    cracks(c, job.random, 3, shade(job.rule.base, 0.4f));
}

void foliage(Canvas& c, const Job& job) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.at(x, y) = mix(job.rule.base, job.rule.accent,
                             std::clamp(tileFbm(u(c, x), v(c, y), 4, 4, job.seed) + 0.5f, 0.0f, 1.0f));
    // Blades over the mottled ground, 655 on a picture of 128 by 128. Each starts at its root and
    // leans up to 2 pixels aside while rising 2 to 6; y grows downwards, hence the minus.
    for (int i = 0; i < c.width() * c.height() / 25; ++i) {
        float x = job.random.range(0.0f, static_cast<float>(c.width())),
              y = job.random.range(0.0f, static_cast<float>(c.height()));
        Rgba blade = shade(job.random.value() < 0.5f ? job.rule.base : job.rule.accent, job.random.range(0.7f, 1.4f));
        c.line(x, y, x + job.random.range(-2.0f, 2.0f), y - job.random.range(2.0f, 6.0f), 1.0f, blade);
    }
}

void corroded(Canvas& c, const Job& job) {
    concrete(c, job);
    for (int x = 0; x < c.width(); ++x) {
        // Length of the rust run in this column. Negative noise gives none; noise of 0.25 on a
        // height of 128 gives 51 rows. Neighbouring columns read neighbouring noise, so the runs
        // form drips of some width.
        float run = std::max(0.0f, tileNoise(u(c, x), 0.5f, 32, job.seed + 3)) * static_cast<float>(c.height()) * 1.6f;
        // The rust is strongest at the top, at half cover, and fades to nothing at the end of the
        // run.
        for (int y = 0; y < std::min(c.height(), static_cast<int>(run)); ++y)
            c.blend(x, y, job.rule.accent, 0.5f * (1.0f - static_cast<float>(y) / std::max(run, 1.0f)));
    }
}

// A sheet of paper: the first line as its heading over a rule; further lines
// as its body, legible, left-aligned at one size that fits the widest; with no
// body, strokes in place of writing. A rough sheet (amount above 0.3) gets a stamp.
void document(Canvas& c, const Job& job) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    grain(c, 8, 0.04f, job.seed);
    const int margin = c.width() / 12;
    // The heading gets the space between the margin and this line. On a sheet of 256 by 256 the
    // margin is 21, the line lies at 59 and the body starts at 72.
    const int ruleY = margin + c.height() / 7 + 2;
    // Copies at most one line, so a sheet without text gets an empty heading instead of a read
    // past the end.
    const std::vector<std::string> heading(job.lines.begin(), job.lines.begin() + std::min<std::size_t>(1, job.lines.size()));
    job.font.drawFitted(c, heading, margin, margin, c.width() - margin, ruleY - 2, static_cast<float>(c.height()) / 10, job.rule.ink);
    c.fillRect(margin, ruleY, c.width() - margin, ruleY + 2, job.rule.ink);
    const int bodyTop = margin + c.height() / 5;
    if (job.lines.size() > 1) {
        float size = static_cast<float>(c.height()) / 24;
        for (std::size_t i = 1; i < job.lines.size(); ++i) {
            const float w = job.font.measure(job.lines[i], size);
            if (w > static_cast<float>(c.width() - 2 * margin)) size *= static_cast<float>(c.width() - 2 * margin) / w;
        }
        const float step = size * 1.5f;
        for (std::size_t i = 1; i < job.lines.size(); ++i)
            job.font.draw(c, job.lines[i], static_cast<float>(margin), static_cast<float>(bodyTop) + size + step * static_cast<float>(i - 1), size,
                          job.rule.ink);
    } else {
        Rgba body = mix(job.rule.base, job.rule.ink, 0.45f);
        // The step is at least 4 pixels, so the loop advances even on a very low picture.
        for (int y = bodyTop; y < c.height() - margin; y += std::max(4, c.height() / 28)) {
            // Each row ends up to a third of the width early, which gives the ragged right edge of
            // handwriting.
            int end = c.width() - margin - job.random.range(0, c.width() / 3);
            for (int x = margin; x < end;) {
                int word = job.random.range(4, 14);
                // The last word is cut at the row's end; the gap of 3 pixels after each word
                // separates the strokes.
                c.fillRect(x, y, std::min(x + word, end), y + std::max(2, c.height() / 90), body);
                x += word + 3;
            }
        }
    }
    if (job.rule.amount > 0.3f) {  // a red stamp
        // Two level bars 60 pixels wide and 20 apart, placed by fractions of the sheet but sized
        // in pixels. Their red is fixed and ignores the rule's colours.
        float cx = static_cast<float>(c.width()) * 0.72f, cy = static_cast<float>(c.height()) * 0.88f;
        for (int ring = 0; ring < 2; ++ring)
            c.line(cx - 30, cy - 10 + static_cast<float>(ring) * 20, cx + 30, cy - 10 + static_cast<float>(ring) * 20,
                   2.0f, {0.7f, 0.1f, 0.1f, 0.7f});
    }
}

void sign(Canvas& c, const Job& job) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    grain(c, 4, 0.05f, job.seed);
    const int border = std::max(2, c.height() / 20);
    c.frame(border, border, c.width() - border, c.height() - border, border, job.rule.accent);
    int top = border * 3, bottom = c.height() - border * 3;
    if (job.rule.amount > 0.5f) {  // hazard stripes above and below the text
        // At a height of 128 the border is 6 and the band 21, so the text area shrinks from
        // 18..110 to 39..89 and keeps clear of the stripes.
        int band = c.height() / 6;
        for (int y : {border * 2, c.height() - border * 2 - band})
            for (int x = border * 2; x < c.width() - border * 2; ++x)
                for (int yy = y; yy < y + band; ++yy)
                    if (((x + yy) / std::max(4, band / 2)) % 2 == 0) c.blend(x, yy, job.rule.accent);
        top = border * 2 + band + border, bottom = c.height() - border * 2 - band - border;
    }
    text(c, job, border * 3, top, c.width() - border * 3, bottom, static_cast<float>(c.height()) * 0.6f, job.rule.ink);
}

void icon(Canvas& c, const Job& job) {
    // Fades from the base at the top to the accent at the bottom; frame and text follow so that
    // they stay on top.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y) = mix(job.rule.base, job.rule.accent, v(c, y));
    const int border = std::max(2, c.width() / 24);
    c.frame(border, border, c.width() - border, c.height() - border, border, shade(job.rule.ink, 0.8f));
    text(c, job, border * 3, border * 3, c.width() - border * 3, c.height() - border * 3,
         static_cast<float>(c.height()) * 0.3f, job.rule.ink);
}

// A hand drawn from strokes laid out on a 64-unit square: the strokes of one
// group are outlined in the accent first, then all filled with the ink, so the
// outline runs round the group and not between its parts. A later group (a
// finger over the palm, a thing held) is outlined against the earlier ones.
struct Stroke {
    // Ends and radius are in the units of the 64-unit square, with y downwards. Equal ends make a
    // disc, as for the ball below.
    float x0, y0, x1, y1, radius;
};

void drawHand(Canvas& c, const Job& job, const std::vector<std::vector<Stroke>>& groups) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    // The shorter side sets the scale, so the hand keeps its proportions on a picture that is not
    // square. At 128 by 128 the scale is 2, and a radius of 7.5 is drawn as 19 for the outline and
    // 15 for the fill.
    const float scale = static_cast<float>(std::min(c.width(), c.height())) / 64.0f;
    const float outline = 2.0f * scale;
    for (const std::vector<Stroke>& strokes : groups)
        for (float grow : {outline, 0.0f})
            for (const Stroke& s : strokes)
                c.fillCapsule(s.x0 * scale, s.y0 * scale, s.x1 * scale, s.y1 * scale, s.radius * scale + grow,
                              grow > 0 ? job.rule.accent : job.rule.ink);
}

// An open hand reaching out, fingers up and the thumb aside: the hand that uses
// a button or a lever.
void hand(Canvas& c, const Job& job) {
    // All strokes form one group, so the fingers merge with the palm without lines between them.
    drawHand(c, job,
             {{
                 {32, 55, 32, 63, 7.5f},          // wrist
                 {25, 41, 38, 41, 10},            // palm
                 {27, 48, 36, 48, 9.5f},          //
                 {21, 34, 16.5f, 13, 3.5f},       // index finger
                 {28.5f, 32, 27.5f, 7, 3.5f},     // middle finger
                 {35.5f, 33, 38.5f, 9.5f, 3.5f},  // ring finger
                 {42, 37, 48, 20, 3},             // little finger
                 {19, 48, 8, 35, 4.5f},           // thumb
             }});
}

// A hand from the side, reaching in from the right, holding a small ball
// between the tips of its thumb and index finger: the hand that picks
// something up.
void pickingHand(Canvas& c, const Job& job) {
    // The order of the groups is the order of depth: hand, index finger, thumb, ball. The two
    // strokes of a finger share an end point, which makes the bend a rounded joint.
    drawHand(c, job,
             {
                 {
                     {56, 30, 64, 30, 7.5f},  // wrist
                     {44, 29, 49, 29, 12},    // back of the hand
                     {37, 29, 29, 30, 4.5f},  // the folded fingers
                     {38, 36, 31, 37, 4.5f},  //
                 },
                 {
                     {40, 21, 24, 19, 4},     // index finger, its tip bent down to the ball
                     {24, 19, 17, 23, 3.5f},  //
                 },
                 {
                     {42, 43, 27, 42, 4.5f},  // thumb, its tip bent up to the ball
                     {27, 42, 18, 37, 4},     //
                 },
                 {{10, 30, 10, 30, 5}},  // the ball
             });
}

void decal(Canvas& c, const Job& job) {
    // Starts fully transparent, so only the blotches are seen when the picture is laid over a
    // surface.
    c.fillRect(0, 0, c.width(), c.height(), {0, 0, 0, 0});
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    for (int i = 0; i < std::max(1, job.rule.count); ++i) {
        // Centres stay in the middle of the picture, between 0.3 and 0.7 of each side, to keep
        // blotches away from its border.
        float cx = job.random.range(0.3f, 0.7f) * w, cy = job.random.range(0.3f, 0.7f) * h;
        float radius = job.random.range(0.08f, 0.22f) * w;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / radius;
                // The distance is 1 at the nominal radius, and the noise pushes that limit in or
                // out for an uneven outline. The seed moves with i, so the blotches do not share
                // one shape.
                float edge = d + 0.35f * tileFbm(u(c, x), v(c, y), 8, 3, job.seed + i);
                // Cover falls over the last quarter: an edge of 0.75 or less is full, 0.9 gives
                // 0.4, and 1 gives none.
                if (edge < 1.0f)
                    c.blend(x, y, job.rule.base, std::clamp((1.0f - edge) * 4.0f, 0.0f, 1.0f) * job.rule.base.a);
            }
    }
}

void vignette(Canvas& c, const Job& job) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // The distance is 0 in the centre, 1 at the middle of each side and about 1.41 in the
            // corners.
            float d = std::hypot(u(c, x) - 0.5f, v(c, y) - 0.5f) * 2.0f;
            Rgba p = job.rule.base;
            // Clear out to 0.55, then rising to the base's alpha at about 1. The amount adds an
            // even veil on top, 0.1 at an amount of 0.5, which reaches the centre too.
            p.a = std::clamp((d - 0.55f) * 2.2f, 0.0f, 1.0f) * job.rule.base.a + job.rule.amount * 0.2f;
            c.at(x, y) = p;
        }
}

void glow(Canvas& c, const Job& job) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float d = std::hypot(u(c, x) - 0.5f, v(c, y) - 0.5f) * 2.0f;
            Rgba p = job.rule.base;
            // Reaches 0 at the middle of each side and stays there into the corners, so the square
            // picture shows no edge.
            float fall = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Squaring draws the light together: halfway out the alpha is a quarter of the base's.
            p.a = fall * fall * job.rule.base.a;
            c.at(x, y) = p;
        }
}

void solid(Canvas& c, const Job& job) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    // Text, if there is some, is held to the middle third of the height.
    if (!job.lines.empty())
        text(c, job, c.width() / 10, c.height() / 3, c.width() * 9 / 10, c.height() * 2 / 3,
             static_cast<float>(c.height()) / 4, job.rule.ink);
}

// A pane of glass seen in a dim room: dark with the room's light in it, a
// cloud of reflection and bright diagonal streaks, in a metal frame.
void glass(Canvas& c, const Job& job) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float sheen = 0.5f + 0.5f * tileFbm(u(c, x), v(c, y), 2, 3, job.seed);
            // The sheen counts fully at the top and half at the bottom, which places the room's
            // light above.
            Rgba p = mix(shade(job.rule.base, 0.35f), job.rule.base, sheen * (1.0f - 0.5f * v(c, y)));
            // Streaks leaning right, each a soft band across the pane.
            const float across = u(c, x) + 0.6f * (1.0f - v(c, y));
            // Each pair is a position and a half width. The white is strongest on the centre line
            // at 0.22, falls to 0.11 at half the width and is gone at the full width.
            for (auto [at, width] : {std::pair{0.45f, 0.06f}, std::pair{0.58f, 0.02f}, std::pair{1.05f, 0.08f}})
                p = mix(p, Rgba{1, 1, 1, 1}, 0.22f * std::max(0.0f, 1.0f - std::fabs(across - at) / width));
            c.at(x, y) = p;
        }
    const int edge = std::max(2, c.width() / 32);
    // The frame goes on last and covers the ends of the streaks.
    c.frame(0, 0, c.width(), c.height(), edge, job.rule.accent);
}

void gradient(Canvas& c, const Job& job) {
    // A little noise shifts the blend, so the fade does not run in perfectly level bands.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.at(x, y) =
                mix(job.rule.base, job.rule.accent, v(c, y) + 0.05f * tileFbm(u(c, x), v(c, y), 4, 3, job.seed));
}

void screen(Canvas& c, const Job& job) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    // Every second row is darkened before the text is drawn, so the letters themselves are not
    // striped.
    for (int y = 0; y < c.height(); y += 2) c.fillRect(0, y, c.width(), y + 1, shade(job.rule.base, 0.7f));
    text(c, job, c.width() / 10, c.height() / 6, c.width() * 9 / 10, c.height() * 5 / 6,
         static_cast<float>(c.height()) / 5, job.rule.accent);
    for (int y = 0; y < c.height(); ++y)  // the tube's glow, brightest in the middle
        for (int x = 0; x < c.width(); ++x)
            c.blend(x, y, job.rule.accent,
                    0.12f * std::max(0.0f, 1.0f - std::hypot(u(c, x) - 0.5f, v(c, y) - 0.5f) * 2.0f));
}

void fabric(Canvas& c, const Job& job) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Blocks of 2 by 2 pixels alternate between 4 percent lighter and darker, like threads
            // crossing.
            float weave = ((x / 2 + y / 2) % 2 == 0) ? 1.04f : 0.96f;
            float n = tileFbm(u(c, x), v(c, y), 4, 4, job.seed);
            // The amount limits how far the accent can mix in; at 0 the cloth is the base colour
            // with only the weave.
            c.at(x, y) =
                shade(mix(job.rule.base, job.rule.accent, std::clamp(n + 0.5f, 0.0f, 1.0f) * job.rule.amount), weave);
        }
}

void meter(Canvas& c, const Job& job) {
    c.fillRect(0, 0, c.width(), c.height(), job.rule.accent);
    // The border comes from the height and is used on all four sides: 2 pixels at a height of 16.
    // Inside it the base runs from about 1.2 times its brightness at the top to 0.8 at the bottom.
    int b = std::max(1, c.height() / 8);
    for (int y = b; y < c.height() - b; ++y)
        for (int x = b; x < c.width() - b; ++x) c.at(x, y) = shade(job.rule.base, 0.8f + 0.4f * (1.0f - v(c, y)));
}

void hazard(Canvas& c, const Job& job) {
    // Two colours per count: a width of 128 with a count of 4 gives bands of 16. The pattern then
    // repeats every 32 pixels, which divides the width, so the stripes meet when the picture is
    // tiled.
    const int band = std::max(4, c.width() / std::max(1, job.rule.count * 2));
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y) = ((x + y) / band) % 2 == 0 ? job.rule.base : job.rule.accent;
    grain(c, 8, 0.1f, job.seed);
}

// The drink machine's panel: its keys drawn where the machine's keyboard finds
// them on a screen the picture covers, and the window its typing shows in.
void keypad(Canvas& c, const Job& job) {
    using devices::ZEV294Cell;
    c.fillRect(0, 0, c.width(), c.height(), job.rule.base);
    grain(c, 4, 0.08f, job.seed);
    // The device constants are in the units of the machine's screen; these factors turn them into
    // picture pixels. Keys and window come from the same constants as the device, so the layout is
    // to be changed there and not here.
    const float sx = static_cast<float>(c.width()) / devices::kZEV294ScreenWidth;
    const float sy = static_cast<float>(c.height()) / devices::kZEV294ScreenHeight;
    const float kw = devices::kZEV294KeyWidth * sx, kh = devices::kZEV294KeyHeight * sy;
    // A cell's centre, in picture pixels from the top.
    auto centre = [&](ZEV294Cell cell) {
        // Rows count upwards from the middle while picture y grows downwards, hence the minus: row
        // 1 lies one key height above the centre.
        return std::pair{static_cast<float>(c.width() / 2) + cell.column * kw, static_cast<float>(c.height() / 2) - cell.row * kh};
    };
    auto key = [&](float x0, float y0, float x1, float y1, const std::string& label) {
        // Each key gives up the inset on its own sides, so neighbours are two insets apart: a key
        // 28 wide has an inset of 2 and a gap of 4. The label keeps another inset inside the key.
        const int inset = std::max(1, static_cast<int>(kw / 14));
        c.fillRect(static_cast<int>(x0) + inset, static_cast<int>(y0) + inset, static_cast<int>(x1) - inset,
                   static_cast<int>(y1) - inset, job.rule.accent);
        job.font.drawFitted(c, {label}, static_cast<int>(x0) + 2 * inset, static_cast<int>(y0) + 2 * inset,
                            static_cast<int>(x1) - 2 * inset, static_cast<int>(y1) - 2 * inset, kh * 0.55f, job.rule.ink);
    };
    // Stops before the bottom row, which is drawn below as a single bar.
    for (int row = devices::kZEV294TopRow; row > devices::kZEV294BottomRow; --row)
        for (int column = devices::kZEV294FirstColumn; column <= devices::kZEV294LastColumn; ++column) {
            auto [x, y] = centre({row, column});
            key(x - kw / 2, y - kh / 2, x + kw / 2, y + kh / 2, devices::zev294Label({row, column}));
        }
    // The bar spans from the outer edge of the first column to that of the last, in the height of
    // one key.
    auto [left, bar] = centre({devices::kZEV294BottomRow, devices::kZEV294FirstColumn});
    auto [right, unused] = centre({devices::kZEV294BottomRow, devices::kZEV294LastColumn});
    (void)unused;
    key(left - kw / 2, bar - kh / 2, right + kw / 2, bar + kh / 2, "SPACE");
    // The typing window, where the machine places its field.
    const float wx = devices::kZEV294TextX * sx, wy = devices::kZEV294TextY * sy;
    const float ww = devices::kZEV294TextWidth * sx, wh = devices::kZEV294TextHeight * sy;
    // A rim of 3 pixels, drawn first so that the dark window on top leaves only its border
    // visible.
    c.fillRect(static_cast<int>(wx - ww / 2 - 3), static_cast<int>(wy - wh / 2 - 3), static_cast<int>(wx + ww / 2 + 3),
               static_cast<int>(wy + wh / 2 + 3), shade(job.rule.accent, 0.5f));
    c.fillRect(static_cast<int>(wx - ww / 2), static_cast<int>(wy - wh / 2), static_cast<int>(wx + ww / 2),
               static_cast<int>(wy + wh / 2), Rgba{0.02f, 0.06f, 0.02f, 1});
    // The caption sits above the window in a box twice as wide, ending half a window height over
    // the window's upper edge.
    if (!job.lines.empty()) text(c, job, static_cast<int>(wx - ww), static_cast<int>(wy - wh * 2.6f), static_cast<int>(wx + ww),
                                 static_cast<int>(wy - wh), wh, job.rule.ink);
}

// Built on the first call and constant from then on, so the reference stays good for later
// callers.
const PainterTable& painters() {
    static const PainterTable table = [] {
        PainterTable all{
        {"concrete", concrete}, {"tiles", tiles},       {"metal", brushed}, {"panels", panels},
        {"plate", plate},       {"wood", wood},         {"rock", rock},     {"foliage", foliage},
        {"corroded", corroded}, {"document", document}, {"sign", sign},     {"icon", icon},
        {"decal", decal},       {"vignette", vignette}, {"glow", glow},     {"solid", solid},
        {"gradient", gradient}, {"screen", screen},     {"fabric", fabric}, {"meter", meter},
        {"hazard", hazard},     {"hand", hand},         {"picking hand", pickingHand}, {"keypad", keypad},
            {"glass", glass},
        };
        // Item painters join the same table, which makes their names usable as styles without a
        // second lookup.
        all.insert(itemPainters().begin(), itemPainters().end());
        return all;
    }();
    return table;
}

}  // namespace

// Taken from the painter table, so a painter added there is accepted by the rule parser with no
// list to update. The table outlives the views and never changes once built.
const std::vector<std::string_view>& textureStyles() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, painter] : painters()) out.push_back(name);
        return out;
    }();
    return names;
}

Canvas paintTexture(const TextureRule& rule, std::uint64_t seed, const std::vector<std::string>& lines,
                    const Font& font) {
    // The canvas starts in the base colour, and a style without a painter returns it just so.
    Canvas canvas(rule.width, rule.height, rule.base);
    engine::Random random(seed);
    auto it = painters().find(rule.style);
    // The remainder keeps the noise seed a small non-negative int, which leaves room for the
    // offsets painters add: 1234567 becomes 34567. The generator gets the full seed.
    if (it != painters().end()) it->second(canvas, Job{rule, static_cast<int>(seed % 100000), random, lines, font});
    return canvas;
}

}  // namespace contentgen
