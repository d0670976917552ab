// Prints the facility a seed lays out: each grid row with its zone, each room by
// its shape, the named rooms with their cells, and the generator's log lines.
#include <cstdio>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/text.hpp"
#include "mapgen/cellgrid/facility_layout.hpp"
#include "mapgen/cellgrid/layout_text.hpp"

namespace {

// Both a wrong argument count and an unparsable number end here, and main passes the 2 on as its
// exit status.
int usage() {
    std::fputs("usage: seedmap <seed> [width height]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Width and height come as a pair: a seed alone gives argc 2, all three give 4, and a lone
    // width (argc 3) is refused.
    if (argc != 2 && argc != 4) return usage();
    auto seed = engine::text::parseInt(argv[1]);
    auto width = argc == 4 ? engine::text::parseInt(argv[2]) : 18;
    auto height = argc == 4 ? engine::text::parseInt(argv[3]) : 18;
    // The seed's range is tested before the cast to int below, so 2147483648 gets the usage text
    // instead of a changed seed.
    if (!seed || !width || !height || *seed < INT32_MIN || *seed > INT32_MAX) return usage();
    if (*width < mapgen::kMinMapSize || *height < mapgen::kMinMapSize || *width > mapgen::kMaxMapSize ||
        *height > mapgen::kMaxMapSize) {
        std::fprintf(stderr, "seedmap: each side must lie between %d and %d cells\n", mapgen::kMinMapSize, mapgen::kMaxMapSize);
        return 2;
    }

    // Declared after the argument checks, whose messages go to stderr, and before the layout call,
    // so that both objects are alive while the generator runs.
    engine::QuietStderr quiet;
    engine::LogCapture log;
    engine::Random random;
    mapgen::FacilityLayout layout =
        mapgen::layOutFacility(static_cast<int>(*seed), static_cast<int>(*width), static_cast<int>(*height), random);
    std::printf("Seed %d\n", static_cast<int>(*seed));
    std::fputs(mapgen::facilityMap(layout).c_str(), stdout);
    // With no captured lines the heading is left out too.
    if (!log.lines().empty()) {
        std::fputs("\nGenerator log:\n", stdout);
        for (const std::string& line : log.lines()) std::printf("  %s\n", line.c_str());
    }
    return 0;
}
