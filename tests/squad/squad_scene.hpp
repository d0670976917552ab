/*
 * Builds the world the squad's tests run in and the objects they put into it. The constructor
 * fills the sounds with named clips and sets up the announcements with two named audio sources;
 * tests then add soldiers, markers and a player, and step the world. Results are mostly read back
 * by name, through the log of clips started on a source, so clip and source names here are part of
 * what the tests expect. Soldiers are made dormant: a test places everything, bakes the floor and
 * only then enables them.
 */
#pragma once
// The creatures' test scene with what the squad adds to it: the squad's
// announcement clips in the content and its loudspeakers.
#include <string>
#include <vector>

#include "creatures/creature_scene.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "squad/ntf_ai_improved.hpp"
#include "squad/ntf_announcment.hpp"
#include "squad/ntf_way_point.hpp"

namespace squadtest {

using namespace creaturetest;

struct SquadScene : Scene {
    explicit SquadScene(float halfX = 30, float halfZ = 30) : Scene(halfX, halfZ) {
        // The tests refer to these clips by name: Announc for the arrival, Announc173Contain for
        // the capture, the two After clips for the follow-ups. Renaming or reordering them affects
        // the expectations in the tests.
        content::GameModSounds& s = files->SelectedMod.sounds;
        s.mtfAnnouncmentSFX = {clip("Announc"), clip("Announc173Contain"), clip("AnnouncAfter1"), clip("AnnouncAfter2")};
        s.mtfThreatAnnouncmentSFX = {clip("ThreatAnnounc1"), clip("ThreatAnnounc2"), clip("ThreatAnnounc3"),
                                     clip("ThreatAnnouncPossession"), clip("ThreatAnnouncFinal")};
        s.mtfZEV173SpottedSFX = series("Spotted", 1, 3);
        s.mtfZEV173BoxSFX = series("Box", 1, 3);
        s.mtfBlinkingSFX = clip("BLINKING");
        s.LockRoomSiren = clip("LockroomSiren");
        // Short, 0.05 s: at ten shots a second they come 0.1 s apart, so one has ended before the
        // next begins.
        s.GunshotSFX = clip("Gunshot", 0.05f);
        s.mtfTargetTerminatedSFX = series("TargetTerminated", 1, 4);
        s.ApacheSFX = clip("Propeller", 3);
        // Both sources sit on one object but have names of their own, which keeps the arrival's
        // clip apart from what the loudspeaker says.
        auto& o = world.createObject("NTFAnnouncment");
        announcements = &o.addComponent<squad::NTFAnnouncment>();
        announcements->audio = &sourceOn(o, "Loudspeaker");
        announcements->ntfSource = &sourceOn(o, "ArrivalSource");
    }

    // Every clip started since the scene was made, oldest first; the arrival's clip is not among
    // them, as it plays on the other source.
    std::vector<std::string> heard() { return clipsStartedOn("Loudspeaker"); }

    // A soldier as the built-in template makes one, dormant; its gun and voice
    // sources are named after its name.
    squad::NTFAI_improved& addSoldier(Vec3 at, float yaw = 0, const std::string& name = "Soldier") {
        engine::GameObject& o = world.createObject(name);
        // The tag by which the arrival finds the soldiers it is to wake.
        o.setTag("MTF1");
        o.transform().setPosition(at);
        o.transform().setEulerAngles({0, yaw, 0});
        auto& capsule = o.addComponent<engine::CapsuleCollider>();
        // Half of the height of 1.8, so the capsule stands on the soldier's origin and the
        // position given is that of its feet.
        capsule.setCenter({0, 0.9f, 0});
        capsule.setRadius(0.35f);
        capsule.setHeight(1.8f);
        auto& agent = o.addComponent<engine::NavMeshAgent>();
        agent.setSpeed(2.6f);
        agent.setAcceleration(12);
        agent.setAngularSpeed(360);
        animationWith(o, {"idle", "walk"});
        auto& ai = o.addComponent<squad::NTFAI_improved>();
        ai.setEnabled(false);
        ai.shootSource = &sourceOn(o, (name + "Gun").c_str());
        ai.voiceSource = &sourceOn(o, (name + "Voice").c_str());
        engine::GameObject& eye = o.createChild("Eye");
        // At head height and a little forward, still within the capsule's radius of 0.35.
        eye.transform().setLocalPosition({0, 1.6f, 0.2f});
        auto& camera = eye.addComponent<engine::Camera>();
        camera.fieldOfView = 80;
        // Well beyond the 15 at which the tests expect the firing to end, so the far plane is not
        // what limits it.
        camera.farClipPlane = 40;
        camera.setEnabled(false);
        engine::GameObject& flash = o.createChild("Flash");
        flash.setActive(false);
        ai.flash = &flash;
        return ai;
    }
    // The player's body as the soldiers' eyes see it.
    void givePlayerABody() {
        engine::GameObject& body = player.object->createChild("Body");
        auto& r = body.addComponent<engine::MeshRenderer>();
        // The box is 1.9 high about the player's object, so with the object at 0.95 it reaches
        // from the floor to 1.9.
        r.mesh = engine::makeBoxMesh({0.8f, 1.9f, 0.8f});
    }
    squad::NTFWayPoint& addMarker(Vec3 at, bool elevator = false) {
        auto& marker = world.createObject("NTFWayPoint").addComponent<squad::NTFWayPoint>();
        marker.transform().setPosition(at);
        marker.elevator = elevator;
        return marker;
    }

    // Set by the constructor; the component belongs to its object in the world, not to this
    // struct.
    squad::NTFAnnouncment* announcements = nullptr;
};

}  // namespace squadtest
