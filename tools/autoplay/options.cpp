/*
 * Reads the command line into Options, from left to right, and stops at the first argument it
 * can't use with a message in error. The seed and the ending must be given; the others keep their
 * defaults. An option given twice takes its last value.
 */
#include "options.hpp"

#include <limits>

#include "engine/platform/text.hpp"

namespace autoplay {

// The default frame limit is written out here as text, so it has to be changed by hand together
// with the real one. 180000 frames of 0.02 s are an hour of game time.
const char* const kUsage =
    "usage: autoplay --seed N --ending {gate-a,gate-a-recontained,gate-b-warhead,gate-b-no-warhead}\n"
    "                [--intro] [--data-dir D] [--max-frames F]\n"
    "  plays a new game of map seed N (1 or more) through the menu, the keys and the mouse\n"
    "  to the asked ending, one trace line per step; exits 0 only when that ending was reached\n"
    "  --intro          with \"Play the intro\" on\n"
    "  --data-dir D     saves and settings in D (default: a fresh folder, removed afterwards)\n"
    "  --max-frames F   give up after F frames of 0.02 s (default 180000)\n";

namespace {

// Both bounds are allowed values. A null value means that the option was the last argument. For a
// seed of 0 the message reads "--seed takes a whole number from 1 to 2147483647, not '0'".
std::optional<long long> number(const std::string& option, const std::string* value, long long lo, long long hi,
                                std::string* error) {
    if (!value) {
        *error = option + " needs a number";
        return std::nullopt;
    }
    const auto n = engine::text::parseInt(*value);
    if (!n || *n < lo || *n > hi) {
        *error = option + " takes a whole number from " + engine::text::formatInt(lo) + " to " +
                 engine::text::formatInt(hi) + ", not '" + *value + "'";
        return std::nullopt;
    }
    return n;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
    Options out;
    bool seeded = false, aimed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // The next argument is taken as it stands, even if it looks like an option: "--seed
        // --intro" fails as a bad number.
        const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (option == "--intro") {
            out.intro = true;
            // Takes no value, so it must skip the extra step at the loop's end, which would
            // swallow the next argument.
            continue;
        }
        if (option == "--seed") {
            // The upper bound is the largest int, so the cast below can't change the number.
            const auto n = number(option, value, 1, std::numeric_limits<int>::max(), error);
            if (!n) return std::nullopt;
            out.seed = static_cast<int>(*n);
            seeded = true;
        } else if (option == "--max-frames") {
            const auto n = number(option, value, 1, std::numeric_limits<long long>::max(), error);
            if (!n) return std::nullopt;
            out.maxFrames = *n;
        } else if (option == "--ending") {
            const auto ending = value ? endingNamed(*value) : std::nullopt;
            if (!ending) {
                *error = "--ending takes gate-a, gate-a-recontained, gate-b-warhead or gate-b-no-warhead";
                return std::nullopt;
            }
            out.ending = *ending;
            aimed = true;
        } else if (option == "--data-dir") {
            if (!value || value->empty()) {
                *error = "--data-dir needs a folder";
                return std::nullopt;
            }
            out.dataFolder = *value;
        } else {
            *error = "unknown option '" + option + "'";
            return std::nullopt;
        }
        ++i;
    }
    // With both missing, the seed is the one asked for.
    if (!seeded || !aimed) {
        *error = seeded ? "--ending is needed" : "--seed is needed";
        return std::nullopt;
    }
    return out;
}

}  // namespace autoplay
