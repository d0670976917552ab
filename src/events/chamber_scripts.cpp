/*
 * Registers one script per chamber in the given table, each made by that chamber's own script
 * function during the call. A new chamber needs its include and a line here, under exactly the
 * name its room description uses, since the string is the key.
 */
#include "events/chamber_scripts.hpp"

#include "events/room012.hpp"
#include "events/room035.hpp"
#include "events/room049.hpp"
#include "events/room205.hpp"
#include "events/room2servers.hpp"
#include "events/room1123.hpp"
#include "events/room2sl.hpp"
#include "events/room2storage.hpp"
#include "events/room3storage.hpp"
#include "events/testroom.hpp"

namespace events {

void addChamberScripts(EventScripts& scripts) {
    scripts.add("room2sl", room2sl::script());
    scripts.add("room1123", room1123::script());
    scripts.add("room012", room012::script());
    scripts.add("room035", room035::script());
    scripts.add("room049", room049::script());
    scripts.add("room2servers", room2servers::script());
    scripts.add("room205", room205::script());
    scripts.add("room3storage", room3storage::script());
    scripts.add("testroom", testroom::script());
    scripts.add("room2storage", room2storage::script());
}

}  // namespace events
