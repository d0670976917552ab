#pragma once
// The kinds of description the built-in set is built from, by name ("rooms",
// "doors", "player"...): each reads its files below the content folder's
// "assets/" and builds their templates. The composition root lists them, and
// the set builds them in that order, which is the catalogue's; adding a kind
// is a builder of its own and one line there.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_registry.hpp"
#include "engine/core/template.hpp"
#include "items/api/drink_cups.hpp"

namespace builtin {

class MaterialLibrary;
class PropMeshes;
struct AnimationSet;

// What a builder reads from and builds with, and what the kinds share: a kind
// listed earlier may fill the animations or drinks a later one names, and a
// later kind may use or fit out a template an earlier one built.
struct DescriptionSource {
    using Refit = std::function<engine::TemplatePtr(const engine::TemplatePtr&)>;

    std::filesystem::path folder;  // <content>/assets
    MaterialLibrary& materials;
    PropMeshes& meshes;
    AnimationSet& animations;
    std::vector<items::ZEV294CupsType>& drinks;
    // Puts refit(template) in the place of the template of that name an earlier
    // kind built; false when none has that name.
    std::function<bool(std::string_view name, const Refit& refit)> refit;
    // The template of that name an earlier kind built; none when none has that name.
    std::function<engine::TemplatePtr(std::string_view name)> find;

    // A description file below the folder; false, with the reason, when it can't be read.
    bool read(const std::filesystem::path& file, std::string& text, std::string* error) const;
    // A description file read and parsed by parse(text, &why); none, with the
    // file and the reason, when it can't be read or parsed.
    template <class Parse>
    auto parsed(const std::filesystem::path& file, Parse parse, std::string* error) const {
        std::string text, why;
        decltype(parse(text, &why)) out;
        if (!read(file, text, error)) return out;
        out = parse(text, &why);
        if (!out) fail(error, file, why);
        return out;
    }
    // Reports what is wrong with one of its files: false, with the file and the reason.
    static bool fail(std::string* error, const std::filesystem::path& file, const std::string& why);
};

// Adds the kind's templates in description order; false, with the reason, when a
// description is missing or malformed.
using DescriptionBuilder =
    std::function<bool(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error)>;
using DescriptionBuilders = engine::NamedRegistry<DescriptionBuilder>;

}  // namespace builtin
