/*
 * Reads the system clock and splits it into calendar fields, in local time or UTC, through one
 * shared conversion.
 */
#include "frontend/loading/device_clock.hpp"

#include <chrono>
#include <ctime>

namespace frontend {

namespace {

CalendarTime fromTm(const std::tm& t) {
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::time_t now() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

}  // namespace

DeviceClock DeviceClock::system() {
    return {
        [] {
            std::tm t{};
            const std::time_t s = now();
            localtime_r(&s, &t);
            return fromTm(t);
        },
        [] {
            std::tm t{};
            const std::time_t s = now();
            gmtime_r(&s, &t);
            return fromTm(t);
        },
    };
}

}  // namespace frontend
