// A gassed volume standing on the floor, its box the device's size.
#include "builtin/devices/device_builders.hpp"
#include "devices/gas_trigger.hpp"

namespace builtin {

DeviceBuilder gasBuilder(const DeviceSpec& device) {
    return [device](engine::GameObject& room) {
        engine::GameObject& volume = placeDevice(room, device, "GasTrigger");
        addVolume(volume, {0, device.size.y / 2, 0}, device.size);
        volume.addComponent<devices::GasTrigger>();
    };
}

}  // namespace builtin
