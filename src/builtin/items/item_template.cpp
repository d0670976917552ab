/*
 * Makes the templates that items and apparitions are instantiated from. Each make function first
 * resolves meshes, materials, pictures, drinks and clips, then captures the results in a lambda
 * that adds children and components to an empty root whenever the template is built. The libraries
 * are therefore used only while templates are made, and all objects of one template share its
 * meshes and materials. The scripts are wired here to the components and children they work with.
 */
#include "builtin/items/item_template.hpp"

#include <memory>

#include "builtin/items/drink_description.hpp"
#include "customrooms/level_object.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers.hpp"
#include "items/apparitions/zev14991.hpp"
#include "items/apparitions/zev178.hpp"
#include "items/apparitions/zev5131.hpp"
#include "items/cup.hpp"
#include "items/item_script.hpp"

namespace builtin {
namespace {

constexpr float kLiquidShare = 0.8f;  // of the cup's width and height
constexpr float kInhabitantPace = 1.2f;  // units a second, an unhurried walk

// A resolved mesh and material, ready to be shared by every object of a template.
struct Model {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
};

// Without a texture the surface is plain in the model's colour; with one, the same colour tints
// the picture.
Model modelOf(const ItemModel& m, MaterialLibrary& materials, PropMeshes& meshes) {
    return {meshes.get(m.shape, m.size), m.texture.empty() ? materials.plain(m.color) : materials.textured(m.texture, m.color)};
}

// Works for both renderer types used here, and returns the renderer so that buildItem can hand the
// liquid's to the cup.
template <class R>
R& addModel(engine::GameObject& o, const Model& model) {
    auto& r = o.addComponent<R>();
    r.mesh = model.mesh;
    r.setMaterial(model.material);
    return r;
}

// All that buildItem needs, held by the template's lambda. A null drink means the item is no cup,
// and liquid is then left empty.
struct ItemBuild {
    ItemDescription item;
    Model model;
    engine::SpritePtr icon;
    std::shared_ptr<const items::ZEV294CupsType> drink;
    Model liquid;
};

// Builds one item on an empty root. The record, identity, body, collider and model go on every
// item; the sound source and the cup's parts depend on the description.
void buildItem(engine::GameObject& root, const ItemBuild& b) {
    const ItemDescription& d = b.item;
    auto& record = root.addComponent<items::ItemScript>();
    record.prefab = d.name;
    record.itemText = d.text;
    record.s = d.s;
    record.ItemInt = d.itemInt;
    record.img = d.img;
    record.spr = b.icon;
    record.usedis = d.usedis;
    record.pickSound = d.pickSound;
    root.addComponent<customrooms::LevelObject>();
    auto& body = root.addComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics doesn't move the item from where a placement puts
    // it.
    body.setIsKinematic(true);
    body.setUseGravity(false);
    root.addComponent<engine::BoxCollider>().setSize(d.model.size);
    addModel<engine::MeshRenderer>(root, b.model);
    if (d.sounds) root.addComponent<engine::AudioSource>().setSpatialBlend(1.0f);
    // Everything below is for items with a drink only.
    if (!b.drink) return;
    engine::GameObject& liquid = root.createChild("Liquid");
    // Lifts the liquid by half of the height it lacks: in a cup 0.1 high it is 0.08 high and sits
    // 0.01 up.
    liquid.transform().setLocalPosition({0, d.model.size.y * (1 - kLiquidShare) / 2, 0});
    auto& cup = root.addComponent<items::Cup>();
    cup.cylinder = &addModel<engine::MeshRenderer>(liquid, b.liquid);
    cup.cup = b.drink;
}

// An inhabitant of the other dimension: it walks on the dimension's navigation mesh and murmurs
// where it stands.
void buildInhabitant(engine::GameObject& root, engine::GameObject& part, const Model& body,
                     const engine::AnimationClipPtr& idle, const std::vector<engine::AnimationClipPtr>& walks) {
    // The renderer goes on the raised body child, while the clips, the agent and the script go on
    // the root.
    addModel<engine::MeshRenderer>(part, body);
    auto& animation = root.addComponent<engine::Animation>();
    animation.addClip(idle);
    for (const auto& walk : walks) animation.addClip(walk);
    animation.clip = idle;
    auto& agent = root.addComponent<engine::NavMeshAgent>();
    agent.setSpeed(kInhabitantPace);
    engine::GameObject& mouth = root.createChild("Murmur");
    // The body child sits at half the body's height, so twice its position is the top: for a
    // height of 1.8, from 0.9 to 1.8.
    mouth.transform().setLocalPosition(part.transform().localPosition() * 2);
    auto& voice = mouth.addComponent<engine::AudioSource>();
    voice.setSpatialBlend(1);
    voice.setMinDistance(2);
    // Added last, since the script is given pointers to the agent, animation and voice made above.
    auto& inhabitant = root.addComponent<items::ZEV14991>();
    inhabitant.agent = &agent;
    inhabitant.anim = &animation;
    inhabitant.idle = idle;
    inhabitant.walk = walks;
    inhabitant.audio = &voice;
}

}  // namespace

// Gathers an ItemBuild and wraps it in a template named after the item. The lambda shares
// ownership of it, so it stays alive as long as the template does.
engine::TemplatePtr makeItemTemplate(const ItemDescription& item, MaterialLibrary& materials, PropMeshes& meshes,
                                     const std::vector<items::ZEV294CupsType>& drinks) {
    auto b = std::make_shared<ItemBuild>();
    b->item = item;
    b->model = modelOf(item.model, materials, meshes);
    // An item without an icon, or whose picture isn't found, keeps a null sprite.
    if (!item.icon.empty())
        if (engine::TexturePtr icon = materials.picture(item.icon)) b->icon = engine::makeSprite(icon);
    if (!item.drink.empty()) {
        // The drink is copied out of the list, so the template doesn't depend on that vector
        // living on or keeping its order.
        if (const items::ZEV294CupsType* drink = drinkNamed(drinks, item.drink))
            b->drink = std::make_shared<const items::ZEV294CupsType>(*drink);
        // The share scales all three axes of the cup's size, and the shape is a cylinder even if
        // the cup's own model is a box.
        ItemModel liquid{PropShape::Cylinder, item.model.size * kLiquidShare, "", engine::Color::white()};
        b->liquid = modelOf(liquid, materials, meshes);
    }
    return engine::makeTemplate(item.name, [b](engine::GameObject& root) { buildItem(root, *b); });
}

// Resolves the body and clips once, then builds by kind. The clip names are expected to have been
// checked, as buildItems does before calling.
engine::TemplatePtr makeApparitionTemplate(const ApparitionDescription& apparition, MaterialLibrary& materials,
                                           PropMeshes& meshes, const AnimationSet& animations) {
    const Model body = modelOf(apparition.body, materials, meshes);
    const ApparitionDescription a = apparition;
    engine::AnimationClipPtr idle = animations.clip(a.idleClip), attack = animations.clip(a.attackClip);
    std::vector<engine::AnimationClipPtr> walks;
    for (const std::string& walk : a.walkClips) walks.push_back(animations.clip(walk));
    return engine::makeTemplate(a.name, [a, body, idle, attack, walks](engine::GameObject& root) {
        engine::GameObject& part = root.createChild("Body");
        // Raises the body by half its height, so that a centred mesh 2 high stands on the root's
        // origin instead of sinking 1 below it.
        part.transform().setLocalPosition({0, a.body.size.y / 2, 0});
        if (a.kind == ApparitionKind::Bell) {
            addModel<engine::SkinnedMeshRenderer>(part, body);
            root.addComponent<items::ZEV5131>().mesh = &part;
            return;
        }
        if (a.kind == ApparitionKind::Inhabitant) {
            buildInhabitant(root, part, body, idle, walks);
            return;
        }
        // Reached by the Glasses kind alone, as the other two have returned above.
        root.setActive(false);  // only the glasses show it
        addModel<engine::MeshRenderer>(part, body);
        auto& animation = root.addComponent<engine::Animation>();
        animation.addClip(idle);
        animation.addClip(attack);
        animation.clip = idle;
        auto& entity = root.addComponent<items::ZEV178>();
        entity.idle = idle;
        entity.attack = attack;
        entity.bones = &part;
    });
}

}  // namespace builtin
