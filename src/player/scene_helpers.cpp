/*
 * Four independent behaviours that share no state: two change their object's transform on each
 * update, one flips a label by a repeating call, and one reloads the current scene on a key press.
 */
#include "player/scene_helpers.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"

namespace player {

void RotateObject::update() {
    const float dt = world().time().deltaTime;
    transform().rotate({x * speed * dt, y * speed * dt, z * speed * dt});
}

void ScaleAnim::update() {
    engine::Transform& t = transform();
    // Only x decides the end. From 0 with the default values it takes about 100 frames.
    if (t.localScale().x < maxSize.x) {
        t.setLocalScale(t.localScale() + maxSize * speed);
        return;
    }
    world().destroy(*this);
}

// The name must match the one start passes to invokeRepeating.
void Timer::describeMethods(engine::MethodTable& m) const { m.add("Flip", &Timer::Flip); }

void Timer::start() { invokeRepeating("Flip", kPeriod, kPeriod); }

void Timer::Flip() {
    labelVisible = !labelVisible;
    if (auto* label = gameObject().getComponent<engine::ui::Text>()) label->setEnabled(labelVisible);
}

void UtilityBehaviors::update() {
    engine::World& w = world();
    if (const engine::Input* input = w.system<engine::Input>(); input && input->getKeyDown(engine::KeyCode::R))
        w.loadScene(w.sceneName());
}

}  // namespace player
