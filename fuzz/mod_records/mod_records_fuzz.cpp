// libFuzzer target for the repository's records ("Database.json", "Mod.json"):
// any text yields a record or none, and what a record holds makes addresses
// that keep every listed name as one piece.
#include <cstdlib>
#include <string_view>

#include "content/mods/mod_records.hpp"
#include "engine/platform/files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string base = "http://127.0.0.1/";
    if (auto db = content::readModDatabase(text); db && db->modFolders) {
        for (const std::string& folder : *db->modFolders) {
            if (!engine::files::isSafeFileName(folder)) continue;
            std::string address = content::modFileAddress(base, folder, "Mod.json");
            if (address.compare(0, base.size(), base) != 0 || address.find('/', base.size()) == std::string::npos)
                std::abort();
        }
    }
    if (auto info = content::readModInfo(text)) {
        if (content::formatModSize(info->size).empty()) std::abort();
        content::modFileAddress(base, "mod", info->imageFile);
    }
    return 0;
}
