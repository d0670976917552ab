// Test entry point: the same environment whether a test runs under ctest or by hand.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Headless devices: no sound card and no display are needed.
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("FACILITY_SOURCE_DIR", FACILITY_SOURCE_DIR, 0);
    setenv("FACILITY_BUILD_DIR", FACILITY_BUILD_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
