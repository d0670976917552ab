#include "engine/platform/settings.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

constexpr std::size_t kMaxStoreBytes = 4u << 20;

std::unique_ptr<Settings>& globalStore() {
    static std::unique_ptr<Settings> store;
    return store;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { load(); }

Settings& Settings::global() {
    auto& store = globalStore();
    if (!store) store = std::make_unique<Settings>(DataFolder::path() / "settings.json");
    return *store;
}

void Settings::resetGlobal(std::filesystem::path file) { globalStore() = std::make_unique<Settings>(std::move(file)); }

void Settings::load() {
    values_.clear();
    if (!files::fileExists(file_)) return;
    auto read = files::readFile(file_, kMaxStoreBytes);
    if (!read.bytes) {
        logError("Settings store unreadable, starting empty: " + read.error);
        return;
    }
    auto doc = nlohmann::json::parse(*read.bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("Settings store " + file_.string() + " is damaged, starting empty");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            auto v = value.get<long long>();
            if (v >= INT32_MIN && v <= INT32_MAX) values_[key] = static_cast<int>(v);
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

void Settings::save() const {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values_) std::visit([&](const auto& v) { doc[key] = v; }, value);
    std::string error;
    if (!files::writeFileAtomic(file_, doc.dump(1), &error)) logError("Settings not saved: " + error);
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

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

void Settings::setInt(const std::string& key, int value) {
    values_[key] = value;
    save();
}

void Settings::setFloat(const std::string& key, float value) {
    values_[key] = value;
    save();
}

void Settings::setString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    save();
}

void Settings::remove(const std::string& key) {
    if (values_.erase(key)) save();
}

void Settings::clear() {
    values_.clear();
    save();
}

}  // namespace engine
