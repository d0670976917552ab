#pragma once
// The online mod repository and the two records read from its JSON files.
// A repository is any static web server: "Database.json" lists the mods by
// folder name; each folder holds "Mod.json", the mod's picture and
// "Assets/sfx" and "Assets/gfx". JSON member names are the field names below.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The mod list ("Database.json").
struct ModDatabase {
    // Absent (not merely empty) until a list has been read.
    std::optional<std::vector<std::string>> modFolders;
};

// One mod's description ("Mod.json").
struct ModInfo {
    std::int32_t version = 0;
    std::string displayName;
    float size = 0.0f;
    std::string imageFile;  // relative to the mod's folder; empty: the default picture
};

// A "Mod.json" larger than this is refused unread, wherever it comes from.
inline constexpr std::size_t kMaxModInfoBytes = 1u << 20;

// Yield no record when the text is not one JSON object (nested no deeper than
// engine::kMaxJsonDepth). A missing member, or
// one of the wrong kind, leaves its field at its initial value; members the
// record lacks are ignored.
std::optional<ModDatabase> readModDatabase(std::string_view text);
std::optional<ModInfo> readModInfo(std::string_view text);

// The repository's base address, ending with "/": stored settings key
// "modRepository", else a placeholder that names no real server.
std::string repositoryBaseAddress();
inline constexpr const char* kRepositorySettingKey = "modRepository";
// Whether the stored setting names a repository: without one there is none to ask.
bool repositoryIsSetUp();

// The repository address of a file of one mod: base + name + "/" + file, with
// the name and every piece of the file's path percent-encoded. The name must
// already be known to be one folder name (engine::files::isSafeFileName).
std::string modFileAddress(std::string_view base, std::string_view modName, std::string_view file);

// A size as the mod's panel shows it: general format, at most 7 significant
// digits, no trailing zeros ("40", "12.5").
std::string formatModSize(float size);

}  // namespace content
