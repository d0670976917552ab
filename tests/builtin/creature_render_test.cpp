// The four creatures drawn offscreen against a glowing wall, as a player meets
// them in the dark: their outlines differ enough to tell them apart. The
// picture is kept in the build folder for a person to look at.
#include <algorithm>
#include <string>

#include "engine/render/render_harness.hpp"
#include "testkit/builtin/builtin_fixture.hpp"

namespace builtin {
namespace {

using CreatureRender = engine::testing::RenderHarness;

struct Outline {
    std::string name;
    int height = 0;       // pixels from the lowest dark row to the highest
    int width = 0;        // the widest dark row
    int lowerWidth = 0;   // the widest dark row in the lower third
};

TEST_F(CreatureRender, EachCreaturesOutlineIsItsOwn) {
    auto wall = solid(engine::Color::black());
    wall->emission = engine::Color::white();
    addBox({0, 2, 4}, engine::Color::white(), {14, 8, 0.2f}).setMaterial(wall);
    engine::Camera& camera = addCamera({0, 1.3f, -9});
    camera.fieldOfView = 40;
    struct Standing {
        const char* name;
        float x;
        float y;  // the old creature's root stands below the floor it walks on
    };
    const Standing standing[] = {{"173", -3.3f, 0}, {"096", -1.1f, 0}, {"049", 1.1f, 0}, {"106", 3.3f, -0.55f}};
    for (const Standing& s : standing) {
        engine::TemplatePtr templ;
        for (const auto& t : testing::withAssets().creatures())
            if (t->name == s.name) templ = t;
        ASSERT_TRUE(templ) << s.name;
        world->instantiate(templ, {s.x, s.y, 0}, engine::Quat::euler(0, 180, 0));
    }
    world->runFrames(2);  // grown to their scale
    const engine::Texture picture = frame();
    save(picture, "builtin_creatures");

    std::vector<Outline> outlines;
    for (const Standing& s : standing) {
        Outline o{s.name};
        const int left = static_cast<int>(camera.worldToScreenPoint({s.x - 1.0f, 1, 0}).x);
        const int right = static_cast<int>(camera.worldToScreenPoint({s.x + 1.0f, 1, 0}).x);
        // Rows down to the floor it stands on; below lies the dark beyond the wall.
        const int floorRow = kHeight - 1 - static_cast<int>(camera.worldToScreenPoint({s.x, 0, 0}).y);
        int top = kHeight, bottom = -1;
        std::vector<int> widths(kHeight, 0);
        for (int y = 0; y <= std::min(floorRow, kHeight - 1); ++y)
            for (int x = std::max(left, 0); x < std::min(right, kWidth); ++x)
                if (at(picture, x, y).sum() < 150) {
                    ++widths[static_cast<std::size_t>(y)];
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top) << s.name << " is not seen";
        o.height = bottom - top + 1;
        for (int y = top; y <= bottom; ++y) {
            o.width = std::max(o.width, widths[static_cast<std::size_t>(y)]);
            if (y > bottom - o.height / 3) o.lowerWidth = std::max(o.lowerWidth, widths[static_cast<std::size_t>(y)]);
        }
        outlines.push_back(o);
    }
    // Two outlines can be told apart when their height, their width or the
    // width of their lower third differs by a sixth.
    auto apart = [](int a, int b) { return std::abs(a - b) * 6 > std::max(a, b); };
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (std::size_t k = i + 1; k < outlines.size(); ++k) {
            const Outline& a = outlines[i];
            const Outline& b = outlines[k];
            EXPECT_TRUE(apart(a.height, b.height) || apart(a.width, b.width) || apart(a.lowerWidth, b.lowerWidth))
                << a.name << " " << a.height << "x" << a.width << "/" << a.lowerWidth << " and " << b.name << " " << b.height
                << "x" << b.width << "/" << b.lowerWidth;
        }
}

}  // namespace
}  // namespace builtin
