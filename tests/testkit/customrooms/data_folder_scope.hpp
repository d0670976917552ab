#pragma once
// A data folder of the test's own for as long as it lives, so a game finds the
// room files and templates the test puts there and nothing of the user's.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/data_folder.hpp"

namespace testkit {

struct DataFolderScope {
    std::filesystem::path folder;
    std::filesystem::path previous = engine::DataFolder::path();

    explicit DataFolderScope(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::set(folder);
    }
    ~DataFolderScope() {
        engine::DataFolder::set(previous);
        std::filesystem::remove_all(folder);
    }
    void write(const std::filesystem::path& relative, const std::string& bytes) const {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary) << bytes;
    }
};

}  // namespace testkit
