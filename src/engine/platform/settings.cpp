/*
 * Keeps settings by key in memory and mirrors them in one JSON file. The constructor loads the
 * file; the getters then read only the map, while set, remove and clear change it and rewrite the
 * whole file through save. Loading and saving share a flag: a store that could not be read is
 * marked, and the next save moves it aside before writing.
 */
#include "engine/platform/settings.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

std::unique_ptr<Settings>& globalStore() {
    static std::unique_ptr<Settings> store;
    return store;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { load(); }

// The store is built, and its file read, on the first call. resetGlobal destroys the current
// object, so a reference kept from an earlier call dangles afterwards.
Settings& Settings::global() {
    auto& store = globalStore();
    if (!store) store = std::make_unique<Settings>(DataFolder::path() / "settings.json");
    return *store;
}

void Settings::resetGlobal(std::filesystem::path file) { globalStore() = std::make_unique<Settings>(std::move(file)); }

void Settings::load() {
    values_.clear();
    unreadable_ = false;
    // A missing file is an ordinary empty store, so nothing is marked for keeping aside.
    if (!files::fileExists(file_)) return;
    auto read = files::readFile(file_, kMaxStoreBytes);
    if (!read.bytes) {
        logError("Settings store unreadable, starting empty: " + read.error);
        unreadable_ = true;
        return;
    }
    auto doc = parseUntrustedJson(*read.bytes);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("Settings store " + file_.string() + " is damaged, starting empty");
        unreadable_ = true;
        return;
    }
    // Numbers outside their kind's range are left out, so a read of them gives the default.
    for (auto& [key, value] : doc.items()) {
        // Tested first because is_number_integer is also true for unsigned values:
        // 18446744073709551615 read as int64 would become -1 and pass the range check. Here
        // 3000000000 exceeds 2147483647 and is left out.
        if (value.is_number_unsigned()) {
            auto v = value.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) values_[key] = static_cast<int>(v);
        } else if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                values_[key] = static_cast<int>(v);
        } else if (value.is_number_float()) {
            auto v = value.get<double>();
            if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) values_[key] = static_cast<float>(v);
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

bool Settings::keepUnreadableAside() {
    if (!unreadable_) return true;
    // The first write would replace what the player may still want back: one earlier
    // store is kept, as the newest one the game could not read.
    std::filesystem::path aside = file_;
    aside += ".unreadable";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    // A file that has vanished leaves nothing to keep, so the save goes on. Any other failure
    // stops it with the flag still set, so the next save tries the rename again.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        logError("Settings not saved: the unreadable store " + file_.string() + " could not be kept aside as " +
                 aside.string() + ": " + ec.message());
        return false;
    }
    if (!ec) logInfo("Settings store " + file_.string() + " could not be read; kept it as " + aside.string());
    unreadable_ = false;
    return true;
}

// The text is built and measured before the file on disk is touched, so a store that cannot be
// serialised or is too large leaves an unreadable one where it was.
bool Settings::save() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& entry : values_) std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
    std::string text;
    try {
        text = doc.dump(1);
    } catch (const nlohmann::json::exception&) {
        logError("Settings not saved: a key or a text is not valid UTF-8");
        return false;
    }
    // load reads with the same cap, so a larger file would be written now and rejected at the next
    // start.
    if (text.size() > kMaxStoreBytes) {
        logError("Settings not saved: the store would take " + std::to_string(text.size()) +
                 " bytes, more than the " + std::to_string(kMaxStoreBytes) + " it is read back at");
        return false;
    }
    if (!keepUnreadableAside()) return false;
    std::string error;
    if (!files::writeFileAtomic(file_, text, &error)) {
        logError("Settings not saved: " + error);
        return false;
    }
    return true;
}

bool Settings::set(const std::string& key, Value value) {
    auto it = values_.find(key);
    // Stays empty for a new key, which tells the undo below to erase the entry rather than restore
    // a value.
    std::optional<Value> before;
    if (it != values_.end()) before = std::move(it->second);
    values_[key] = std::move(value);
    if (save()) return true;
    // A refused change leaves the store as the file holds it.
    if (before)
        values_[key] = std::move(*before);
    else
        values_.erase(key);
    return false;
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

// An int is not converted: a hand-edited 2 loads as an int and gives the fallback, while 2.0 loads
// as a float.
float Settings::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

// With a fallback of 15, a stored 0 or -5 gives 15, as does a missing key or a text. The fallback
// itself is not checked.
int Settings::getPositiveInt(const std::string& key, int fallback) const {
    int v = getInt(key, fallback);
    return v > 0 ? v : fallback;
}

bool Settings::setInt(const std::string& key, int value) { return set(key, value); }

bool Settings::setFloat(const std::string& key, float value) {
    // JSON has no such number: it would be written as null and read back as nothing.
    if (!std::isfinite(value)) {
        logError("Settings: '" + key + "' not saved: " + std::to_string(value) + " is not a number the store can hold");
        return false;
    }
    return set(key, value);
}

bool Settings::setString(const std::string& key, std::string value) { return set(key, std::move(value)); }

// Removing an absent key writes nothing.
void Settings::remove(const std::string& key) {
    if (values_.erase(key)) save();
}

// Saves even when the map was already empty, so an unreadable store is still moved aside and
// replaced by an empty object.
void Settings::clear() {
    values_.clear();
    save();
}

}  // namespace engine
