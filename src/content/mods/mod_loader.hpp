#pragma once
#include <map>
#include <string>

#include "engine/core/background_work.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/platform/http.hpp"

namespace engine {
class GameObject;
}

namespace content {

class LoadFiles;

// What the content owner of the mod start scene does when it starts: it makes
// sure the chosen mod's "Mod.json", "sfx" and "gfx" are in the mod's folder,
// downloading what is missing from the repository with the two progress bars,
// and then has the owner read the mod. Sits beside LoadFiles on its object.
//
// A download goes to a temporary file and takes its place only when complete
// and readable, so a broken transfer never makes a mod look installed. A
// descriptor on disk must read as one too, or it is fetched again. A file
// that arrives unreadable is fetched again a few times at most; when the load
// cannot go on, the loading text says so and `backControl` stays.
class ModLoader : public engine::Component {
public:
    static constexpr int kMaxDownloadsPerFile = 3;

    // Set on the scene object: the control that takes the player back, shown
    // while a download runs and once the load has stopped; its action calls GoBack.
    engine::Handle<engine::GameObject> backControl;

    // Why the load stopped, as the loading text shows it; empty while it goes on.
    const std::string& failure() const { return failure_; }

    void start() override;
    void onDestroy() override;
    void describeMethods(engine::MethodTable& m) const override;

    engine::Routine LoadModAfterDelay();
    // Reads the installed mod, or downloads its descriptor first.
    void CheckModDescriptor();
    // Downloads the owner's DomainPath + name into the mod's folder, with progress.
    void DownloadModFile(std::string name);
    // Downloads an address into the mod's folder as `name`, without progress.
    void DownloadModFileFromUrl(std::string address, std::string name);
    void OnDownloadProgress(int percentage);
    void OnDownloadCompleted(const engine::HttpRequest& report);
    // Leaves a stopped load for the built-in content: the choice goes back to
    // "original", the content owner goes, and the start-up runs again.
    void GoBack();

private:
    LoadFiles* owner() const;
    // Has the owner read the mod from disk; a pass that finds files missing or
    // unreadable queues them, and the first of the queue is fetched.
    void readMod();
    // Reads the descriptor on disk (off the frame): one that does not read as
    // one is fetched again.
    void descriptorChecked(const std::string& problem);
    void fetchDescriptor();
    void startDownload(std::string address, std::string name, bool withProgress);
    void showBackControl(bool shown);
    void stop(std::string shown);

    engine::HttpRequestPtr request_;
    engine::BackgroundWork::JobPtr descriptorCheck_;
    std::map<std::string, int> downloads_;  // per file name, during this load
    std::string failure_;
};

}  // namespace content
