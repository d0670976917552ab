/*
 * Converts key names to key codes and back from constant tables. Both directions look first in the
 * list of single names, then in the runs of consecutive codes, and last work out the F-keys by
 * arithmetic. Since they read the same tables, a row added there serves both.
 */
#include "engine/input/key_code.hpp"

#include <array>
#include <string>

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

// Keys whose names are not made from a letter, a digit or an F-number.
constexpr std::array kNamedKeys{
    NamedKey{"None", KeyCode::None},
    NamedKey{"Backspace", KeyCode::Backspace},
    NamedKey{"Tab", KeyCode::Tab},
    NamedKey{"Return", KeyCode::Return},
    NamedKey{"Pause", KeyCode::Pause},
    NamedKey{"Escape", KeyCode::Escape},
    NamedKey{"Space", KeyCode::Space},
    NamedKey{"Quote", KeyCode::Quote},
    NamedKey{"Comma", KeyCode::Comma},
    NamedKey{"Minus", KeyCode::Minus},
    NamedKey{"Period", KeyCode::Period},
    NamedKey{"Slash", KeyCode::Slash},
    NamedKey{"Semicolon", KeyCode::Semicolon},
    NamedKey{"Equals", KeyCode::Equals},
    NamedKey{"LeftBracket", KeyCode::LeftBracket},
    NamedKey{"Backslash", KeyCode::Backslash},
    NamedKey{"RightBracket", KeyCode::RightBracket},
    NamedKey{"BackQuote", KeyCode::BackQuote},
    NamedKey{"Delete", KeyCode::Delete},
    NamedKey{"KeypadPeriod", KeyCode::KeypadPeriod},
    NamedKey{"KeypadDivide", KeyCode::KeypadDivide},
    NamedKey{"KeypadMultiply", KeyCode::KeypadMultiply},
    NamedKey{"KeypadMinus", KeyCode::KeypadMinus},
    NamedKey{"KeypadPlus", KeyCode::KeypadPlus},
    NamedKey{"KeypadEnter", KeyCode::KeypadEnter},
    NamedKey{"UpArrow", KeyCode::UpArrow},
    NamedKey{"DownArrow", KeyCode::DownArrow},
    NamedKey{"RightArrow", KeyCode::RightArrow},
    NamedKey{"LeftArrow", KeyCode::LeftArrow},
    NamedKey{"Insert", KeyCode::Insert},
    NamedKey{"Home", KeyCode::Home},
    NamedKey{"End", KeyCode::End},
    NamedKey{"PageUp", KeyCode::PageUp},
    NamedKey{"PageDown", KeyCode::PageDown},
    NamedKey{"CapsLock", KeyCode::CapsLock},
    NamedKey{"RightShift", KeyCode::RightShift},
    NamedKey{"LeftShift", KeyCode::LeftShift},
    NamedKey{"RightControl", KeyCode::RightControl},
    NamedKey{"LeftControl", KeyCode::LeftControl},
    NamedKey{"RightAlt", KeyCode::RightAlt},
    NamedKey{"LeftAlt", KeyCode::LeftAlt},
};

// Names of the keys that come in runs: letters, digits, keypad digits, F-keys, mouse buttons.
struct KeyRun {
    std::string_view prefix;
    KeyCode first;
    // The codes first to first + count - 1 must be consecutive, and each must be reachable with
    // one suffix character, so a run of digits can hold at most 10 keys.
    int count;
    char firstSuffix;
};
constexpr std::array kKeyRuns{
    KeyRun{"", KeyCode::A, 26, 'A'},
    KeyRun{"Alpha", KeyCode::Alpha0, 10, '0'},
    KeyRun{"Keypad", KeyCode::Keypad0, 10, '0'},
    KeyRun{"Mouse", KeyCode::Mouse0, kMouseButtons, '0'},
};

}  // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    // Names match exactly, case included. "None" succeeds here with KeyCode::None, which is not
    // the same as the empty result for an unknown name.
    for (const auto& k : kNamedKeys)
        if (k.name == name) return k.key;
    for (const auto& run : kKeyRuns)
        if (name.size() == run.prefix.size() + 1 && name.substr(0, run.prefix.size()) == run.prefix) {
            // The last character picks the key: "Alpha3" gives '3' - '0' = 3, hence code 48 + 3 =
            // 51. One letter matches the empty prefix, so "F" is the letter key, while "a" gives
            // offset 32 and is out of range.
            int offset = name.back() - run.firstSuffix;
            if (offset >= 0 && offset < run.count) return static_cast<KeyCode>(static_cast<int>(run.first) + offset);
        }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // "F3" becomes 282 + 3 - 1 = 284; "F0" and "F13" fall through to the empty result.
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    return std::nullopt;
}

std::string keyCodeName(KeyCode key) {
    for (const auto& k : kNamedKeys)
        if (k.key == key) return std::string(k.name);
    int code = static_cast<int>(key);
    for (const auto& run : kKeyRuns) {
        // Negative for codes below the run, so both bounds are tested. Code 100 lies 3 past A and
        // yields "D".
        int offset = code - static_cast<int>(run.first);
        if (offset >= 0 && offset < run.count) {
            std::string name(run.prefix);
            name += static_cast<char>(run.firstSuffix + offset);
            return name;
        }
    }
    int f = code - static_cast<int>(KeyCode::F1);
    if (f >= 0 && f < 12) {
        std::string name(1, 'F');
        name += std::to_string(f + 1);
        return name;
    }
    // Reached by codes in the gaps, such as 300. keyCodeFromName does not turn this text back into
    // a key.
    return "Unknown";
}

}  // namespace engine
