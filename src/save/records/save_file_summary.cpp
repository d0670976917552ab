/*
 * Decodes the whole stream to tell a usable save from one of another version or a broken one,
 * turning a FormatError into a state.
 */
#include "save/records/save_file_summary.hpp"

#include "save/records/level_codec.hpp"

namespace save {

SaveFileSummary summarizeSaveStream(std::string_view stream) {
    try {
        const LevelSaveable level = readLevel(stream);
        if (level.SaveVersion != kSaveVersion) return {SaveFileSummary::State::OtherVersion, {}};
        return {SaveFileSummary::State::Usable, level.SaveTime.value_or(std::string())};
    } catch (const FormatError&) {
        return {SaveFileSummary::State::Broken, {}};
    }
}

}  // namespace save
