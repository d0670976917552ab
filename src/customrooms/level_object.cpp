#include "customrooms/level_object.hpp"

#include "engine/core/fields.hpp"

namespace customrooms {

namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

}  // namespace

void LevelObject::awake() {
    engine::GameObject& object = gameObject();
    std::string name = object.name();
    if (name.ends_with(kCopySuffix)) name.erase(name.size() - kCopySuffix.size());
    object.setName(name);
    ObjectID = name;
}

void LevelObject::describeFields(engine::FieldTable& f) const {
    f.add("ObjectID", &LevelObject::ObjectID);
    f.add("RoomID", &LevelObject::RoomID);
    f.add("EventState", &LevelObject::EventState);
    f.add("Event", &LevelObject::Event);
    f.add("room", &LevelObject::room);
}

}  // namespace customrooms
