// Inventory pictures: each item drawn as the thing it is, on the dark of a
// slot, from smooth lit shapes on a 64-step square; and the awards' medals. The rule's `base` is the
// thing's own colour, `accent` its second colour (a stripe, a lens, a cap),
// `ink` its marks; `count` picks a variant where a style has some.
#include <algorithm>
#include <cmath>

#include "contentgen/paint_job.hpp"
#include "contentgen/shapes.hpp"

namespace contentgen {
namespace {

constexpr Rgba kOutline{0.02f, 0.02f, 0.025f, 0.9f};
constexpr Rgba kShine{1, 1, 1, 0.35f};
constexpr Rgba kMetal{0.72f, 0.73f, 0.75f, 1};
constexpr Rgba kDark{0.08f, 0.08f, 0.09f, 1};

Rgba lit(Rgba c) { return shade(c, 1.18f); }
Rgba unlit(Rgba c) { return shade(c, 0.72f); }

// A backdrop and a pen with the dark outline on.
Shapes start(Canvas& c, const Job& job) {
    slotBackdrop(c, mix(Rgba{0.2f, 0.2f, 0.22f, 1}, job.rule.base, 0.15f));
    Shapes s(c);
    s.outline(1.2f, kOutline);
    return s;
}

// Text fitted into a box given in steps.
void label(Shapes& s, const Job& job, Box b, Rgba ink) {
    if (job.lines.empty()) return;
    const float u = s.unit();
    job.font.drawFitted(s.canvas(), job.lines, static_cast<int>(b.x0 * u), static_cast<int>(b.y0 * u),
                        static_cast<int>(b.x1 * u), static_cast<int>(b.y1 * u), (b.y1 - b.y0) * u, ink);
}

// Lines of writing across a box, of lengths that vary like words.
void writing(Shapes& s, const Job& job, Box b, float step, Rgba ink) {
    s.outline(0, kOutline);
    for (float y = b.y0; y + 1 < b.y1; y += step) {
        const float end = b.x1 - job.random.range(0.0f, (b.x1 - b.x0) * 0.4f);
        s.capsule(b.x0, y, end, y, 0.6f, ink);
    }
}

// A level card: its colour, a stripe across the top, the facility's mark (a
// ring of three arrows) and the level in large figures.
void keycard(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    s.roundRect({5, 15, 59, 49}, 4, lit(base), unlit(base));
    s.outline(0, kOutline);
    s.roundRect({5.5f, 20, 58.5f, 27}, 0.5f, job.rule.accent, unlit(job.rule.accent));
    s.ring(17, 38, 6, 6, 1.6f, job.rule.ink);
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.0944f - 1.5708f;
        s.capsule(17 + std::cos(a) * 3.2f, 38 + std::sin(a) * 3.2f, 17 + std::cos(a) * 7.4f, 38 + std::sin(a) * 7.4f, 0.9f,
                  job.rule.ink);
    }
    s.capsule(9, 17.5f, 40, 17.5f, 0.7f, kShine);
    label(s, job, {28, 29, 56, 47}, job.rule.ink);
}

// A sheet of paper (count 2: two sheets, the lower one askew) with a folded corner and lines of writing.
void paper(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    if (job.rule.count > 1) {
        const float x[4] = {20, 52, 46, 12}, y[4] = {4, 10, 60, 54};
        s.quad(x, y, unlit(base), shade(base, 0.6f));
    }
    {
        const float x[4] = {14, 40, 48, 48}, y[4] = {6, 6, 14, 14};
        s.quad(x, y, base, base);
    }
    s.roundRect({14, 12, 48, 58}, 1, base, shade(base, 0.85f));
    s.outline(0, kOutline);
    const float fx[4] = {40, 40, 48, 48}, fy[4] = {6, 14, 14, 14};
    s.quad(fx, fy, shade(base, 0.75f), shade(base, 0.65f));
    writing(s, job, {18, 19, 44, 54}, 4.5f, job.rule.ink);
}

// Paper cut into strips, fanned out.
void strips(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    for (int i = 0; i < 5; ++i) {
        const float x = 14 + static_cast<float>(i) * 9, lean = static_cast<float>(i - 2) * 2.5f;
        const float qx[4] = {x, x + 6, x + 6 + lean, x + lean}, qy[4] = {8, 8, 58, 58};
        s.quad(qx, qy, job.rule.base, shade(job.rule.base, 0.8f));
    }
}

// A folded paper bird.
void origami(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    const float bx[4] = {10, 54, 34, 34}, by[4] = {40, 40, 52, 52};
    s.quad(bx, by, shade(base, 0.8f), shade(base, 0.7f));
    const float wx[4] = {22, 34, 46, 46}, wy[4] = {40, 8, 40, 40};
    s.quad(wx, wy, lit(base), base);
    const float nx[4] = {46, 56, 58, 58}, ny[4] = {40, 22, 20, 20};
    s.quad(nx, ny, base, base);
}

// A clipboard: the board, a sheet on it and the clip at its top.
void clipboard(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({13, 6, 51, 60}, 3, lit(job.rule.base), unlit(job.rule.base));
    s.roundRect({17, 14, 47, 56}, 0.5f, Rgba{0.93f, 0.92f, 0.88f, 1}, Rgba{0.82f, 0.81f, 0.77f, 1});
    s.roundRect({23, 3, 41, 12}, 2, kMetal, shade(kMetal, 0.7f));
    writing(s, job, {20, 20, 44, 53}, 4.5f, job.rule.ink);
}

// A bound book: cover, spine, the edge of its pages and a title plate.
void book(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({14, 8, 52, 58}, 2, Rgba{0.9f, 0.88f, 0.8f, 1}, Rgba{0.75f, 0.73f, 0.66f, 1});
    s.roundRect({12, 6, 49, 56}, 2, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.roundRect({12, 6, 17, 56}, 1, unlit(job.rule.base), shade(job.rule.base, 0.5f));
    s.roundRect({22, 16, 44, 30}, 1, job.rule.accent, unlit(job.rule.accent));
    label(s, job, {24, 18, 42, 28}, job.rule.ink);
}

// A gas mask seen from the front: the rubber face, two round lenses and the filter below.
void gasmask(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    s.capsule(8, 26, 14, 28, 2, unlit(base));
    s.capsule(56, 26, 50, 28, 2, unlit(base));
    s.ellipse(32, 30, 20, 23, lit(base), unlit(base));
    for (float x : {23.0f, 41.0f}) {
        s.ellipse(x, 25, 7.5f, 8, kMetal, shade(kMetal, 0.6f));
        s.ellipse(x, 25, 5.5f, 6, job.rule.accent, shade(job.rule.accent, 0.5f));
    }
    s.roundRect({24, 42, 40, 59}, 3, job.rule.ink, shade(job.rule.ink, 0.55f));
    s.outline(0, kOutline);
    for (float y = 47; y < 58; y += 3.5f) s.capsule(26, y, 38, y, 0.6f, shade(job.rule.ink, 0.4f));
    for (float x : {21.0f, 39.0f}) s.ellipse(x, 22, 2, 1.5f, kShine, kShine);
}

// Night-vision goggles: the strap, the housing and two tubes with glowing lenses.
void goggles(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    s.capsule(4, 26, 60, 26, 3, kDark);
    s.roundRect({12, 16, 52, 36}, 5, lit(base), unlit(base));
    for (float x : {22.0f, 42.0f}) {
        s.ellipse(x, 38, 9, 9, base, shade(base, 0.5f));
        s.ellipse(x, 38, 5.5f, 5.5f, lit(job.rule.accent), shade(job.rule.accent, 0.5f));
    }
    s.outline(0, kOutline);
    for (float x : {20.0f, 40.0f}) s.ellipse(x, 36, 2, 1.6f, kShine, kShine);
    s.roundRect({28, 10, 36, 17}, 1.5f, job.rule.ink, shade(job.rule.ink, 0.6f));
}

// A hand-held radio: body, aerial, speaker grille, a lit display and a knob.
void radio(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    s.capsule(39, 16, 39, 3, 1.6f, kDark);
    s.roundRect({19, 14, 45, 60}, 4, lit(base), unlit(base));
    s.ellipse(25, 13, 3, 3, kDark, kDark);
    s.outline(0, kOutline);
    for (float y = 20; y < 35; y += 3) s.capsule(23, y, 41, y, 0.7f, shade(base, 0.4f));
    s.roundRect({23, 39, 41, 47}, 1, job.rule.accent, shade(job.rule.accent, 0.6f));
    for (float x : {26.0f, 32.0f, 38.0f}) s.ellipse(x, 53, 2, 2, job.rule.ink, shade(job.rule.ink, 0.6f));
}

// A battery: count 1 a round cell standing up, count 2 a block with two snaps on top.
void battery(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    if (job.rule.count > 1) {
        s.roundRect({23, 6, 29, 12}, 1, kMetal, shade(kMetal, 0.6f));
        s.roundRect({35, 6, 41, 12}, 1, kMetal, shade(kMetal, 0.6f));
        s.roundRect({16, 11, 48, 60}, 3, lit(base), unlit(base));
    } else {
        s.roundRect({28, 5, 36, 11}, 1.5f, kMetal, shade(kMetal, 0.6f));
        s.roundRect({21, 10, 43, 60}, 4, lit(base), unlit(base));
    }
    s.outline(0, kOutline);
    const float x0 = job.rule.count > 1 ? 16.5f : 21.5f, x1 = job.rule.count > 1 ? 47.5f : 42.5f;
    s.roundRect({x0, 26, x1, 44}, 0, job.rule.accent, unlit(job.rule.accent));
    s.capsule(x0 + 3, 14, x0 + 3, 56, 1.2f, kShine);
    label(s, job, {x0 + 3, 28, x1 - 2, 42}, job.rule.ink);
}

// The navigator: a dark case with a green map of rooms on its screen and buttons below.
void navigator(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({11, 7, 53, 59}, 5, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.roundRect({16, 12, 48, 42}, 1.5f, shade(job.rule.accent, 0.25f), shade(job.rule.accent, 0.15f));
    const Rgba map = job.rule.accent;
    for (Box room : {Box{19, 15, 27, 22}, Box{33, 15, 45, 22}, Box{19, 31, 27, 39}, Box{37, 28, 45, 39}}) {
        s.roundRect(room, 0.5f, shade(map, 0.5f), shade(map, 0.5f));
    }
    s.capsule(23, 22, 23, 31, 1, map);
    s.capsule(27, 18.5f, 33, 18.5f, 1, map);
    s.capsule(39, 22, 41, 28, 1, map);
    s.ellipse(24, 35, 1.6f, 1.6f, job.rule.ink, job.rule.ink);
    for (float x : {22.0f, 32.0f, 42.0f}) s.ellipse(x, 51, 3, 3, shade(job.rule.base, 1.6f), shade(job.rule.base, 1.1f));
}

// A vest from the front (count 2: a whole suit with its hood and sleeves).
void vest(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    const bool suit = job.rule.count > 1;
    if (suit) {
        s.capsule(14, 22, 8, 48, 4, unlit(base));
        s.capsule(50, 22, 56, 48, 4, unlit(base));
        s.ellipse(32, 13, 10, 10, lit(base), base);
        s.ellipse(32, 14, 6, 6.5f, job.rule.accent, shade(job.rule.accent, 0.5f));
    }
    const float lx[4] = {12, 27, 29, suit ? 13.0f : 11.0f}, ly[4] = {14, 20, 60, 58};
    const float rx[4] = {37, 52, suit ? 51.0f : 53.0f, 35}, ry[4] = {20, 14, 58, 60};
    s.quad(lx, ly, lit(base), unlit(base));
    s.quad(rx, ry, lit(base), unlit(base));
    s.outline(0, kOutline);
    if (!suit) {
        for (float x : {14.0f, 38.0f}) s.roundRect({x, 40, x + 12, 50}, 1, job.rule.accent, unlit(job.rule.accent));
        s.capsule(18, 30, 46, 30, 1.2f, job.rule.ink);
    } else {
        s.capsule(32, 22, 32, 58, 0.8f, job.rule.ink);
    }
}

// A bottle of pills with its white cap, and two capsules lying beside it.
void pills(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({14, 18, 36, 58}, 3, lit(job.rule.base), unlit(job.rule.base));
    s.roundRect({13, 10, 37, 19}, 2, Rgba{0.95f, 0.95f, 0.93f, 1}, Rgba{0.75f, 0.75f, 0.73f, 1});
    s.outline(0, kOutline);
    s.roundRect({16, 28, 34, 44}, 0, Rgba{0.95f, 0.95f, 0.9f, 1}, Rgba{0.85f, 0.85f, 0.8f, 1});
    writing(s, job, {18, 32, 32, 42}, 3.5f, shade(job.rule.ink, 0.8f));
    s.outline(1, kOutline);
    s.capsule(40, 52, 47, 47, 3.4f, job.rule.accent);
    s.capsule(47, 47, 54, 42, 3.4f, job.rule.ink);
    s.capsule(42, 36, 52, 32, 3.4f, job.rule.accent);
}

// A paper cup, its drink seen at the rim.
void cup(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const float x[4] = {18, 46, 41, 23}, y[4] = {14, 14, 58, 58};
    s.quad(x, y, lit(job.rule.base), unlit(job.rule.base));
    s.ellipse(32, 14, 14, 3.5f, shade(job.rule.base, 1.1f), job.rule.base);
    s.outline(0, kOutline);
    s.ellipse(32, 14.5f, 12, 2.6f, unlit(job.rule.accent), job.rule.accent);
    s.roundRect({20, 28, 44, 36}, 0, job.rule.ink, unlit(job.rule.ink));
}

// A syringe on a slant: plunger, barrel with its dose, needle.
void syringe(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.capsule(46, 18, 55, 9, 1.6f, kMetal);
    s.capsule(51, 5, 59, 13, 1.8f, kMetal);
    s.capsule(18, 46, 8, 56, 0.7f, kMetal);
    s.capsule(17, 47, 45, 19, 5, Rgba{0.85f, 0.9f, 0.95f, 0.9f});
    s.outline(0, kOutline);
    s.capsule(19, 45, 31, 33, 3.6f, job.rule.accent);
    for (int i = 1; i < 5; ++i) {
        const float t = static_cast<float>(i) * 5.5f;
        s.capsule(21 + t, 39 - t, 24 + t, 42 - t, 0.4f, job.rule.ink);
    }
    s.outline(1, kOutline);
    s.capsule(40, 14, 50, 24, 1.4f, kMetal);  // the finger grip at the barrel's end
}

// A first-aid case with its handle and a cross.
void firstaid(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.ring(32, 16, 8, 5, 2.4f, kDark);
    s.roundRect({8, 18, 56, 54}, 4, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.roundRect({28, 24, 36, 48}, 1, job.rule.accent, unlit(job.rule.accent));
    s.roundRect({20, 32, 44, 40}, 1, job.rule.accent, unlit(job.rule.accent));
    s.capsule(11, 21, 53, 21, 0.8f, kShine);
}

// A small dropper bottle with its pointed cap and label.
void dropper(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const float x[4] = {27, 37, 34, 30}, y[4] = {24, 24, 6, 6};
    s.quad(x, y, job.rule.accent, unlit(job.rule.accent));
    s.roundRect({21, 22, 43, 58}, 4, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.roundRect({21.5f, 34, 42.5f, 48}, 0, Rgba{0.95f, 0.95f, 0.93f, 1}, Rgba{0.85f, 0.85f, 0.83f, 1});
    s.capsule(25, 40, 39, 40, 1, job.rule.ink);
    s.capsule(25, 26, 25, 54, 1, kShine);
}

// An old key: the bow, the shaft and its bit.
void key(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba base = job.rule.base;
    s.ring(18, 32, 8, 8, 4, base);
    s.capsule(26, 32, 56, 32, 2.4f, base);
    s.roundRect({46, 32, 51, 42}, 0.5f, base, unlit(base));
    s.roundRect({53, 32, 57, 39}, 0.5f, base, unlit(base));
    s.outline(0, kOutline);
    s.capsule(28, 31, 54, 31, 0.6f, kShine);
}

// A ring with its stone, seen from a little above.
void ring(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.ring(32, 38, 15, 10, 5, job.rule.base);
    s.outline(0, kOutline);
    s.ring(32, 37, 15, 10, 1.2f, lit(job.rule.base));
    s.outline(1.2f, kOutline);
    s.ellipse(32, 27, 7, 6, lit(job.rule.accent), unlit(job.rule.accent));
    s.outline(0, kOutline);
    s.ellipse(30, 25, 2, 1.5f, kShine, kShine);
}

// A coin or a locket: a round face (count 2: hung from a chain) with a rim and a mark.
void medallion(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const bool chain = job.rule.count > 1;
    const float cy = chain ? 38.0f : 32.0f, r = chain ? 14.0f : 20.0f;
    if (chain) {
        s.outline(0, kOutline);
        s.ring(32, 18, 11, 13, 1.4f, job.rule.accent);
        s.outline(1.2f, kOutline);
    }
    s.ellipse(32, cy, r, chain ? r * 1.15f : r, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.ring(32, cy, r * 0.78f, (chain ? r * 1.15f : r) * 0.78f, 1.2f, unlit(job.rule.base));
    label(s, job, {32 - r * 0.6f, cy - r * 0.5f, 32 + r * 0.6f, cy + r * 0.5f}, job.rule.ink);
}

// An identity badge: the clip, a photograph and lines of print.
void badge(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({15, 10, 49, 58}, 3, lit(job.rule.base), unlit(job.rule.base));
    s.roundRect({26, 4, 38, 12}, 2, kMetal, shade(kMetal, 0.6f));
    s.outline(0, kOutline);
    s.roundRect({15.5f, 14, 48.5f, 20}, 0, job.rule.accent, unlit(job.rule.accent));
    s.roundRect({20, 24, 33, 40}, 0.5f, Rgba{0.55f, 0.6f, 0.66f, 1}, Rgba{0.4f, 0.44f, 0.5f, 1});
    s.ellipse(26.5f, 30, 3.5f, 4, Rgba{0.8f, 0.7f, 0.6f, 1}, Rgba{0.7f, 0.6f, 0.5f, 1});
    writing(s, job, {20, 45, 44, 56}, 4, job.rule.ink);
    writing(s, job, {35, 26, 45, 39}, 4, job.rule.ink);
}

// A cast ingot: its sloped top face over its front.
void ingot(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const float fx[4] = {8, 56, 60, 4}, fy[4] = {34, 34, 50, 50};
    s.quad(fx, fy, job.rule.base, unlit(job.rule.base));
    const float tx[4] = {15, 49, 56, 8}, ty[4] = {20, 20, 34, 34};
    s.quad(tx, ty, lit(lit(job.rule.base)), lit(job.rule.base));
    s.outline(0, kOutline);
    label(s, job, {18, 22, 46, 32}, job.rule.ink);
}

// A glass bottle with a label.
void bottle(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({28, 6, 36, 28}, 2, lit(job.rule.base), job.rule.base);
    s.roundRect({20, 24, 44, 59}, 6, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.roundRect({20.5f, 36, 43.5f, 50}, 0, job.rule.accent, unlit(job.rule.accent));
    s.capsule(24, 28, 24, 56, 1, kShine);
    label(s, job, {23, 38, 41, 48}, job.rule.ink);
}

// A human skull from the front.
void skull(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    const Rgba bone = job.rule.base;
    s.roundRect({22, 36, 42, 54}, 5, bone, unlit(bone));
    s.ellipse(32, 28, 19, 18, lit(bone), bone);
    s.outline(0, kOutline);
    for (float x : {24.0f, 40.0f}) s.ellipse(x, 32, 5.5f, 5, kDark, kDark);
    const float nx[4] = {32, 35, 29, 29}, ny[4] = {37, 43, 43, 43};
    s.quad(nx, ny, kDark, kDark);
    for (float x = 25; x < 40; x += 3.4f) s.capsule(x, 48, x, 53, 0.5f, shade(bone, 0.45f));
}

// A cowbell: its loop, flared body and the clapper below.
void bell(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.ring(32, 11, 5, 5, 2.2f, kDark);
    s.ellipse(32, 52, 3.5f, 3.5f, kDark, kDark);
    const float x[4] = {22, 42, 50, 14}, y[4] = {14, 14, 50, 50};
    s.quad(x, y, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.ellipse(32, 50, 18, 3, shade(job.rule.base, 0.5f), shade(job.rule.base, 0.4f));
    s.capsule(26, 18, 20, 46, 1.2f, kShine);
    s.capsule(22, 30, 42, 30, 0.8f, job.rule.accent);
}

// A rolled cigarette with its ember and a wisp of smoke.
void smoke(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.capsule(12, 46, 50, 26, 3.6f, job.rule.base);
    s.outline(0, kOutline);
    s.ellipse(51, 25.5f, 3, 3.2f, job.rule.accent, unlit(job.rule.accent));
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i);
        s.capsule(52 + std::sin(t) * 2.5f, 20 - t * 2.8f, 52 + std::sin(t + 1) * 2.5f, 17 - t * 2.8f, 0.9f,
                  Rgba{0.7f, 0.7f, 0.72f, 0.6f});
    }
}

// A circuit board with chips and traces (count 2: a bare riveted plate).
void board(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({8, 12, 56, 52}, 2, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    if (job.rule.count > 1) {
        for (float x : {12.0f, 52.0f})
            for (float y : {16.0f, 48.0f}) s.ellipse(x, y, 1.8f, 1.8f, lit(lit(job.rule.base)), unlit(job.rule.base));
        s.capsule(14, 32, 50, 32, 0.6f, kShine);
        return;
    }
    for (float y : {20.0f, 28.0f, 40.0f, 46.0f}) s.capsule(12, y, 52, y, 0.5f, job.rule.accent);
    s.capsule(30, 16, 30, 48, 0.5f, job.rule.accent);
    for (Box chip : {Box{14, 17, 26, 27}, Box{34, 22, 48, 34}, Box{16, 36, 24, 44}})
        s.roundRect(chip, 0.5f, Rgba{0.15f, 0.15f, 0.16f, 1}, kDark);
}

// A leather wallet, folded, its stitching along the edge.
void wallet(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({8, 16, 56, 50}, 4, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    s.roundRect({8.5f, 16.5f, 55.5f, 30}, 3, lit(lit(job.rule.base)), job.rule.base);
    for (float x = 12; x < 53; x += 3.5f) s.capsule(x, 46, x + 1.6f, 46, 0.45f, job.rule.accent);
    s.ellipse(50, 30, 2, 2, kMetal, shade(kMetal, 0.6f));
}

// A ticket with a torn-off stub, its print and perforation.
void ticket(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({6, 20, 58, 44}, 2, lit(job.rule.base), unlit(job.rule.base));
    s.outline(0, kOutline);
    for (float y = 22; y < 43; y += 3) s.ellipse(44, y, 0.8f, 0.8f, kDark, kDark);
    label(s, job, {9, 24, 41, 40}, job.rule.ink);
    s.roundRect({47, 26, 55, 38}, 0.5f, job.rule.accent, job.rule.accent);
}

// A playing card: white face, corner marks and a red diamond.
void playingCard(Canvas& c, const Job& job) {
    Shapes s = start(c, job);
    s.roundRect({17, 7, 47, 57}, 3, Rgba{0.97f, 0.97f, 0.95f, 1}, Rgba{0.85f, 0.85f, 0.83f, 1});
    s.outline(0, kOutline);
    const float x[4] = {32, 40, 32, 24}, y[4] = {20, 32, 44, 32};
    s.quad(x, y, job.rule.accent, unlit(job.rule.accent));
    for (auto [cx, cy] : {std::pair{21.5f, 12.5f}, std::pair{42.5f, 51.5f}}) {
        const float mx[4] = {cx, cx + 2.5f, cx, cx - 2.5f}, my[4] = {cy - 3.5f, cy, cy + 3.5f, cy};
        s.quad(mx, my, job.rule.accent, job.rule.accent);
    }
}

// An award's medal: a ring of rays round a coloured disc carrying the award's
// mark. The disc's colour comes from the picture's seed, so neighbours differ.
void emblem(Canvas& c, const Job& job) {
    static constexpr Rgba kFields[] = {{0.55f, 0.12f, 0.1f, 1}, {0.12f, 0.3f, 0.55f, 1}, {0.14f, 0.42f, 0.2f, 1},
                                       {0.42f, 0.16f, 0.5f, 1}, {0.1f, 0.42f, 0.44f, 1}, {0.5f, 0.32f, 0.08f, 1},
                                       {0.3f, 0.3f, 0.34f, 1},  {0.52f, 0.1f, 0.3f, 1}};
    const Rgba field = kFields[static_cast<std::size_t>(job.seed) % std::size(kFields)];
    slotBackdrop(c, mix(Rgba{0.18f, 0.18f, 0.2f, 1}, field, 0.3f));
    Shapes s(c);
    const Rgba gold = job.rule.accent;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 0.3927f, w = 0.12f;
        const float x[4] = {32 + std::cos(a - w) * 20, 32 + std::cos(a) * 30, 32 + std::cos(a + w) * 20, 32},
                    y[4] = {32 + std::sin(a - w) * 20, 32 + std::sin(a) * 30, 32 + std::sin(a + w) * 20, 32};
        s.quad(x, y, shade(gold, i % 2 ? 0.8f : 1.1f), shade(gold, 0.7f));
    }
    s.outline(1, kOutline);
    s.ellipse(32, 32, 21, 21, lit(gold), unlit(gold));
    s.outline(0, kOutline);
    s.ellipse(32, 32, 17, 17, lit(field), unlit(field));
    s.ring(32, 32, 14.5f, 14.5f, 0.8f, shade(gold, 0.9f));
    label(s, job, {20, 24, 44, 40}, job.rule.ink);
    s.ellipse(26, 24, 5, 3, kShine, Rgba{1, 1, 1, 0});
}

// A closed padlock: what stands for an award not yet earned.
void padlock(Canvas& c, const Job& job) {
    slotBackdrop(c, job.rule.base);
    Shapes s(c);
    s.outline(1.2f, kOutline);
    s.ring(32, 26, 10, 11, 4, kMetal);
    s.roundRect({16, 28, 48, 54}, 4, lit(job.rule.accent), unlit(job.rule.accent));
    s.outline(0, kOutline);
    s.ellipse(32, 38, 3.5f, 3.5f, kDark, kDark);
    const float x[4] = {30.5f, 33.5f, 35, 29}, y[4] = {39, 39, 48, 48};
    s.quad(x, y, kDark, kDark);
}

}  // namespace

const PainterTable& itemPainters() {
    static const PainterTable table{
        {"keycard", keycard},   {"paper", paper},         {"strips", strips},     {"origami", origami},
        {"clipboard", clipboard}, {"book", book},         {"gasmask", gasmask},   {"goggles", goggles},
        {"radio", radio},       {"battery", battery},     {"navigator", navigator}, {"vest", vest},
        {"pills", pills},       {"cup", cup},             {"syringe", syringe},   {"firstaid", firstaid},
        {"dropper", dropper},   {"key", key},             {"ring", ring},         {"medallion", medallion},
        {"badge", badge},       {"ingot", ingot},         {"bottle", bottle},     {"skull", skull},
        {"bell", bell},         {"smoke", smoke},         {"board", board},       {"wallet", wallet},
        {"ticket", ticket},     {"playing card", playingCard}, {"emblem", emblem}, {"padlock", padlock},
    };
    return table;
}

}  // namespace contentgen
