// What the game's command line takes, and what it says about what it can't.
#include <gtest/gtest.h>

#include "app/start/command_line.hpp"

namespace {

// Returns the reason given for arguments that must be refused. The check is an EXPECT because a
// fatal ASSERT contains a plain return, which does not compile in a function that returns a
// string.
std::string refusal(std::vector<std::string> args) {
    std::string error;
    const auto options = app::parseCommandLine(args, &error);
    EXPECT_FALSE(options) << "accepted";
    return error;
}

}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    const auto options =
        app::parseCommandLine({"--headless", "--frames", "0", "--seed", "-2147483648", "--data-dir", "/tmp/x"}, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_FALSE(options->help);
    // Zero is a real value here and must stay distinct from the -1 that stands when the option is
    // absent.
    EXPECT_EQ(options->frames, 0);
    EXPECT_EQ(options->seed, -2147483648);
    EXPECT_EQ(options->dataFolder, std::filesystem::path("/tmp/x"));

    // An empty command line is valid. Frames falls back to -1, a number the option itself refuses,
    // while the seed and the folder stay unset rather than taking a default value.
    const auto none = app::parseCommandLine({}, &error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->frames, -1);
    EXPECT_FALSE(none->seed);
    EXPECT_FALSE(none->dataFolder);

    EXPECT_EQ(app::parseCommandLine({"--seed", "2147483647"}, &error)->seed, 2147483647);
    EXPECT_TRUE(app::parseCommandLine({"--help"}, &error)->help);
    EXPECT_TRUE(app::parseCommandLine({"-h", "--seed", "1"}, &error)->help);
}

// Messages are compared whole, so any change of wording must be made here too. The numbers sit one
// past each end of a range, and some exceed even 64 bits: those must still be reported as too
// large or too small, not as text that is no number.
TEST(CommandLine, NamesTheOptionAndTheReasonForWhatItRefuses) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seed", "abc"}, "--seed takes a whole number, not 'abc'"},
        {{"--seed", "2147483648"}, "--seed 2147483648 is too large: it takes -2147483648 to 2147483647"},
        {{"--seed", "-2147483649"}, "--seed -2147483649 is too small: it takes -2147483648 to 2147483647"},
        {{"--seed", "99999999999999999999999"},
         "--seed 99999999999999999999999 is too large: it takes -2147483648 to 2147483647"},
        {{"--seed", "4.5"}, "--seed takes a whole number, not '4.5'"},
        {{"--seed"}, "--seed needs a map seed"},
        {{"--headless", "--frames"}, "--frames needs a number of frames"},
        {{"--frames", "-1"}, "--frames -1 is too small: it takes 0 to 9223372036854775807"},
        {{"--frames", "9223372036854775808"},
         "--frames 9223372036854775808 is too large: it takes 0 to 9223372036854775807"},
        {{"--frames", "-99999999999999999999"},
         "--frames -99999999999999999999 is too small: it takes 0 to 9223372036854775807"},
        {{"--frames", "ten"}, "--frames takes a whole number, not 'ten'"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"42"}, "unknown option '42'"},
    };
    // The first argument labels a failure, so each case needs at least one argument.
    for (const auto& [args, reason] : cases) EXPECT_EQ(refusal(args), reason) << args.front();
}
