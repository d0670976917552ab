/*
 * Collects clips, textures, materials and templates through the add calls, then copies them into
 * the components the game looks them up in. Each configure assigns whole lists, replacing what the
 * target held, so content added later reaches it only through another configure.
 */
#include "content/lookup/builtin_content.hpp"

#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "content/lookup/sound_slots.hpp"
#include "engine/platform/log.hpp"

namespace content {

bool BuiltinContent::addClip(std::string_view slot, engine::AudioClipPtr clip) {
    const SoundSlot* found = findSoundSlot(slot);
    if (!found) {
        engine::logWarning("Built-in clip for unknown sound slot '" + std::string(slot) + "' ignored");
        return false;
    }
    // The slot record points at either a list member or a single one; a second clip extends a list
    // but replaces a single.
    if (found->list)
        (sounds_.*found->list).push_back(std::move(clip));
    else
        sounds_.*found->single = std::move(clip);
    return true;
}

void BuiltinContent::addTexture(engine::TexturePtr texture) { textures_.push_back(std::move(texture)); }

void BuiltinContent::addMaterial(std::string_view textureName, engine::MaterialPtr material) {
    // Names match exactly, so two materials for "metal.jpg" share one record.
    for (GameTextures& record : materials_)
        if (record.textureName == textureName) {
            record.materials.push_back(std::move(material));
            return;
        }
    materials_.push_back({std::string(textureName), {std::move(material)}});
}

void BuiltinContent::addTemplate(engine::TemplatePtr templ) { templates_.push_back(std::move(templ)); }

void BuiltinContent::configure(LoadFiles& owner) const {
    owner.SelectedMod.sounds = sounds_;
    owner.SelectedMod.textures = textures_;
    owner.materials = materials_;
}

void BuiltinContent::configure(ResourcesManager& catalogue) const { catalogue.Objects = templates_; }

}  // namespace content
