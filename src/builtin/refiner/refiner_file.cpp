// The "refiner" kind: refiner.json, the machine fitted into its room.
#include "builtin/description_builders.hpp"
#include "builtin/refiner/refiner_room.hpp"

namespace builtin {
namespace {

// Its booths are shut by copies of the ordinary door.
constexpr const char* kBoothDoor = "DoorPrefab";

}  // namespace

bool buildRefiner(const DescriptionSource& source, std::vector<engine::TemplatePtr>&, std::string* error) {
    auto machine = source.parsed("refiner.json", parseRefinerFile, error);
    if (!machine) return false;
    const engine::TemplatePtr door = source.find ? source.find(kBoothDoor) : nullptr;
    if (!door)
        return DescriptionSource::fail(error, "refiner.json",
                                       std::string("the booths' doors are copies of ") + kBoothDoor + ", which no door file describes");
    const bool fitted = source.refit && source.refit(machine->room, [&](const engine::TemplatePtr& room) {
        return withRefiner(room, *machine, door, source.materials, source.meshes);
    });
    if (!fitted)
        return DescriptionSource::fail(error, "refiner.json", "the machine fits room " + machine->room + ", which no room file describes");
    return true;
}

}  // namespace builtin
