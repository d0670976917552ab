#include "engine/platform/files.hpp"

#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine::files {

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool folderExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool createFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return folderExists(path);
}

std::vector<std::string> listFolders(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_directory(typeEc)) out.push_back(it->path().filename().string());
    }
    return out;
}

std::vector<std::string> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        if (extension.empty() || (name.size() >= extension.size() &&
                                  name.compare(name.size() - extension.size(), extension.size(), extension) == 0))
            out.push_back(std::move(name));
    }
    return out;
}

ReadResult readFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return {std::nullopt, "cannot read " + path.string() + ": " + ec.message()};
    if (size > maxBytes) return {std::nullopt, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open " + path.string()};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in.gcount()) != size) return {std::nullopt, "short read of " + path.string()};
    return {std::move(bytes), {}};
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (path.has_parent_path() && !createFolder(path.parent_path()))
        return fail("cannot create folder " + path.parent_path().string());
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return fail("cannot write " + temp.string());
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        return fail("cannot write " + temp.string());
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return fail("cannot replace " + path.string() + ": " + ec.message());
    }
    return true;
}

bool removeFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace engine::files
