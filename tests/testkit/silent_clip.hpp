#pragma once
// A silent clip of the given length, for scenes that listen to what plays when.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/assets.hpp"

namespace testkit {

inline engine::AudioClipPtr clip(std::string name, float seconds = 1.0f) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = std::move(name);
    c->frequency = 1000;
    c->samples.assign(static_cast<std::size_t>(seconds * 1000.0f + 0.5f), 0.0f);
    return c;
}

}  // namespace testkit
