#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/serial/format_error.hpp"

namespace engine::serial::testing {

// Runs `attempt`, which must throw a FormatError whose message names `fault`.
template <class Attempt>
void expectFormatError(const Attempt& attempt, std::string_view fault) {
    try {
        attempt();
        ADD_FAILURE() << "no FormatError";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
    }
}

}  // namespace engine::serial::testing
