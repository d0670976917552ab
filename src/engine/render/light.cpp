/*
 * Lights and flares join the world's Visibility lists on awake and leave them on destroy; in a
 * world without that system both steps do nothing.
 */
#include "engine/render/light.hpp"

#include "engine/core/world.hpp"
#include "engine/render/visibility.hpp"

namespace engine {

void Light::awake() {
    if (auto* v = world().system<Visibility>()) v->lights().add(*this);
}

void Light::onDestroy() {
    if (auto* v = world().system<Visibility>()) v->lights().remove(*this);
}

void LensFlare::awake() {
    if (auto* v = world().system<Visibility>()) v->flares().add(*this);
}

void LensFlare::onDestroy() {
    if (auto* v = world().system<Visibility>()) v->flares().remove(*this);
}

}  // namespace engine
