/*
 * Joins the device's type, its name and the missing item into one warning; stopping the device is
 * left to the caller.
 */
#include "devices/missing_reference.hpp"

#include <string>

#include "engine/core/component.hpp"
#include "engine/platform/log.hpp"

namespace devices {

void reportMissing(const engine::Component& device, std::string_view what) {
    engine::logWarning(device.typeName() + " on '" + device.name() + "' has no " + std::string(what) + "; it does nothing");
}

}  // namespace devices
