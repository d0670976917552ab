// libFuzzer target for asset bundles: any file either opens or is refused with
// an error, and every entry it lists reads whole, or is refused, within the cap.
#include <cstdlib>

#include "engine/platform/bundle.hpp"
#include "scratch_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kCap = 1u << 20;
    auto opened = engine::Bundle::open(fuzzing::scratchFile("sfx", data, size));
    if (!opened.bundle) {
        if (opened.error.empty()) std::abort();
        return 0;
    }
    for (const std::string& name : opened.bundle->entryNames()) {
        if (!engine::isSafeBundleEntryName(name) || !opened.bundle->contains(name)) std::abort();
        auto read = opened.bundle->read(name, kCap);
        if (read.bytes ? read.bytes->size() > kCap : read.error.empty()) std::abort();
    }
    return 0;
}
