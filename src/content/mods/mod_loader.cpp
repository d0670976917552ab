/*
 * Brings the chosen mod's files onto the disk and then has LoadFiles read them, as a chain of
 * callbacks on one object. After a short delay the descriptor is checked, and fetched if it is
 * absent or unreadable; then a reading pass runs, and the bundles it queues are downloaded one by
 * one, the front of the queue first. When the queue runs empty, another reading pass starts. The
 * queue, the name being downloaded and the mod's names live in LoadFiles, while the loader keeps
 * the running request and a download count per file, which ends the cycle when a file stays
 * unreadable.
 */
#include "content/mods/mod_loader.hpp"

#include <algorithm>

#include "content/mods/http_service.hpp"
#include "content/lookup/load_files.hpp"
#include "content/screens/loading_text.hpp"
#include "content/mods/mod_records.hpp"
#include "content/screens/slide_gui.hpp"
#include "engine/core/background_work.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/bundle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"

namespace content {

namespace fs = std::filesystem;
using engine::files::isSafeFileName;

namespace {

constexpr const char* kDescriptor = "Mod.json";

// Why a descriptor file does not read as one, or nothing.
std::string descriptorProblem(const fs::path& file) {
    auto read = engine::files::readFile(file, kMaxModInfoBytes);
    // An empty string means the file is good, here and in the bundle check below; any other text
    // is the reason shown in the log.
    if (!read.bytes) return read.error;
    return readModInfo(*read.bytes) ? std::string() : "not a mod description";
}

// A file takes its place in the mod's folder only when the game can read it.
engine::DownloadCheck readableAs(const std::string& name) {
    // The descriptor on disk and a freshly downloaded one go through the same function, so a copy
    // accepted here also passes the check at the next start.
    if (name == kDescriptor) return descriptorProblem;
    return [](const fs::path& received) -> std::string {
        auto opened = engine::Bundle::open(received);
        return opened.bundle ? std::string() : "not a readable bundle: " + opened.error;
    };
}

std::string downloadFailed(const std::string& name) { return "Download failed\n'" + name + "'"; }

// The loading text follows the download queue; once the load has stopped it
// must stop saying "Downloading" and tell the player why instead.
void showOnLoadingText(engine::World& world, const std::string& shown) {
    LF_UIText* loadingText = world.findObjectOfType<LF_UIText>();
    if (!loadingText) return;
    // The component is switched off before its text is replaced, otherwise it would write the
    // download state over the message.
    loadingText->setEnabled(false);
    if (auto* text = loadingText->text.get()) text->text = shown;
}

}  // namespace

LoadFiles* ModLoader::owner() const { return gameObject().getComponent<LoadFiles>(); }

void ModLoader::describeMethods(engine::MethodTable& m) const { m.add("GoBack", &ModLoader::GoBack); }

void ModLoader::start() {
    LoadFiles* lf = owner();
    // With the original content selected there is no mod to fetch, so neither the callback nor the
    // routine is set up.
    if (!lf || lf->original) return;
    // The callback is stored in LoadFiles and may be called later, so it holds a handle and looks
    // the loader up each time instead of keeping a raw pointer.
    engine::Handle<ModLoader> self(this);
    lf->onBundlesQueued = [self] {
        ModLoader* m = self.get();
        LoadFiles* files = m ? m->owner() : nullptr;
        if (files && !files->notLoadedBundles.empty()) m->DownloadModFile(files->notLoadedBundles.front());
    };
    if (lf->Slid) lf->Slid->SetValue(0);
    // The extension is stored without its dot, "mp3" becoming ".mp3". The line changes the field
    // in place, so running it twice would give "..mp3".
    lf->fileExtensionAudio = "." + lf->fileExtensionAudio;
    const fs::path mods = engine::DataFolder::path() / "mods";
    engine::files::createFolder(mods);
    lf->selectedMod = engine::Settings::global().getString("mod", "original");
    for (std::string& folder : engine::files::listFolders(mods)) lf->gameMods.push_back(std::move(folder));
    startRoutine("LoadModAfterDelay", LoadModAfterDelay());
}

void ModLoader::onDestroy() {
    // Both kinds of work run on without this object, so they are told to stop when it goes; the
    // callbacks' handles cover a result that still arrives.
    if (request_) request_->cancel();
    if (descriptorCheck_) descriptorCheck_->cancel();
}

engine::Routine ModLoader::LoadModAfterDelay() {
    co_await engine::WaitForSeconds{2.0f};
    // The owner is looked up after the wait, not before it, because two seconds are long enough
    // for it to have gone.
    LoadFiles* lf = owner();
    if (!lf) co_return;
    // Two names are kept from here on: selectedMod is the raw choice, used for addresses, and
    // SelectedMod.modName is the local folder, with "original" standing in for an empty choice.
    lf->SelectedMod.modName = lf->selectedMod.empty() ? "original" : lf->selectedMod;
    if (!isSafeFileName(lf->SelectedMod.modName)) {
        engine::logError("Mod name '" + lf->SelectedMod.modName + "' is not a folder name; the mod is not loaded");
        stop("Not a mod name\n'" + lf->SelectedMod.modName + "'");
        co_return;
    }
    // An empty choice reads the local folder "original" but has no address in the repository.
    if (isSafeFileName(lf->selectedMod)) lf->DomainPath = modFileAddress(repositoryBaseAddress(), lf->selectedMod, "Assets/");
    CheckModDescriptor();
}

void ModLoader::CheckModDescriptor() {
    LoadFiles* lf = owner();
    if (!lf) return;
    const fs::path descriptor = LoadFiles::modFolder(lf->SelectedMod.modName) / kDescriptor;
    if (!engine::files::fileExists(descriptor)) return fetchDescriptor();
    engine::Handle<ModLoader> self(this);
    // The path is copied into the job, so the worker needs nothing from this object; the outcome
    // comes back through the handle and is dropped if the loader is gone.
    descriptorCheck_ = engine::backgroundWork(world()).run<std::string>(
        [descriptor](const engine::BackgroundWork::Job&) { return descriptorProblem(descriptor); },
        [self](std::string& problem) {
            if (ModLoader* m = self.get())
                m->world().guarded(*m, "CheckModDescriptor", [&] { m->descriptorChecked(problem); });
        });
}

void ModLoader::descriptorChecked(const std::string& problem) {
    descriptorCheck_.reset();
    if (problem.empty()) return readMod();
    engine::logError("Mod '" + owner()->SelectedMod.modName + "': its Mod.json on disk is unreadable (" + problem +
                     "); it is fetched again");
    fetchDescriptor();
}

void ModLoader::fetchDescriptor() {
    DownloadModFileFromUrl(modFileAddress(repositoryBaseAddress(), owner()->selectedMod, kDescriptor), kDescriptor);
}

// This is the step the load keeps returning to: after a good descriptor and after an emptied
// queue. If the pass queues files, onBundlesQueued starts the next download.
void ModLoader::readMod() { owner()->ResetModSounds(); }

void ModLoader::DownloadModFile(std::string name) {
    LoadFiles* lf = owner();
    if (!lf) return;
    // DomainPath ends with a slash, since it was built from "Assets/", so the bare file name can
    // follow directly.
    std::string address = lf->DomainPath + name;
    startDownload(std::move(address), std::move(name), true);
}

void ModLoader::DownloadModFileFromUrl(std::string address, std::string name) {
    startDownload(std::move(address), std::move(name), false);
}

void ModLoader::startDownload(std::string address, std::string name, bool withProgress) {
    LoadFiles* lf = owner();
    if (!lf) return;
    // A folder with an empty or unusable choice can still be read from disk, but once something
    // has to be downloaded there is no address to build, and the load stops here.
    if (!isSafeFileName(lf->selectedMod)) {
        engine::logError("Mod '" + lf->SelectedMod.modName + "' lacks " + name +
                         " and has no address in the repository: its name '" + lf->selectedMod +
                         "' is not a folder name");
        return stop(downloadFailed(name));
    }
    // Each start counts, whether it follows a refused transfer or a new reading pass that queued
    // the file again. With a limit of 3, the fourth start for the same name stops the load.
    if (++downloads_[name] > kMaxDownloadsPerFile) {
        engine::logError("Mod '" + lf->SelectedMod.modName + "': " + name + " is still unreadable after " +
                         engine::text::formatInt(kMaxDownloadsPerFile) + " downloads");
        return stop(downloadFailed(name));
    }
    // Completion handling knows the file by this field alone, so it must be set before the request
    // starts.
    lf->downloading = name;
    const fs::path folder = LoadFiles::modFolder(lf->SelectedMod.modName);
    engine::files::createFolder(folder);
    if (withProgress) engine::logInfo(address);

    // A descriptor is refused past its size anyway: no reason to fetch more of it.
    const std::size_t cap = name == kDescriptor ? kMaxModInfoBytes : 0;
    request_ = httpClient(world()).download(std::move(address), folder / name, readableAs(name), cap);
    showBackControl(true);
    engine::Handle<ModLoader> self(this);
    if (withProgress)
        request_->onProgress = [self](int percentage) {
            if (ModLoader* m = self.get())
                m->world().guarded(*m, "OnDownloadProgress", [&] { m->OnDownloadProgress(percentage); });
        };
    request_->onCompleted = [self](const engine::HttpRequest& report) {
        if (ModLoader* m = self.get())
            m->world().guarded(*m, "OnDownloadCompleted", [&] { m->OnDownloadCompleted(report); });
    };
}

void ModLoader::OnDownloadProgress(int percentage) {
    LoadFiles* lf = owner();
    if (!lf) return;
    const float queued = static_cast<float>(lf->notLoadedBundles.size());
    // The second bar covers two bundles, each worth half. At 50 percent of the first, with 2
    // queued, it shows (50 + 0) * 0.5 = 25; at 50 percent of the second, with 1 queued, (50 + 100)
    // * 0.5 = 75.
    if (lf->Slid2) lf->Slid2->SetValue((static_cast<float>(percentage) + (2.0f - queued) * 100.0f) * 0.5f);
    if (lf->Slid) lf->Slid->SetValue(static_cast<float>(percentage));
}

void ModLoader::OnDownloadCompleted(const engine::HttpRequest& report) {
    LoadFiles* lf = owner();
    if (!lf) return;
    request_.reset();
    showBackControl(false);
    if (!report.succeeded()) {
        engine::logError(report.error());
        // A file that arrived whole but unreadable is fetched again, up to the cap.
        if (!report.refused()) return stop(downloadFailed(lf->downloading));
        // The descriptor is retried at the address it came from, and bundles go through
        // DownloadModFile, which builds the address again and keeps the progress bars.
        if (lf->downloading == kDescriptor) return DownloadModFileFromUrl(report.address(), lf->downloading);
        return DownloadModFile(lf->downloading);
    }
    auto& queue = lf->notLoadedBundles;
    if (auto it = std::find(queue.begin(), queue.end(), lf->downloading); it != queue.end()) {
        // The entry leaves the queue only after its file has arrived, which is what lets
        // OnDownloadProgress use the queue length to tell the first half from the second.
        queue.erase(it);
        if (!queue.empty()) {
            DownloadModFile(queue.front());
        } else {
            if (lf->Slid2) lf->Slid2->SetValue(0);
            // Clearing the name before the reading pass matters twice: the pass may start a
            // download that sets it anew, and the descriptor test at the end must not match a
            // finished bundle.
            lf->downloading.clear();
            readMod();
        }
    }
    // The descriptor never enters the queue.
    if (engine::text::contains(lf->downloading, kDescriptor)) readMod();
}

void ModLoader::showBackControl(bool shown) {
    if (auto* back = backControl.get()) back->setActive(shown);
}

void ModLoader::stop(std::string shown) {
    // The reason is kept even if the scene has no loading text to show it on, so failure() still
    // tells that the load stopped.
    failure_ = std::move(shown);
    showOnLoadingText(world(), failure_);
    showBackControl(true);
}

void ModLoader::GoBack() {
    // Without the start-up scene, going back would leave nothing on screen: the stopped load stays with its way back.
    if (!world().hasScene("GameStart")) {
        engine::logError("Scene 'GameStart' couldn't be loaded: no scene of that name");
        return;
    }
    // The choice is stored before the start-up scene loads, so that a later start of the loader
    // does not pick the failed mod again.
    engine::Settings::global().setString("mod", "original");
    if (request_) request_->cancel();
    world().destroy(gameObject());
    world().loadScene("GameStart");
}

}  // namespace content
