#pragma once
#include <vector>

#include "customrooms/api/level_object_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
}

namespace events {

// One of the two objects that trade places on every pass; world items dropped
// into it go with it.
class room2storageSwap : public engine::Component {
public:
    engine::Vec3 toTeleport;  // the partner's position when the swap began
    engine::Handle<room2storageSwap> second;

    void Swap();
    void SecondSwap(engine::Vec3 position);
    void onTriggerEnter(engine::Collider& other) override;
};

// A copy of the storage corridor that repeats itself: the player's walk
// through its volume puts them back at its marker, the partner copy takes
// over its doors and the swap objects trade places. The corridor counts the
// passes in its room's event state and changes at set counts, reaching into
// the player's inventory and health too; it has no end.
class room2storage : public engine::Component {
public:
    engine::Handle<engine::GameObject> toTeleport;  // beside this copy's own object
    std::vector<engine::Handle<devices::DoorScript>> door;
    std::vector<engine::Handle<engine::GameObject>> doorPoints;  // each door is the one nearest its point
    engine::Handle<customrooms::LevelObjectService> lo;
    engine::Handle<room2storage> second;
    engine::Handle<room2storageSwap> swap;
    engine::Handle<engine::GameObject> floorDecal, corpse, corpseRot, decals, docStrange;
    engine::Handle<engine::AudioSource> corpse970;

    static constexpr int kCarriedDoors = 2;
    static constexpr float kSnapSpeed = 50000000.0f;
    static constexpr float kSnapSeconds = 0.2f;
    static constexpr int kDocumentDraws = 6;  // a document comes back on one value in six

    void Anim();
    void ResetDoorAnimators();
    void AdvancePassCount();
    void RestoreCorridorState();

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

    static EventScript script();

private:
    int passCount() const;
    void findDoors();
    void handDoorsOver();
    void putBack(engine::GameObject& player);
    void startCorpseSound();
    void loseAnItem();
    void shuffleDocuments();
    void handOverStrangeDocuments();
};

}  // namespace events
