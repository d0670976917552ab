/*
 * Checks the autoplay option parser from both sides: complete command lines come back as fields,
 * and others come back empty with a reason. A seed and an ending are required, the rest may be
 * left out. No run is started here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.hpp"

namespace {

using autoplay::Ending;
using autoplay::parseOptions;

TEST(AutoplayOptions, ASeedAndAnEndingMakeARun) {
    std::string error;
    const auto o = parseOptions({"--seed", "77", "--ending", "gate-b-warhead", "--intro", "--max-frames", "500",
                                 "--data-dir", "here"},
                                &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 77);
    EXPECT_EQ(o->ending, Ending::GateBWarhead);
    EXPECT_TRUE(o->intro);
    EXPECT_EQ(o->maxFrames, 500);
    EXPECT_EQ(o->dataFolder->string(), "here");
    // The two required options are enough, in either order; the intro then stays off and the
    // folder unset.
    const auto plain = parseOptions({"--ending", "gate-a-recontained", "--seed", "1"}, &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->intro);
    EXPECT_FALSE(plain->dataFolder);
}

// Each reason is a fragment looked for within the message, so the text around it may change
// freely. Unlike the game's own command line, this parser refuses a seed of 0, as its range starts
// at 1.
TEST(AutoplayOptions, WhatCantBePlayedIsRefusedWithTheReason) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--ending", "gate-a"}, "--seed is needed"},
        {{"--seed", "5"}, "--ending is needed"},
        {{"--seed", "0", "--ending", "gate-a"}, "--seed takes a whole number from 1 to 2147483647, not '0'"},
        {{"--seed", "2147483648", "--ending", "gate-a"}, "--seed takes a whole number from 1"},
        {{"--seed", "abc", "--ending", "gate-a"}, "not 'abc'"},
        {{"--seed", "5", "--ending", "gate-c"}, "--ending takes gate-a, gate-a-recontained"},
        {{"--seed", "5", "--ending"}, "--ending takes"},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "5", "--ending", "gate-a", "--max-frames", "0"}, "--max-frames takes a whole number from 1"},
        {{"--seed", "5", "--ending", "gate-a", "--data-dir", ""}, "--data-dir needs a folder"},
        {{"--seed", "5", "--ending", "gate-a", "--fast"}, "unknown option '--fast'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
