/*
 * Turns the argument list into an Options value in one pass from left to right, stopping at the
 * first argument it can't take. Options with a value fetch it through valueOf, which moves the
 * loop's own index on, and numbers then go through wholeNumber for their range. The helpers write
 * the reason themselves, so the loop only has to return none. The error pointer may be null
 * throughout, and an option given twice keeps its last value.
 */
#include "app/start/command_line.hpp"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/platform/text.hpp"

namespace app {

const char* const kUsage =
    "usage: facility [--headless] [--frames N] [--seed N] [--data-dir PATH] [--help]\n"
    "  --headless       run without a window, audio or input, in fixed steps of 0.02 s\n"
    "  --frames N       stop after N frames (headless runs stop after 600 without it)\n"
    "  --seed N         start a new game with map seed N at once (headless runs also tap\n"
    "                   through the loading screen); below 1 draws a seed, as the menu does\n"
    "  --data-dir PATH  keep saves, mods, rooms and settings in PATH\n"
    "  --help           print this and stop\n";

namespace {

// The value after an option; none, with the reason, when the option is last.
const std::string* valueOf(const std::vector<std::string>& args, std::size_t& i, const char* what,
                           std::string* error) {
    // Moving the caller's index on keeps the loop from reading the value as an option. The next
    // argument is taken whatever it looks like: "--data-dir --help" names a folder "--help".
    if (i + 1 < args.size()) return &args[++i];
    if (error) *error = args[i] + " needs " + what;
    return nullptr;
}

// Digits with an optional sign: a whole number, even one too long to read.
bool looksWhole(std::string_view text) {
    // One sign at most is dropped, and digits must follow: "+5" passes, "-" and "--5" don't.
    text = engine::text::trim(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<long long> wholeNumber(const std::string& option, const std::string& value, long long lo, long long hi,
                                     const char* range, std::string* error) {
    const auto number = engine::text::parseInt(value);
    // Past this check a missing number still means digits, so the trimmed text below has a first
    // character to look at.
    if (!number && !looksWhole(value)) {
        if (error) *error = option + " takes a whole number, not '" + value + "'";
        return std::nullopt;
    }
    // A number too long to read is whole all the same: its sign says which end it is past.
    const bool tooSmall = number ? *number < lo : engine::text::trim(value).front() == '-';
    if (!number || *number < lo || *number > hi) {
        if (error) *error = option + " " + value + (tooSmall ? " is too small: it takes " : " is too large: it takes ") + range;
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    Options out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            // The loop goes on after this, so a wrong argument later in the line still fails the
            // whole of it.
            out.help = true;
        } else if (option == "--headless") {
            out.headless = true;
        } else if (option == "--frames") {
            const std::string* value = valueOf(args, i, "a number of frames", error);
            if (!value) return std::nullopt;
            // Starting the range at 0 keeps the -1 that means "no limit" from being typed in:
            // "--frames -1" is refused as too small.
            const auto frames = wholeNumber(option, *value, 0, std::numeric_limits<long long>::max(),
                                           "0 to 9223372036854775807", error);
            if (!frames) return std::nullopt;
            out.frames = *frames;
        } else if (option == "--seed") {
            // A map seed is a 32-bit number, as the menu's seed field takes it.
            const std::string* value = valueOf(args, i, "a map seed", error);
            if (!value) return std::nullopt;
            const auto seed = wholeNumber(option, *value, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(), "-2147483648 to 2147483647", error);
            if (!seed) return std::nullopt;
            // The range check above was made on the long long, so this cast can't change the
            // value.
            out.seed = static_cast<int>(*seed);
        } else if (option == "--data-dir") {
            const std::string* value = valueOf(args, i, "a folder", error);
            if (!value) return std::nullopt;
            // An empty argument counts as a value for valueOf, so it has to be refused here.
            if (value->empty()) {
                if (error) *error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
            out.dataFolder = *value;
        } else {
            if (error) *error = "unknown option '" + option + "'";
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace app
