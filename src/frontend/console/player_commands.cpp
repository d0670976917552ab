// The console's commands on the player's condition, and "stopsound".
#include "engine/audio/scene_audio.hpp"
#include "engine/core/world.hpp"
#include "frontend/console/console_args.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_words.hpp"
#include "player/api/player_services.hpp"

namespace frontend::console {

namespace {

constexpr float kLethal = 9999999;
constexpr const char* kHealth = "The player's health";
constexpr const char* kStamina = "The player's stamina";

// No word toggles; a switch word sets; any other word leaves the flag alone and says nothing.
void runSwitch(const ConsoleCall& call, bool now, const auto& set, const char* word) {
    // With no argument the result is the opposite of `now`, so a flag that is on gives false.
    // Otherwise the first word alone decides, and later words are ignored.
    std::optional<bool> wanted = call.args.empty() ? std::optional<bool>(!now) : switchWord(call.args.front());
    if (!wanted) return;
    set(*wanted);
    // Reports the value just requested, such as "GODMODE ON.", without reading it back from the
    // service.
    call.console.AppendLogLine(std::string(word) + (*wanted ? " ON." : " OFF."));
}

// The lambda holds the service by reference, which is fine because runSwitch calls it before
// returning and doesn't keep it.
void runGodmode(const ConsoleCall& call) {
    auto& health = required<player::HealthService>(call, kHealth);
    runSwitch(call, health.getGodmode(), [&](bool on) { health.setGodmode(on); }, "GODMODE");
}

void runInfiniteStamina(const ConsoleCall& call) {
    auto& stamina = required<player::StaminaService>(call, kStamina);
    runSwitch(call, stamina.getInfinityStamina(), [&](bool on) { stamina.setInfinityStamina(on); }, "INFINITESTAMINA");
}

// Injuries and blood loss are separate values, so each needs its own reset; god mode is left as it
// is.
void runHeal(const ConsoleCall& call) {
    auto& health = required<player::HealthService>(call, kHealth);
    health.setInjuries(0);
    health.setBloodloss(0);
}

// God mode stays off afterwards: nothing here restores it.
void runKill(const ConsoleCall& call) {
    auto& health = required<player::HealthService>(call, kHealth);
    // God mode would swallow the blow.
    health.setGodmode(false);
    health.ChangeHealth(kLethal, kKillText);
}

void runInjure(const ConsoleCall& call) {
    // The number is read and checked before the setter runs, so a refusal leaves the wounds
    // unchanged. "injure -1" is refused, while "injure 0" passes and sets injuries to none without
    // resetting blood loss.
    const float injuries = numberArgument(call);
    // Wounds heal down to none and no further; a negative wound would heal the player by bleeding.
    if (injuries < 0) refuse("Injuries can't be below 0.");
    required<player::HealthService>(call, kHealth).setInjuries(injuries);
}

}  // namespace

// The name must be lower case, because the interpreter lowers the typed word before looking it up;
// "GodMode" then finds this entry.
ConsoleWord godmode() {
    return {"godmode", runGodmode,
            "If 'string' is equal to 'on', '1', or 'true', turns godmode on. If 'string' is equal to 'off', '0', or "
            "'false', turns godmode off. If 'string' equals anything else, toggles godmode. Godmode prevents the "
            "player from dying, however, it will not prevent ZEV-106 from catching the player."};
}

ConsoleWord infinitestamina() {
    return {"infinitestamina", runInfiniteStamina,
            "If 'string' is equal to 'on', '1', or 'true', turns infinitestamina on. If 'string' is equal to 'off', "
            "'0', or 'false', turns infinitestamina off. If 'string' equals anything else, toggles infinitestamina."};
}

// Needs only the world, so it looks up no player service, and it ignores its arguments.
ConsoleWord stopsound() {
    return {"stopsound", [](const ConsoleCall& call) { engine::stopAllSources(call.world); },
            "Stops all currently playing sounds."};
}

ConsoleWord heal() {
    return {"heal", runHeal,
            "Removes all injuries and blood loss from the player. Does not have an effect on a ZEV-008 based "
            "infection."};
}

ConsoleWord kill() { return {"kill", runKill, "Kills the player."}; }

ConsoleWord injure() { return {"injure", runInjure, "Sets the player's injury level."}; }

}  // namespace frontend::console
