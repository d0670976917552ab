// The decision that keeps the desktop face from running on in a window no one sees.
#include <gtest/gtest.h>

#include "engine/render/window.hpp"

TEST(WindowDriver, OnlyADriverThatShowsNothingAndThatNoOneAskedForIsRefused) {
    struct Case {
        const char* driver;
        const char* requested;
        bool refused;
    };
    // The request can list several names: "x11,offscreen" allows offscreen by its second entry, so
    // comparing the whole string with the driver would refuse that case wrongly. With an empty
    // request, offscreen and dummy are refused while x11, wayland and kmsdrm pass.
    for (const Case& c : {Case{"x11", "", false}, Case{"wayland", "", false}, Case{"kmsdrm", "", false},
                          Case{"offscreen", "", true}, Case{"dummy", "", true}, Case{"offscreen", "offscreen", false},
                          Case{"dummy", "dummy", false}, Case{"offscreen", "x11,offscreen", false}}) {
        const auto refusal = engine::unseenDriverRefusal(c.driver, c.requested);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.driver << " asked for '" << c.requested << "'";
    }
    EXPECT_EQ(engine::unseenDriverRefusal("offscreen", ""),
              "no display: only the 'offscreen' video driver is left, which shows nothing");
}
