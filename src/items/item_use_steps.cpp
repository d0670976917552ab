// The items whose use does more than one thing, with the draws and lines of each.
#include <algorithm>
#include <array>

#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "creatures/api/creature_services.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "items/apparitions/zev5131.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_state_ui.hpp"
#include "items/item_use.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"

namespace items {

namespace {

constexpr const char* kPocketDimension = "room2pd";
// Added to the height of the pocket dimension's object, so the player arrives above its origin.
constexpr float kPocketRise = 1.6f;
constexpr float kPocketBlackout = 0.5f;
constexpr const char* kBellApparition = "513-1";
constexpr engine::Vec3 kOutOfTheFacility{-99999, -1000, -99999};
// Places the pocket dimension must not be reached from: the gates, and the
// other dimension and the forest under either name the game gives them.
constexpr std::array<std::string_view, 5> kNoPocketFrom = {"dimension1499", "zev1499dimension", "gateA", "exit1",
                                                         "ZEV860"};

// The draw in cigarette() runs from 1 to 6 and indexes this list less one, so the list's length
// and that range must change together. The third and sixth replies are also tied to the cigarette
// being used up.
constexpr std::array<const char*, 6> kCigaretteReplies = {
    "I don't have anything to light it with. Umm, what about that... Nevermind",
    "You are unable to get lit.",
    "I quit that a long time ago.",
    "Even if I wanted one, I have nothing to light it with.",
    "Could really go for one now... Wish I had a lighter.",
    "Don't plan on starting, even at a time like this.",
};

// Both lookups give null when no such service exists, so each use below tests the result and skips
// just that part of the effect.
player::HealthService* health(engine::World& w) { return engine::findProvider<player::HealthService>(w); }
player::StaminaService* stamina(engine::World& w) { return engine::findProvider<player::StaminaService>(w); }

}  // namespace

void ItemUse::syringe() {
    consume();
    if (auto* s = stamina(world)) {
        s->setStaminaEffectTimer(20);
        s->setStaminaEffect(0.5f);
    }
    if (auto* h = health(world)) h->setHealTimer(30);
    message("You injected yourself with the syringe and feel a slight adrenaline rush.");
    close();
}

// All three values are drawn before the services are looked up, so the random sequence advances by
// the same number of draws whether or not they exist. The timers are whole numbers, 20 to 29 and
// 20 to 39, both ends included.
void ItemUse::fineSyringe() {
    consume();
    engine::Random& random = world.random();
    const int effectTimer = drawBetween(random, 20, 29);
    const float effect = random.range(0.5f, 0.8f);
    const int healTimer = drawBetween(random, 20, 39);
    if (auto* s = stamina(world)) {
        s->setStaminaEffectTimer(static_cast<float>(effectTimer));
        s->setStaminaEffect(effect);
    }
    if (auto* h = health(world)) h->setHealTimer(static_cast<float>(healTimer));
    message("You injected yourself with the syringe and feel an adrenaline rush.");
    close();
}

// One of three equally likely outcomes. The third has no effect beyond its message, and the
// syringe is used up in all of them.
void ItemUse::veryFineSyringe() {
    consume();
    switch (drawBetween(world.random(), 1, 3)) {
        case 1: {
            if (auto* s = stamina(world)) {
                s->setStaminaEffectTimer(30);
                s->setStaminaEffect(0.1f);
            }
            const int healTimer = drawBetween(world.random(), 40, 59);
            if (auto* h = health(world)) h->setHealTimer(static_cast<float>(healTimer));
            message("You injected yourself with the syringe and feel a huge adrenaline rush.");
            break;
        }
        case 2:
            if (auto* s = stamina(world)) s->SuperMan(true);
            message("You injected yourself with the syringe and feel a humongous adrenaline rush.");
            break;
        default: message("You injected yourself with the syringe and feel a pain in your stomach."); break;
    }
    close();
}

// Opens one of six pages at random. Wearing the ring stops the page from setting its state in the
// hub, but the page is still shown.
void ItemUse::diseaseBook() {
    grantAchievement(world, "1025");
    const int page = drawBetween(world.random(), 0, 5);
    ItemsStatus* status = worn();
    if (!(status && status->wearing714))
        if (world::RoomTemplates* h = hub(world)) {
            float& level = h->ZEV1025state[static_cast<std::size_t>(page)];
            // Starts the page's state at 1 but keeps a higher one: 0 becomes 1, 2.5 stays 2.5.
            level = std::max(1.0f, level);
        }
    if (status) status->OpenDocument("1025_" + std::to_string(page));
    // The inventory goes into the item-use state instead of closing, as it does for the other
    // documents.
    if (inventory) inventory->UseItem();
}

// Head items go through the use meter, which changes them when it has run; other kinds are toggled
// at once and the panel closes.
void ItemUse::wornItem() {
    ItemsStatus* status = worn();
    if (slot.s == 1) {
        // The effect is passed as a name that ends in the head value to wear. With item 4 in the
        // slot, a head value of 4 gives "ItemStateS0", which takes it off, and a head value of 2
        // gives "ItemStateS4", which swaps it in.
        if (ItemStateUi* ui = meter())
            ui->StartItem(status && slot.itInt == status->s1 ? std::string("ItemStateS0") : "ItemStateS" + std::to_string(slot.itInt),
                          ItemStateUi::kHeadStep);
        return;
    }
    if (status) status->ChangeItem(slot.s, slot.itInt);
    close();
}

// Five equally likely outcomes. The bleeding text is the starting value of the line, so the first
// case and the barred case of the last one leave it alone, while the others replace it.
void ItemUse::veryFineFirstAid() {
    player::HealthService* h = health(world);
    const char* line = "You started bleeding heavily.";
    switch (drawBetween(world.random(), 1, 5)) {
        case 1:
            if (h) h->setInjuries(3.5f);
            break;
        case 2:
            if (h) {
                h->setInjuries(0);
                h->setBloodloss(0);
            }
            line = "Your wounds are healing up rapidly.";
            break;
        case 3: {
            // Both amounts are drawn even without a health service. Each is subtracted and held at
            // zero: injuries of 1.2 less a draw of 2 give 0.
            const float u = world.random().range(0.5f, 3.5f);
            if (h) h->setInjuries(std::max(0.0f, h->getInjuries() - u));
            const float v = world.random().range(10.0f, 100.0f);
            if (h) h->setBloodloss(std::max(0.0f, h->getBloodloss() - v));
            line = "You feel much better.";
            break;
        }
        case 4:
            if (h) {
                h->setNoBlurChange(true);
                h->setBloodloss(0);
            }
            if (auto* blur = engine::findProvider<player::MotionBlurService>(world)) blur->setBlurAmount(0.8f);
            line = "You feel nauseated.";
            break;
        default: {
            world::RoomTemplates* rooms = hub(world);
            // Without a hub the name is empty, which matches no barred place, so the trip then
            // depends on the pocket dimension and the player being found.
            const std::string room = rooms ? rooms->roomName : std::string();
            engine::GameObject* pocket = world.find(kPocketDimension);
            engine::GameObject* player = playerObject(world);
            const bool barred = std::find(kNoPocketFrom.begin(), kNoPocketFrom.end(), room) != kNoPocketFrom.end();
            // Without a pocket dimension to go to, the kit makes the player bleed as in the barred places.
            if (barred || !pocket || !player) {
                if (h) h->setInjuries(2.5f);
                // Leaves the switch before the blackout and the move, so the bleeding text is
                // shown and the kit is still used up.
                break;
            }
            // The screen is blacked out before the player is moved, which hides the jump.
            if (auto* blink = engine::findProvider<player::BlinkService>(world)) blink->EnableBlackScreenForTime(kPocketBlackout);
            player->transform().setPosition(pocket->transform().position() + engine::Vec3{0, kPocketRise, 0});
            line = "For some inexplicable reason, you find yourself inside the pocket dimension.";
            break;
        }
    }
    message(line);
    consume();
}

// Any blood loss or injury is enough to start the meter, and the kit's effect is applied when the
// meter has run. With neither, or without a health service, the kit is kept and the panel closes.
void ItemUse::firstAid() {
    player::HealthService* h = health(world);
    if (h && (h->getBloodloss() != 0 || h->getInjuries() != 0)) {
        if (ItemStateUi* ui = meter()) ui->StartItem(slot);
        return;
    }
    message(kNotNeeded);
    close();
}

void ItemUse::cigarette() {
    const int r = drawBetween(world.random(), 1, 6);
    message(kCigaretteReplies[static_cast<std::size_t>(r - 1)]);
    if (r == 3 || r == 6) consume();
    close();
}

// Used up with or without the ring, but the ring holds back the sound, the blur and the
// achievement.
void ItemUse::joint() {
    consume();
    ItemsStatus* status = worn();
    if (status && status->wearing714) {
        message(kDudeNoEffect);
    } else {
        message("MAN DATS SUM GOOD ASS SHIT");
        grantAchievement(world, "420");
        if (const content::GameModSounds* sounds = activeSounds(world))
            playOnPlayer(world, content::LoadFiles::GetClip(sounds->Music, "420J"));
        if (auto* blur = engine::findProvider<player::MotionBlurService>(world)) {
            blur->setBlurAmount(0.6f);
            blur->setInPD(true);
        }
    }
    close();
}

// With the ring on this shows the same line as joint(); without it, the health change carries the
// death text along.
void ItemUse::laced() {
    ItemsStatus* status = worn();
    if (status && status->wearing714) {
        message(kDudeNoEffect);
    } else {
        message("UH WHERE... WHAT WAS I DOING AGAIN... MAN I NEED TO TAKE A NAP...");
        if (auto* h = health(world)) h->ChangeHealth(9999999, kLacedDeath);
    }
    close();
}

// Clears wounds, the states set by the disease book and the infection. Each part is skipped on its
// own when its service or the hub is absent.
void ItemUse::cureAll() {
    grantAchievement(world, "500");
    consume();
    if (auto* h = health(world)) {
        h->setInjuries(0);
        h->setBloodloss(0);
    }
    if (world::RoomTemplates* rooms = hub(world)) rooms->ZEV1025state.fill(0);
    // Only a stamina effect above 1 is reset. A lower one, such as the 0.5 a syringe sets, runs on
    // with its timer.
    if (auto* s = stamina(world); s && s->getStaminaEffect() > 1) {
        s->setStaminaEffect(1);
        s->setStaminaEffectTimer(1);
    }
    if (auto* infection = engine::findProvider<creatures::ZEV008Service>(world, true)) {  // its room is usually culled
        // The text is chosen before the infection is cleared; the other way round the test would
        // read 0 and the nausea line would never show.
        message(infection->getInfection() > 0 ? "You swallowed the pill. Your nausea is fading." : kPill);
        infection->setInfection(0);
    } else {
        message(kPill);
    }
    close();
}

void ItemUse::ring() {
    grantAchievement(world, "714");
    if (ItemsStatus* status = worn()) {
        // The flag is flipped first, so the branches below see the new state: a bare hand becomes
        // a worn ring with the low stamina limit, and a second use restores 19. takeOff714() in
        // ItemsStatus restores the same 19, so the two must be kept equal.
        status->wearing714 = !status->wearing714;
        auto* s = stamina(world);
        if (status->wearing714) {
            message("You put on the ring.");
            if (s) s->ChangeMaxStamina(ItemsStatus::kRingStamina);
        } else {
            message("You removed the ring.");
            if (s) s->ChangeMaxStamina(19);
        }
    }
    close();
}

// A toggle that leaves the locket's counted time alone, so closing it does not start the count
// again.
void ItemUse::locket() {
    grantAchievement(world, "427");
    if (ItemsStatus* status = worn()) {
        status->using427 = !status->using427;
        message(status->using427 ? "You opened the locket." : "You closed the locket.");
    }
    close();
}

void ItemUse::bell() {
    grantAchievement(world, "513");
    if (const content::GameModSounds* sounds = activeSounds(world))
        playOnPlayer(world, content::LoadFiles::GetClip(sounds->ZEV513Bell, "Bell1"));
    // At most one apparition is made: the bell can be rung again, but while one exists only the
    // sound plays. A new one starts far outside the facility, away from the player.
    if (!world.findObjectOfType<ZEV5131>(true))
        if (auto* catalogue = world.findObjectOfType<content::ResourcesManager>())
            if (engine::TemplatePtr apparition = catalogue->GetObject(kBellApparition))
                world.instantiate(apparition, kOutOfTheFacility, engine::Quat::identity());
    close();
}

}  // namespace items
