#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The stored key-value settings. Each key holds one int, float or string; a
// read of another kind gives the default, as the game's code expects. Every
// change is written at once (temporary file, then rename), so a crash loses
// nothing. A damaged store is reported in the log and treated as empty.
class Settings {
public:
    explicit Settings(std::filesystem::path file);

    // The store of the running game: "settings.json" in the data folder.
    static Settings& global();
    // Points global() at another file (tests, --data-dir).
    static void resetGlobal(std::filesystem::path file);

    bool has(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);
    void remove(const std::string& key);
    void clear();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    void save() const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
