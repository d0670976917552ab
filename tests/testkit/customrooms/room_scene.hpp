#pragma once
// A world with one custom room placed from file bytes, for the objects' and
// tools' tests.
#include <string>

#include "customrooms/room_build.hpp"
#include "customrooms/room_template.hpp"
#include "customrooms/save_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace testkit {

struct RoomScene {
    engine::World world;
    engine::GameObject* room = nullptr;

    // Places a copy of the room the bytes hold at a pose.
    engine::GameObject& place(const std::string& bytes, engine::Vec3 at = {}, engine::Quat turn = engine::Quat::identity()) {
        auto built = customrooms::buildRoom(customrooms::readRoomFile(bytes), [](const std::string&) { return nullptr; });
        room = &world.instantiate(customrooms::roomTemplate("custom", built), at, turn);
        world.step(engine::World::kHeadlessStep);
        return *room;
    }
    customrooms::RoomTemplate& rt() const { return *room->getComponent<customrooms::RoomTemplate>(); }
    engine::GameObject& child(const std::string& name) const { return room->transform().find(name)->gameObject(); }
    customrooms::SaveObject& object(const std::string& name) const { return *child(name).getComponent<customrooms::SaveObject>(); }
};

}  // namespace testkit
