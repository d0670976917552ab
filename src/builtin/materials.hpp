#pragma once
// The surfaces of the built-in templates. Every material that shows a picture
// is shared by all objects that use it and registered by the picture's name,
// so a mod's picture of that name retextures all of them at once.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/lookup/builtin_content.hpp"
#include "engine/core/assets.hpp"

namespace builtin {

class BuiltinAssets;

class MaterialLibrary {
public:
    // Pictures come from `assets`; without them materials carry no picture, only their colour.
    explicit MaterialLibrary(const BuiltinAssets* assets = nullptr) : assets_(assets) {}

    // The material showing the picture of that name (extension included), tinted and glowing as given.
    engine::MaterialPtr textured(std::string_view textureName, engine::Color tint = engine::Color::white(),
                                 engine::Color emission = engine::Color::clear());
    // A surface of one colour, with no picture to replace.
    engine::MaterialPtr plain(engine::Color color, engine::Color emission = engine::Color::clear());
    // The picture of that name itself (an inventory icon); none without the generated pictures.
    engine::TexturePtr picture(std::string_view textureName) const;

    // Registers every textured material by its picture's name, in the order first asked for.
    void registerWith(content::BuiltinContent& into) const;

private:
    using Key = std::tuple<std::string, float, float, float, float, float, float, float>;
    static Key keyOf(std::string_view name, engine::Color tint, engine::Color emission);

    const BuiltinAssets* assets_;
    std::map<Key, engine::MaterialPtr> materials_;
    std::vector<std::pair<std::string, engine::MaterialPtr>> textured_;  // in the order made
};

}  // namespace builtin
