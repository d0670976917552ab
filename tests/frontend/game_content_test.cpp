// The content the game a player starts hands its content owner: the built-in
// materials a mod's textures replace, among them the rooms' own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/lookup/builtin_content.hpp"
#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "engine/render/renderers.hpp"
#include "facility_run.hpp"

namespace {

using frontendtest::FacilityRun;

TEST(GameContent, TheRoomsMaterialsAreListedForAModToRetexture) {
    FacilityRun game;
    ASSERT_EQ(game.contentError, "");
    game.startUp();
    auto* owner = game.world.findObjectOfType<content::LoadFiles>(true);
    ASSERT_NE(owner, nullptr);
    std::set<const engine::Material*> listed;
    for (const content::GameTextures& record : owner->materials)
        for (const engine::MaterialPtr& m : record.materials) listed.insert(m.get());
    ASSERT_FALSE(listed.empty());

    // Every material of a room shell in the catalogue is among them.
    auto* builtIn = game.world.find<content::BuiltinContent>();
    ASSERT_NE(builtIn, nullptr);
    auto& catalogue = game.world.createObject("Catalogue").addComponent<content::ResourcesManager>();
    builtIn->configure(catalogue);
    int shells = 0;
    for (const engine::TemplatePtr& t : catalogue.Objects)
        for (const engine::MeshRenderer* r : game.world.prototypeOf(t).getComponentsInChildren<engine::MeshRenderer>(true)) {
            if (r->gameObject().name() != "RoomMesh") continue;
            ++shells;
            for (const engine::MaterialPtr& m : r->materials) EXPECT_TRUE(listed.contains(m.get())) << t->name;
        }
    EXPECT_GT(shells, 0);
}

}  // namespace
