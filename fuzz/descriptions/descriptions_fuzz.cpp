// libFuzzer target for the built-in content descriptions: the first byte picks
// the reader (styles, rooms, doors, player, animations, creatures), the rest is its file. Every text is
// read or refused with the place of its first fault.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "builtin/animations/animation_description.hpp"
#include "builtin/creatures/creature_description.hpp"
#include "builtin/doors/door_description.hpp"
#include "builtin/player/player_description.hpp"
#include "builtin/rooms/room_description.hpp"

namespace {

template <class Parsed>
void expectReadOrSaidWhy(const Parsed& parsed, const std::string& error) {
    if (!parsed && error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    switch (data[0] % 6) {
        case 0: expectReadOrSaidWhy(builtin::parseRoomStyles(text, &error), error); break;
        case 1: {
            // The shipped styles, so rooms that name them read on past their style.
            static const builtin::RoomStyles styles = [] {
                std::ifstream in(FACILITY_ASSETS_DIR "/styles.json");
                std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                auto read = builtin::parseRoomStyles(json, nullptr);
                if (!read) std::abort();
                return *read;
            }();
            expectReadOrSaidWhy(builtin::parseRoomFile(text, styles, &error), error);
            break;
        }
        case 2: expectReadOrSaidWhy(builtin::parseDoorFile(text, &error), error); break;
        case 3: expectReadOrSaidWhy(builtin::parsePlayerFile(text, &error), error); break;
        case 4: expectReadOrSaidWhy(builtin::parseAnimationFile(text, &error), error); break;
        default: expectReadOrSaidWhy(builtin::parseCreatureFile(text, &error), error); break;
    }
    return 0;
}
