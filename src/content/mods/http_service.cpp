/*
 * Hands out a world's HTTP client, looking for an existing service first, so the settings are read
 * only when one is constructed.
 */
#include "content/mods/http_service.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/settings.hpp"

namespace content {

HttpService::HttpService() : client(engine::HttpLimits::fromSettings(engine::Settings::global())) {}

engine::HttpClient& httpClient(engine::World& world) {
    if (auto* service = world.system<HttpService>()) return service->client;
    return world.addSystem<HttpService>().client;
}

}  // namespace content
