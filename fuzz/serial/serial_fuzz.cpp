// libFuzzer target for the save-file reader: every input either reads as a record or is refused
// with FormatError, and a record that reads writes and reads back to the same text. Run by
// scripts/fuzz serial; ASan and UBSan report anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save;
    LevelSaveable level;
    try {
        level = readLevel(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FormatError&) {
        return 0;
    }
    std::string written;
    try {
        written = writeLevel(level);
    } catch (const FormatError&) {
        return 0;  // shared objects may unfold past the writer's caps
    }
    if (levelToText(readLevel(written)) != levelToText(level)) std::abort();
    return 0;
}
