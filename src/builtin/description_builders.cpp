/*
 * Reads description files below the content folder and words the errors; a failed read leaves the
 * caller's text as it was.
 */
#include "builtin/description_builders.hpp"

#include "engine/platform/files.hpp"

namespace builtin {
namespace {
// One mebibyte, the size limit handed to each file read.
constexpr std::size_t kMaxDescriptionBytes = 1u << 20;
}  // namespace

bool DescriptionSource::read(const std::filesystem::path& file, std::string& text, std::string* error) const {
    const std::filesystem::path path = folder / file;
    auto read = engine::files::readFile(path, kMaxDescriptionBytes);
    if (!read.bytes) {
        // Gives the full path, whereas fail gives the file name alone.
        if (error) *error = path.string() + ": " + read.error;
        return false;
    }
    text = std::move(*read.bytes);
    return true;
}

bool DescriptionSource::fail(std::string* error, const std::filesystem::path& file, const std::string& why) {
    if (error) *error = file.filename().string() + ": " + why;
    return false;
}

}  // namespace builtin
