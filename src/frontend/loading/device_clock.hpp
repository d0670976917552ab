#pragma once
// The device's calendar and clock, read only by what shows them to the player
// (never by game logic), and replaceable so that tests can fix the date.
#include <functional>

namespace frontend {

struct CalendarTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;  // 0..60
};

struct DeviceClock {
    std::function<CalendarTime()> localNow;
    std::function<CalendarTime()> utcNow;

    // The machine's own clock.
    static DeviceClock system();
};

}  // namespace frontend
