#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/nullable.hpp"

// The records of crate_schema.hpp as values, and their stream as the writer lays it out, walked by
// hand here as a caller of the writer walks its own records.
namespace engine::serial::testing {

struct Part {
    bool fitted = false;
    NullableString name;
    NullableArray<NullableString> notes;
    float size = 0;
};

struct Lid {
    NullableString colour;
    bool hinged = false;
};

struct Crate {
    NullableString label;
    std::int32_t count = 0;
    bool open = false;
    NullableList<NullableString> tags;
    NullableArray<float> weights;
    NullableArray<bool> seals;
    NullableList<Part> parts;
    NullableList<Lid> lids;
};

std::string writeCrate(const Crate& crate);

}  // namespace engine::serial::testing
