/*
 * Hands out shared materials, making each one on first request and returning the same object
 * afterwards. Textured and plain materials live in one map, keyed by name, tint and emission; the
 * textured ones are also listed in the order made, for registration.
 */
#include "builtin/materials.hpp"

#include <memory>

#include "builtin/builtin_assets.hpp"

namespace builtin {

// Emission's alpha is not part of the key, so two requests that differ only there get the same
// material. Colours are compared exactly.
MaterialLibrary::Key MaterialLibrary::keyOf(std::string_view name, engine::Color tint, engine::Color emission) {
    return {std::string(name), tint.r, tint.g, tint.b, tint.a, emission.r, emission.g, emission.b};
}

engine::MaterialPtr MaterialLibrary::textured(std::string_view textureName, engine::Color tint,
                                              engine::Color emission) {
    // Looking up a new key inserts a null pointer, which is then filled through this reference.
    engine::MaterialPtr& m = materials_[keyOf(textureName, tint, emission)];
    if (!m) {
        m = std::make_shared<engine::Material>();
        m->name = std::string(textureName);
        m->color = tint;
        m->emission = emission;
        if (assets_) m->mainTexture = assets_->texture(textureName);
        // One picture with two tints makes two entries of the same name, so both get registered.
        textured_.emplace_back(std::string(textureName), m);
    }
    return m;
}

// Plain materials never enter the textured list, so registerWith doesn't pass them on.
engine::MaterialPtr MaterialLibrary::plain(engine::Color color, engine::Color emission) {
    engine::MaterialPtr& m = materials_[keyOf("", color, emission)];
    if (!m) {
        m = std::make_shared<engine::Material>();
        m->name = "plain";
        m->color = color;
        m->emission = emission;
    }
    return m;
}

void MaterialLibrary::registerWith(content::BuiltinContent& into) const {
    for (const auto& [name, material] : textured_) into.addMaterial(name, material);
}

engine::TexturePtr MaterialLibrary::picture(std::string_view textureName) const {
    return assets_ ? assets_->texture(textureName) : nullptr;
}

}  // namespace builtin
