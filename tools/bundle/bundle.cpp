// Makes and shows a mod's asset bundles. `pack` puts every file below a folder
// into a bundle, each named by its path inside the folder, so a folder laid out
// as "Assets/SFX/Door/DoorOpen1.mp3" and so on becomes a mod's "sfx" bundle.
// `list` prints a bundle's readable entries, one a line.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/bundle.hpp"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: bundle pack <folder> <bundle>\n"
                 "       bundle list <bundle>\n";
    return 2;
}

int pack(const fs::path& folder, const fs::path& target) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::cerr << "bundle: " << folder.string() << " is not a folder\n";
        return 1;
    }
    std::vector<std::pair<std::string, fs::path>> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = fs::relative(it->path(), folder).generic_string();
        if (!engine::isSafeBundleEntryName(name)) {
            std::cerr << "bundle: " << name << " cannot be an asset path\n";
            return 1;
        }
        files.emplace_back(std::move(name), it->path());
    }
    if (ec) {
        std::cerr << "bundle: cannot read " << folder.string() << ": " << ec.message() << '\n';
        return 1;
    }
    // Sorted, so the same folder always packs the same way.
    std::sort(files.begin(), files.end());
    engine::BundleWriter writer;
    for (auto& [name, source] : files) writer.addFile(name, source);
    std::string error;
    if (!writer.commit(target, &error)) {
        std::cerr << "bundle: " << error << '\n';
        return 1;
    }
    std::cout << "packed " << files.size() << " files into " << target.string() << '\n';
    return 0;
}

int list(const fs::path& file) {
    auto opened = engine::Bundle::open(file);
    if (!opened.bundle) {
        std::cerr << "bundle: " << opened.error << '\n';
        return 1;
    }
    for (const std::string& name : opened.bundle->entryNames()) std::cout << name << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "pack") return pack(args[1], args[2]);
    if (args.size() == 2 && args[0] == "list") return list(args[1]);
    return usage();
}
