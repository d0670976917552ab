// The built-in creatures: their description is read strictly, each template
// carries what its behaviour reads, a creature naming a clip that is not
// there stops the load, and the capture room gets its fittings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/setup/open_lists.hpp"
#include "builtin/creatures/creature_description.hpp"
#include "creatures/npc.hpp"
#include "creatures/zev049_ai.hpp"
#include "creatures/zev096_ai.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev106_room.hpp"
#include "creatures/zev106_room_button.hpp"
#include "creatures/zev173_ai.hpp"
#include "creatures/zev173_teleport.hpp"
#include "customrooms/level_object.hpp"
#include "devices/lever.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers.hpp"
#include "testkit/builtin/builtin_fixture.hpp"

namespace builtin {
namespace {

// Follows the creatures from text to working objects. Broken descriptions go to the parser,
// finished templates are placed in a world and their components inspected, and one complete load
// runs on a copy of the content folder. The template tests share two helpers, one that finds a
// creature by name and one that checks what all four figures have in common; each test then adds
// the details of its own creature or room. Many checks follow references between parts, because
// the behaviours work through those.
TEST(Creatures, MalformedCreaturesAreRefusedWithTheirReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // A fragment without outer braces, to be joined into the larger texts below.
    const char* body = R"("body": [{"at": [0, 1, 0], "size": [1, 2, 1]}])";
    const std::string ok = std::string(R"({"name": "x", "kind": "statue", )") + body + "}";
    // Pairs of a text and a part of the reason expected for it. Most texts are sound up to one
    // flaw, so that flaw decides the message. The statue of height 1 and radius 0.6 is refused
    // because its width of 1.2 exceeds its height, and a door at 30 because coordinates end at 20.
    const std::string cases[][2] = {
        {R"([1])", "not a JSON object"},
        {R"({"creatures": [{"kind": "statue"}]})", "no name"},
        {std::string(R"({"creatures": [{"name": "x", "kind": "dragon", )") + body + "}]}", "unknown kind 'dragon'"},
        {R"({"creatures": [{"name": "x", "kind": "statue"}]})", "needs a body"},
        {std::string(R"({"creatures": [{"name": "x", "kind": "shy", )") + body + "}]}", "needs a face"},
        {std::string(R"({"creatures": [{"name": "x", "kind": "statue", "height": 1, "radius": 0.6, )") + body + "}]}", "wider than it is high"},
        {std::string(R"({"creatures": [{"name": "x", "kind": "statue", "scale": 0, )") + body + "}]}", "scale"},
        {std::string(R"({"creatures": [{"name": "x", "kind": "statue", "clips": ["walk"], )") + body + "}]}", "clips"},
        {std::string(R"({"creatures": [{"name": "x", "kind": "statue", "body": [{"size": [1, -1, 1]}]}]})"), "size must be positive"},
        {"{\"creatures\": [" + ok + ", " + ok + "]}", "described twice"},
        {R"({"captureRoom": {"room": "room106", "point1": [0, 0, 0]}})", "no point2"},
        {R"({"captureRoom": {"point1": [0, 0, 0], "point2": [0, 0, 0], "button": [0, 0, 0], "broadcast": [0, 0, 0], "magnets": [0, 0, 0]}})", "names no room"},
        {R"({"captureRoom": {"room": "room106", "point1": [0, 0, 0], "point2": [0, 0, 0], "button": [0, 0, 0], "broadcast": [0, 0, 0], "magnets": [0, 0, 0], "soundLever": "S"}})", "names no magnetLever"},
        {R"({"fittings": [{"kind": "darting"}]})", "names no room"},
        {R"({"fittings": [{"kind": "lair", "room": "r"}]})", "unknown kind 'lair'"},
        {R"({"fittings": [{"kind": "hunters", "room": "r", "creature": "939"}]})", "no point Hunter1"},
        {R"({"fittings": [{"kind": "hunters", "room": "r", "points": {"Hunter1": [0, 0, 0], "Marker1": [0, 0, 0], "Marker2": [0, 0, 0], "Marker3": [0, 0, 0], "Marker4": [0, 0, 0]}}]})", "names no creature"},
        {R"({"fittings": [{"kind": "forestDoor", "room": "r", "points": {"ZEV860Door1": [0, 0], "ZEV860Exit1": [0, 0, 0], "ZEV860Exit2": [0, 0, 0]}}]})", "not [x, y, z]"},
        {R"({"fittings": [{"kind": "forestDoor", "room": "r", "points": {"ZEV860Door1": [0, 30, 0], "ZEV860Exit1": [0, 0, 0], "ZEV860Exit2": [0, 0, 0]}}]})", "outside -20..20"},
        {R"({"fittings": [{"kind": "forestDoor", "room": "r", "points": {"ZEV860Door1": [0, 0, 0], "ZEV860Exit1": [0, 0, 0]}}]})", "no point ZEV860Exit2"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseCreatureFile(c[0], &error)) << c[0];
        EXPECT_NE(error.find(c[1]), std::string::npos) << c[0] << ": " << error;
    }
    // The counterpart to the refusals: the entry that was refused when listed twice is accepted
    // when it stands alone.
    std::string error;
    EXPECT_TRUE(parseCreatureFile("{\"creatures\": [" + ok + "]}", &error)) << error;
}

// Returns null for an unknown name, so a caller has to check the result before placing it.
engine::TemplatePtr creature(const char* name) {
    for (const auto& t : testing::templatesOnly().creatures())
        if (t->name == name) return t;
    return nullptr;
}

// Every creature is a figure of its own: a body mesh, a saved identity and a name.
void expectFigure(engine::GameObject& root, const char* tag, const char* npcName) {
    EXPECT_EQ(root.tag(), tag);
    auto* body = root.getComponentInChildren<engine::SkinnedMeshRenderer>();
    // A fatal check in a helper returns from the helper only; the calling test carries on with its
    // own checks.
    ASSERT_TRUE(body);
    EXPECT_EQ(body->gameObject().name(), "Body");
    EXPECT_GT(body->mesh->subMeshCount(), 3u);
    // Each part of the mesh needs a material of its own, so the two counts have to move together.
    EXPECT_EQ(body->materials.size(), body->mesh->subMeshCount());
    EXPECT_TRUE(root.getComponent<customrooms::LevelObject>());
    ASSERT_TRUE(root.getComponent<creatures::NPC>());
    EXPECT_EQ(root.getComponent<creatures::NPC>()->NPCName, npcName);
}

TEST(Creatures, EachTemplateCarriesWhatItsBehaviourReads) {
    engine::World world;
    // All four are looked up before the first is placed, so a missing creature ends the test here.
    ASSERT_TRUE(creature("173") && creature("096") && creature("049") && creature("106"));

    engine::GameObject& statue = world.instantiate(creature("173"), {}, engine::Quat::identity());
    expectFigure(statue, "zev173", "ZEV-173");
    auto* ai = statue.getComponent<creatures::ZEV173AI>();
    ASSERT_TRUE(ai);
    EXPECT_TRUE(ai->audio && ai->audiomoving && ai->audiohorror && ai->audioRattle);
    ASSERT_TRUE(ai->cont_box);
    // The box has to exist but begin switched off.
    EXPECT_FALSE(ai->cont_box->activeSelf());
    EXPECT_TRUE(statue.getComponent<engine::NavMeshAgent>());
    EXPECT_TRUE(statue.getComponent<engine::CapsuleCollider>());
    ASSERT_TRUE(statue.getComponent<engine::Rigidbody>());
    EXPECT_TRUE(statue.getComponent<engine::Rigidbody>()->isKinematic()) << "the navigation build leaves it out";
    EXPECT_TRUE(statue.getComponent<creatures::ZEV173Teleport>());

    engine::GameObject& shy = world.instantiate(creature("096"), {}, engine::Quat::identity());
    expectFigure(shy, "zev096", "ZEV-096");
    auto* shyAi = shy.getComponent<creatures::ZEV096AI>();
    ASSERT_TRUE(shyAi);
    ASSERT_TRUE(shyAi->rayCastObject);
    EXPECT_TRUE(shyAi->rayCastObject->getComponent<engine::MeshRenderer>()) << "the face is a mesh of its own";
    EXPECT_FALSE(shyAi->rayCastObject->getComponent<engine::Collider>()) << "nothing of it stops its own sight line";
    EXPECT_TRUE(shyAi->main && shyAi->chaseSource && shyAi->agent);
    // The clip names are taken from the behaviour's own fields, so a name changed there but not in
    // the creature's animations is caught here.
    for (const std::string& clip : {shyAi->idle, shyAi->walk, shyAi->panic, shyAi->run, shyAi->jump})
        EXPECT_TRUE(shyAi->animation->getClip(clip)) << clip;

    engine::GameObject& doctor = world.instantiate(creature("049"), {}, engine::Quat::identity());
    expectFigure(doctor, "zev049", "ZEV-049");
    auto* doctorAi = doctor.getComponent<creatures::ZEV049AI>();
    ASSERT_TRUE(doctorAi);
    EXPECT_TRUE(doctorAi->breath && doctorAi->voice && doctorAi->footSteps && doctorAi->agent);
    for (const std::string& clip : {doctorAi->walk, doctorAi->walk_detected}) {
        engine::AnimationClipPtr c = doctorAi->anim->getClip(clip);
        ASSERT_TRUE(c) << clip;
        // An empty event list has to stop the test, because the next line reads its first entry.
        ASSERT_FALSE(c->events.empty()) << clip << " steps";
        // The event carries the method's name as text, so renaming that method means changing the
        // clips as well.
        EXPECT_EQ(c->events[0].method, "Step");
    }
    EXPECT_TRUE(doctorAi->anim->getClip(doctorAi->idle) && doctorAi->anim->getClip(doctorAi->kill));

    engine::GameObject& old = world.instantiate(creature("106"), {}, engine::Quat::identity());
    expectFigure(old, "zev106", "ZEV-106");
    auto* oldAi = old.getComponent<creatures::ZEV106AI>();
    ASSERT_TRUE(oldAi);
    EXPECT_TRUE(old.getComponent<engine::AudioSource>()) << "its chase music plays on its own object";
    EXPECT_FALSE(old.getComponent<engine::Collider>()) << "it walks through walls";
    EXPECT_TRUE(oldAi->aud2 && oldAi->aud3 && oldAi->breath && oldAi->decal);
    EXPECT_TRUE(old.getComponent<engine::Animation>()->getClip(oldAi->rise));
    EXPECT_TRUE(old.getComponent<engine::Animation>()->getClip(oldAi->walk));

    // Grown to their scale, each stands about as tall as the description says.
    world.runFrames(1);
    // Heights are in world units with 0.15 of slack either way, so the shy one passes between 2.55
    // and 2.85. The creature named 106 is not measured.
    for (auto [figure, height] : {std::pair{&statue, 2.0f}, {&shy, 2.7f}, {&doctor, 2.1f}}) {
        const engine::Bounds b = figure->getComponentInChildren<engine::SkinnedMeshRenderer>()->bounds();
        EXPECT_NEAR(b.size().y, height, 0.15f) << figure->name();
    }
}

TEST(Creatures, TheCaptureRoomHasItsFittings) {
    engine::TemplatePtr room;
    for (const auto& t : testing::templatesOnly().rooms())
        if (t->name == "room106") room = t;
    ASSERT_TRUE(room);
    engine::World world;
    engine::GameObject& o = world.instantiate(room, {}, engine::Quat::identity());
    EXPECT_EQ(o.tag(), "room106");
    auto* chamber = o.getComponent<creatures::ZEV106Room>();
    ASSERT_TRUE(chamber);
    EXPECT_TRUE(chamber->box && chamber->point1 && chamber->point2);
    EXPECT_TRUE(chamber->staticAudio && chamber->lureSubject && chamber->magnetAudio && chamber->zev106);
    EXPECT_TRUE(chamber->thtimer) << "the room is built to capture";
    // Its two levers drive it: the magnets' first, the broadcast's second, each reporting its pulls.
    auto* magnet = dynamic_cast<devices::Lever*>(chamber->magnet.get());
    // The room holds its levers through a more general type; the cast gives null if something
    // other than a lever was wired in, and the next line catches that.
    auto* sound = dynamic_cast<devices::Lever*>(chamber->sound.get());
    ASSERT_TRUE(magnet && sound);
    EXPECT_EQ(magnet->ZEV106LeverID, creatures::ZEV106Room::kMagnetLever);
    // The two identities must differ, because the lever's number is what tells the magnets' lever
    // from the broadcast's.
    EXPECT_NE(sound->ZEV106LeverID, creatures::ZEV106Room::kMagnetLever);
    // The link has to run both ways: the room knows its levers, and each lever points back to this
    // very room, not merely to some room.
    for (devices::Lever* lever : {magnet, sound}) EXPECT_EQ(lever->room106.get(), chamber);
    auto* button = o.getComponentInChildren<creatures::ZEV106RoomButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->room106.get(), chamber);
    EXPECT_TRUE(o.transform().find("zev106spawn")) << "the room's own markers stay";
}

TEST(Creatures, ACreatureNamingAClipThatIsNotThereStopsTheLoad) {
    namespace fs = std::filesystem;
    // The process number keeps test programs running at the same time out of each other's folder.
    // Clearing it first removes what an earlier run with the same number may have left.
    const fs::path folder = fs::temp_directory_path() / ("facility-creatures-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string found;
    const auto content = contentFolder(&found);
    ASSERT_TRUE(content) << found;
    // The real assets are copied whole so that the creature file replaced next is the only thing
    // that differs from a working set.
    fs::copy(*content / "assets", folder / "assets", fs::copy_options::recursive);
    // Opening the stream empties the copied file. The stream is a temporary, so it is closed and
    // its text written out at the end of this statement, before the load reads it.
    std::ofstream(folder / "assets" / "creatures.json")
        << R"({"creatures": [{"name": "096", "kind": "shy", "body": [{"size": [1, 2, 1]}], "face": [{"size": [1, 1, 1]}],
              "clips": {"walk": "Moonwalk"}}]})";
    BuiltinSet set;
    std::string error;
    // This check and the next do not end the test on failure, so the folder is still removed
    // afterwards.
    EXPECT_FALSE(set.load(app::descriptionBuilders(), folder, false, &error));
    // The whole message is compared, since it has to name the file, the creature, the clip and the
    // place where the clip was expected.
    EXPECT_EQ(error, "creatures.json: creature 096 names clip 'Moonwalk', which animations.json does not describe");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace builtin
