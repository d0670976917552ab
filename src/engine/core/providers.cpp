/*
 * Logs a type that no component provides, once per type, using a set kept in the world to remember
 * which were already noted.
 */
#include "engine/core/providers.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string readableName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer is released with std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void noteMissingProvider(World& world, const std::type_info& type) {
    if (world.findOrProvide<MissingProviders>().noted.insert(std::type_index(type)).second)
        logDebug("no component in the scene provides " + readableName(type));
}

}  // namespace engine
