#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The stored key-value settings. Each key holds one int, float or string; a
// read of another kind gives the default, as the game's code expects, and so
// does a stored number out of the kind's range. Every change is written at once
// (temporary file, then rename), so a crash loses nothing. A damaged store is
// reported in the log and treated as empty; the first change keeps that file
// aside as "<its name>.unreadable" (one generation). A change the store could not be
// read back with (past the size the reader accepts, a float that is no number)
// is refused: it is logged, and both the file and the value keep what they held.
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
    // An int above zero, else the fallback: for limits, where zero or less means "not set".
    int getPositiveInt(const std::string& key, int fallback) const;

    // False when the change was refused (see above) or could not be written.
    bool setInt(const std::string& key, int value);
    bool setFloat(const std::string& key, float value);
    bool setString(const std::string& key, std::string value);
    void remove(const std::string& key);
    void clear();

    const std::filesystem::path& file() const { return file_; }

    // The largest store the reader accepts.
    static constexpr std::size_t kMaxStoreBytes = 4u << 20;

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    bool save();
    // Moves a store that could not be read to "<file>.unreadable" before it is first written over.
    bool keepUnreadableAside();
    bool set(const std::string& key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool unreadable_ = false;  // the file holds a store the reader refused
};

}  // namespace engine
