#pragma once
// What every creature asks of the scene around it: where the player is,
// whether a line of sight reaches it, whether a camera draws the creature's
// body, its clips, and the achievement a meeting earns.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace content {
struct GameModSounds;
}
namespace engine {
class AudioSource;
class GameObject;
class Renderer;
class World;
}  // namespace engine
namespace player {
class HealthService;
}

namespace creatures {

// The object tagged "Player", or none.
engine::GameObject* findPlayer(engine::World& world);
// The player's health, or none before the player has one.
player::HealthService* playerHealth(engine::World& world);
// The audio source on the object of the player's health, where the creatures'
// stings and bites are heard; none without a player.
engine::AudioSource* healthSource(engine::World& world);
// A one-shot there; nothing without a source or a clip.
void playOnHealth(engine::World& world, const engine::AudioClipPtr& clip);
// The active content's sound catalogue, or none before the content owner exists.
const content::GameModSounds* soundCatalogue(engine::World& world);

// What a ray of unlimited length from `from` towards `to` meets first.
enum class Sight {
    Nothing,  // it hits nothing at all
    Target,   // the first object hit carries the tag
    Blocked,  // something else comes first
};
Sight lookFor(engine::World& world, engine::Vec3 from, engine::Vec3 to, std::string_view tag);

// Whether some camera drew the renderer in the last pass.
bool seenByACamera(const engine::Renderer* renderer);

// An entry drawn uniformly from the list; none, drawing nothing, from an empty list.
engine::AudioClipPtr randomClip(engine::Random& random, const std::vector<engine::AudioClipPtr>& clips);
// The entry at the index, or none when the list is shorter: a mod's short list plays nothing.
engine::AudioClipPtr clipAt(const std::vector<engine::AudioClipPtr>& clips, std::size_t index);

// An achievement a creature earns, reported to the front end once: the
// game-services package counts every report, so a tick that asks again must
// not send it again.
class AchievementOnce {
public:
    explicit AchievementOnce(const char* id) : id_(id) {}
    // Reports it unless it was reported already; without a provider it tries again next time.
    void grant(engine::World& world);
    bool granted() const { return granted_; }

private:
    const char* id_;
    bool granted_ = false;
};

}  // namespace creatures
