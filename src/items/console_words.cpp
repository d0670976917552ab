/*
 * Supplies the console commands that spawn an item at the player and remove the items lying about.
 * consoleWord hands out a command's name, function and help text, and the console calls the
 * function later. spawnitem accepts only names in the console state's items_list, so listItems has
 * to run before it can find the catalogue's items.
 */
#include "items/console_words.hpp"

#include <stdexcept>
#include <string>

#include "content/lookup/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "frontend/console/console_args.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_state.hpp"
#include "items/item_script.hpp"
#include "items/item_world.hpp"

namespace items {

namespace {

using frontend::ConsoleCall;
namespace console = frontend::console;

void runSpawnItem(const ConsoleCall& call) {
    // Lower-cased because listItems stores its names that way; "Key1" and "key1" therefore match
    // the same entry.
    const std::string name = engine::text::toLowerAscii(console::firstArgument(call, "a name"));
    if (!console::listed(console::consoleState(call).items_list, name)) {
        call.console.AppendLogLine("Item not found. Use command 'itemlist'.");
        return;
    }
    const engine::Vec3 at = console::player(call).transform().position();
    const engine::TemplatePtr templ = itemTemplatePtr(call.world, name);
    // Nothing below tests the template again, so refuse must not return here.
    if (!templ) console::refuse("The catalogue has no item " + name + ".");
    engine::GameObject& item = call.world.instantiate(templ, at, engine::Quat::identity());
    // The component is used unchecked because listItems adds only templates that have an
    // ItemScript.
    call.console.AppendLogLine(item.getComponent<ItemScript>()->itemText + " spawned.");
    // It falls from where the player stands without pushing the player away.
    releaseIntoWorld(item);
}

void runRemoveItems(const ConsoleCall& call) {
    // Inventory slots hold names, not ItemScript objects, so their contents stay.
    for (ItemScript* item : call.world.findObjectsOfType<ItemScript>()) call.world.destroy(item->gameObject());
}

}  // namespace

frontend::ConsoleWord consoleWord(std::string_view name) {
    if (name == "spawnitem") return {"spawnitem", runSpawnItem, "Spawns a new item at the player's coordinates."};
    if (name == "remitems") return {"remitems", runRemoveItems, ""};
    throw std::logic_error("No item word for the console command '" + std::string(name) + "'");
}

// Names are appended without clearing the list, so a second call would enter each one twice.
void listItems(engine::World& world) {
    auto* state = world.findObjectOfType<frontend::ConsoleState>(true);
    auto* catalogue = world.findObjectOfType<content::ResourcesManager>(true);
    if (!state || !catalogue) return;
    for (const engine::TemplatePtr& t : catalogue->Objects)
        if (t && world.prototypeOf(t).getComponent<ItemScript>()) state->items_list.push_back(engine::text::toLowerAscii(t->name));
}

}  // namespace items
