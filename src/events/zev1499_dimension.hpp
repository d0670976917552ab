#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "events/api/event_services.hpp"

namespace engine {
class World;
}

namespace events {

// The crossing into the dimension behind the gas mask and back. It sits on an
// anchor of its own beside the dimension, which the culling never switches
// off, so that the mask finds it from anywhere in the facility. Where the
// player stood lives only in its fields; nothing of it is saved, and saving is
// off while the player is there.
class ZEV1499Dimension : public engine::Component, public ZEV1499DimensionService {
public:
    engine::Handle<engine::GameObject> point;  // the arrival in the dimension
    engine::Vec3 old_pos;
    engine::Quat old_rot;
    engine::Handle<engine::AudioSource> audio;
    engine::AudioClipPtr enter, exit;
    engine::Handle<engine::GameObject> NPCs;  // the inhabitants, there only while the player is

    static constexpr const char* kRoom = "zev1499dimension";
    static constexpr float kFarClipThere = 100, kFarClipBack = 20;
    static constexpr float kParkAbove = 100;

    void Teleport() override;
    void Back() override;
    void update() override;

    bool inside() const { return inside_; }

private:
    void cullAround(engine::GameObject& player);
    void setFarClip(engine::GameObject& player, float distance);
    void setFog(bool on);
    void parkTheOldCreature();

    bool inside_ = false;
};

// Places the dimension apart from the grid with its anchor.
void placeGasMaskDimension(engine::World& world);

}  // namespace events
