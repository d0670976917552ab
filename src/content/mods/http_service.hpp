#pragma once
#include "engine/core/system.hpp"
#include "engine/platform/http.hpp"

namespace engine {
class World;
}

namespace content {

// The game's one HTTP client, advanced at the start of every frame, so that
// a routine waiting for a request sees it end within the same frame and every
// report arrives on the main thread.
class HttpService : public engine::System {
public:
    HttpService();
    void onInput(engine::World&) override { client.poll(); }

    engine::HttpClient client;
};

// The world's client; the service is added on first use, with the limits of
// the stored settings.
engine::HttpClient& httpClient(engine::World& world);

}  // namespace content
