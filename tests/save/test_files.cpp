/*
 * Reads and writes whole files as raw bytes for the tests, under directories fixed by macros at
 * compile time, and describes where two byte strings part. File failures throw with the path in
 * the message.
 */
#include "test_files.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/serial/concat.hpp"

namespace save::testing {

using engine::serial::concat;

std::filesystem::path testSourceDir() { return SAVE_TEST_SOURCE_DIR; }
std::filesystem::path testBuildDir() { return SAVE_TEST_BUILD_DIR; }
std::filesystem::path goldenPath(const std::string& name) { return testSourceDir() / "golden" / name; }

std::string readBytes(const std::filesystem::path& path) {
    // Binary mode stops Windows from translating line endings, which would shift byte offsets.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(concat("cannot read ", path.string()));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, since writing to an unopened stream leaves it failed.
    if (!file) throw std::runtime_error(concat("cannot write ", path.string()));
}

std::string firstDifference(std::string_view expected, std::string_view actual) {
    std::size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
    // A strict prefix still differs, at the shorter length: "ab" against "abc" gives byte 2 of 2
    // expected, 3 written.
    if (i == expected.size() && i == actual.size()) return "equal";
    return concat("first difference at byte ", std::to_string(i), " of ", std::to_string(expected.size()),
                  " expected, ", std::to_string(actual.size()), " written");
}

}  // namespace save::testing
