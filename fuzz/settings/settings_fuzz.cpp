// libFuzzer target for the settings store: any file loads (perhaps as an empty
// store, with a log line), and a change afterwards either is written so that the
// next start reads it, or is refused with the file left exactly as it was.
#include <cstdlib>

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "scratch_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::QuietStderr quiet;
    const auto file = fuzzing::scratchFile("settings.json", data, size);
    const std::string before(reinterpret_cast<const char*>(data), size);
    engine::Settings store(file);
    const bool written = store.setString("fuzzProbe", "written");
    const std::string after = engine::files::readFile(file, std::size_t{1} << 30).bytes.value_or("<gone>");
    if (written) {
        if (engine::Settings(file).getString("fuzzProbe") != "written") std::abort();
    } else if (after != before) {
        std::abort();  // refused, yet the store changed
    }
    return 0;
}
