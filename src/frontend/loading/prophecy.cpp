/*
 * Picks one line of text at random: a date, a time of day or an entry of a fixed table. The upper
 * bound of range is exclusive, so the first draw is one in four and the second one in two. That
 * gives the date and the time 1/8 each and the table 3/4.
 */
#include "frontend/loading/prophecy.hpp"

#include <array>
#include <cstdio>

namespace frontend {

namespace {

// Rows 1 to 13 of the table; rows 8 and 9 are the same line, which doubles its chance.
constexpr std::array<const char*, 13> kLines{
    "A very fine radio might prove to be useful.",
    "ThIS PLaCE WiLL BUrN",
    "You cannot control it.",
    "eof9nsd3jue4iwe1fgj",
    "YOU NEED TO TRUST IT",
    "Look my friend in the eye when you address him, isn't that the way of the gentleman?",
    "???____??_???__????n?",
    "Halvek has been expecting you.",
    "Halvek has been expecting you.",
    "???????????",
    "Make her a member of the midnight crew.",
    "oncluded that coming here was a mistake. We have to turn back.",
    "This alloy contains the essence of my life.",
};

std::string twoDigits(int v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}

}  // namespace

std::string chooseProphecy(engine::Random& random, const DeviceClock& clock) {
    if (random.range(1, 5) == 1) {
        if (random.range(1, 3) == 1) {
            const CalendarTime d = clock.localNow();
            char year[16];
            std::snprintf(year, sizeof year, "%04d", d.year);
            return "It will happen on " + std::string(year) + " " + twoDigits(d.month) + " " + twoDigits(d.day) + ".";
        }
        // The time is UTC while the date above is local; hour 7 and minute 5 give "07:05".
        const CalendarTime t = clock.utcNow();
        return twoDigits(t.hour) + ":" + twoDigits(t.minute);
    }
    // The draw is 1 to 13, and less one it is an index from 0 to 12. The bound of 14 must change
    // with the table's length.
    return kLines[static_cast<std::size_t>(random.range(1, 14) - 1)];
}

}  // namespace frontend
