#pragma once
// The generated clips and pictures of the built-in content set, read from the
// content folder by the asset manifest.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/lookup/builtin_content.hpp"
#include "engine/core/assets.hpp"

namespace builtin {

class BuiltinAssets {
public:
    // Reads every file of the manifest; files that are missing or unreadable
    // are listed in `problems()` and their slots and names stay empty.
    void load(const std::filesystem::path& folder);

    // The first picture of that name (extension included) in load order; none when absent.
    engine::TexturePtr texture(std::string_view name) const;
    const std::vector<engine::TexturePtr>& textures() const { return textures_; }

    // Puts every clip in its slot and every picture in the texture list.
    void addTo(content::BuiltinContent& into) const;

    const std::vector<std::string>& problems() const { return problems_; }
    std::size_t clipCount() const { return clips_.size(); }

private:
    struct SlotClip {
        std::string slot;
        engine::AudioClipPtr clip;
    };
    std::vector<SlotClip> clips_;
    std::vector<engine::TexturePtr> textures_;
    std::vector<std::string> problems_;
};

}  // namespace builtin
