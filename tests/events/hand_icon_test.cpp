// The hand and pick-up icons hover over the object they follow and show
// exactly while there is one.
#include <gtest/gtest.h>

#include "content/lookup/load_files.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "events/ttt.hpp"

namespace events {
namespace {

using engine::Vec2;

// One camera, one canvas with the icon and its label, and one target to follow. The icon gets its
// mode and its rectangles before the constructor's single frame, so a test starts with an icon
// that has already settled its picture and has nothing to follow.
struct IconScene {
    engine::World world;
    content::LoadFiles* files = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* target = nullptr;
    ttt* icon = nullptr;
    engine::Camera* camera = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Text* label = nullptr;

    // The picture the scene gives the icon, and the two a mod offers.
    engine::SpritePtr sceneSprite = std::make_shared<engine::Sprite>();

    // pickUp chooses between the two kinds of icon, text turns on the mode that just places the
    // label, and original keeps the scene's own picture instead of one from the mod.
    explicit IconScene(bool pickUp, bool text = false, bool original = true) {
        files = &world.createObject("LoadFiles").addComponent<content::LoadFiles>();
        files->original = original;
        for (const char* name : {"handsymbol.png", "handsymbol2.png"}) {
            auto texture = std::make_shared<engine::Texture>();
            texture->name = name;
            // Both pictures are on offer in every scene, so an icon that took the wrong one would
            // show up in the name check.
            files->SelectedMod.textures.push_back(texture);
        }
        auto& eye = world.createObject("Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
        canvas = &engine::ui::createCanvas(world, "Hud").gameObject();
        image = &engine::ui::createImage(*canvas, "Icon", {0, 0}, {64, 64});
        image->sprite = sceneSprite;
        label = &engine::ui::createText(image->gameObject(), "Label", "", {0, -40}, {200, 20});
        icon = &image->gameObject().addComponent<ttt>();
        icon->canvasRectT = canvas->getComponent<engine::ui::RectTransform>();
        icon->Hand = image->gameObject().getComponent<engine::ui::RectTransform>();
        icon->pickUpIcon = pickUp;
        icon->text = text;
        target = &world.createObject("Item");
        // Ahead of the camera and off to the right, so a correctly placed icon cannot be mistaken
        // for one resting at the centre.
        target->transform().setPosition({5, 0, 10});
        world.runFrames(1);
    }
    Vec2 handAt() const { return icon->Hand->anchoredPosition(); }
    // Where Hand belongs: the target's pixel less half the 1280x720 screen.
    Vec2 overTarget() const {
        const engine::Vec3 p = camera->worldToScreenPoint(target->transform().position());
        // Hand is placed relative to the centre of the screen: a target at pixel (800, 360)
        // belongs at (160, 0), one at (640, 360) at (0, 0).
        return {p.x - 640, p.y - 360};
    }
};

void expectAt(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.05f);
    EXPECT_NEAR(got.y, want.y, 0.05f);
}

TEST(HandIcon, ShowsOverTheFollowedObjectOnlyWhileThereIsOne) {
    for (bool pickUp : {false, true}) {
        SCOPED_TRACE(pickUp ? "pick-up" : "hand");
        IconScene s(pickUp);
        EXPECT_FALSE(s.image->enabled());
        s.icon->objectToFollow = s.target;
        s.world.runFrames(1);
        EXPECT_TRUE(s.image->enabled());
        // Makes sure the icon has really moved; without it, the comparison below could pass with
        // both sides near zero.
        EXPECT_GT(s.handAt().x, 100.0f);
        expectAt(s.handAt(), s.overTarget());

        s.target->transform().setPosition({-2, -1, -4});  // behind: placed mirrored, still shown
        s.world.runFrames(1);
        EXPECT_TRUE(s.image->enabled());
        // Kept in a variable because overTarget reads the target's transform, and the target is
        // destroyed before the last comparison.
        const Vec2 behind = s.overTarget();
        // The target is below the camera, yet its image lands above the centre: projecting a point
        // behind the camera flips it.
        EXPECT_GT(behind.y, 0.0f);
        expectAt(s.handAt(), behind);

        s.world.destroy(*s.target);
        // Two frames leave room for the removal to take effect and for the icon to notice it.
        s.world.runFrames(2);
        EXPECT_FALSE(s.image->enabled());
        expectAt(s.handAt(), behind);  // stays where it was
    }
}

TEST(HandIcon, ThePickUpCaptionComesAtOnceAndGoesWithTheTarget) {
    IconScene s(true);
    // The call writes the caption itself, while the picture is switched in the icon's per-frame
    // step. That is why the label is checked before a frame runs and the image after one.
    s.icon->ShowPickUpObject(s.target, "Keycard");
    EXPECT_EQ(s.label->text, "Keycard");
    EXPECT_FALSE(s.image->enabled());  // the picture follows in the next frame
    s.world.runFrames(1);
    EXPECT_TRUE(s.image->enabled());

    // A null target with an empty caption is how the icon is told to let go. The same split holds
    // here: the caption is cleared at once, the picture a frame later.
    s.icon->ShowPickUpObject(nullptr, "");
    EXPECT_EQ(s.label->text, "");
    EXPECT_TRUE(s.image->enabled());
    s.world.runFrames(1);
    EXPECT_FALSE(s.image->enabled());

    s.label->text = "stale";
    s.world.runFrames(1);
    EXPECT_EQ(s.label->text, "");  // emptied while nothing is followed
}

TEST(HandIcon, TheLabelFollowModeOnlyPlacesAndParksBehindTheCamera) {
    for (bool pickUp : {false, true}) {
        IconScene s(pickUp, true);
        // Switched on by hand, so that the last check would notice if this mode ever turned it
        // off.
        s.image->setEnabled(true);
        s.icon->objectToFollow = s.target;
        s.world.runFrames(1);
        expectAt(s.handAt(), s.overTarget());
        // The first position is the camera's own, at depth zero, and the second is behind it. Both
        // park the label, so it is placed only for a target truly in front; the other mode follows
        // the mirrored point instead.
        for (engine::Vec3 at : {engine::Vec3{0, 0, 0}, engine::Vec3{1, 0, -3}}) {
            s.target->transform().setPosition(at);
            s.world.runFrames(1);
            expectAt(s.handAt(), {ttt::kParked, ttt::kParked});
        }
        s.icon->objectToFollow = nullptr;
        s.world.runFrames(1);
        EXPECT_TRUE(s.image->enabled());  // never shown or hidden in this mode
    }
}

TEST(HandIcon, AModGivesTheIconItsPictureTheBuiltInSetKeepsTheScenes) {
    struct Case {
        bool pickUp, original;
        const char* wanted;  // null: the scene's picture stays
    };
    for (Case c : {Case{false, true, nullptr}, Case{false, false, "handsymbol.png"}, Case{true, false, "handsymbol2.png"}}) {
        IconScene s(c.pickUp, false, c.original);
        if (!c.wanted) {
            // Compares the pointers, so an equal copy of the scene's picture would not pass.
            EXPECT_EQ(s.image->sprite, s.sceneSprite);
        } else {
            // Both links are tested first, since the next line follows them to read the name.
            ASSERT_TRUE(s.image->sprite && s.image->sprite->texture);
            EXPECT_EQ(s.image->sprite->texture->name, c.wanted);
        }
    }
}

}  // namespace
}  // namespace events
