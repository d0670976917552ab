/*
 * Fills the mods window and starts the mod the player picks. Enabling it clears the old panels and
 * runs a chain of coroutines: the mod list is fetched, each listed folder gets its own routine for
 * its description, and each description read leads to a picture and a panel. If no list can be
 * had, the same chain runs over the local data folder, with the offline flag choosing how
 * addresses are formed. Parsing and decoding run as background jobs, and requests and jobs are
 * kept in lists so that disabling the window can cancel them. A panel's object name carries the
 * mod's folder to the step that starts it.
 */
#include "content/mods/server_talk.hpp"

#include "content/mods/http_service.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/image_decode.hpp"
#include "engine/ui/graphic.hpp"

namespace content {

namespace {

template <class T>
T* childWidget(engine::GameObject& panel, std::string_view name) {
    engine::Transform* child = panel.transform().find(name);
    // Gives null both when the child is missing and when it lacks the component, so a panel
    // template may leave out widgets.
    return child ? child->gameObject().getComponent<T>() : nullptr;
}

engine::WaitUntil untilDone(const engine::HttpRequestPtr& request) {
    // The predicate holds its own pointer to the request, so the wait stays valid after fetch()
    // has dropped a finished request from its list.
    return engine::WaitUntil{[request] { return request->done(); }};
}

template <class R>
engine::WaitUntil untilReady(const std::shared_ptr<std::optional<R>>& result) {
    return engine::WaitUntil{[result] { return result->has_value(); }};
}

}  // namespace

template <class R>
ServerTalk::Awaited<R> ServerTalk::offFrame(std::function<R()> work) {
    // The job's callback and the waiting coroutine share this slot, so neither depends on the
    // other still being there. Filling the outer optional means the job is finished; where R is an
    // optional itself, the inner one tells whether the text could be read.
    auto result = std::make_shared<std::optional<R>>();
    jobs_.push_back(engine::backgroundWork(world()).run<R>([work = std::move(work)](const engine::BackgroundWork::Job&) { return work(); },
                                                           [result](R& r) { result->emplace(std::move(r)); }));
    return result;
}
void ServerTalk::onEnable() {
    // Old work has to end before the panels are destroyed, or a routine from the previous opening
    // could add its panel to the new list.
    dropRequests();
    for (auto& panel : loadedMods)
        if (panel) world().destroy(*panel);
    loadedMods.clear();
    if (auto* status = UIText.get()) status->gameObject().setActive(true);
    setStatus("Loading Mod List.\n Please Wait");
    Mods.clear();
    // The root is set again at each opening because an offline listing replaces it with a path on
    // disk.
    modsRoot = repositoryBaseAddress();
    offline = false;
    startRoutine("GetModDatabase", GetModDatabase());
}

void ServerTalk::onDisable() { dropRequests(); }

void ServerTalk::dropRequests() {
    // Routines are stopped before their requests are cancelled, so none wakes up to report a
    // cancelled request as a failure.
    stopAllRoutines();
    for (auto& request : requests_) request->cancel();
    requests_.clear();
    for (auto& job : jobs_) job->cancel();
    jobs_.clear();
}

engine::HttpRequestPtr ServerTalk::fetch(std::string address, std::size_t maxBytes) {
    // Finished requests are cleared out here, at the next fetch, so the list does not grow with
    // each mod listed.
    std::erase_if(requests_, [](const engine::HttpRequestPtr& r) { return r->done(); });
    requests_.push_back(httpClient(world()).get(std::move(address), maxBytes));
    return requests_.back();
}

void ServerTalk::setStatus(const std::string& text) {
    if (auto* status = UIText.get()) status->text = text;
}

engine::Routine ServerTalk::GetModDatabase() {
    // The placeholder address would only fail with a resolver's words: say what is missing instead.
    if (!repositoryIsSetUp()) {
        const std::string store = engine::Settings::global().file().string();
        engine::logInfo(std::string("No mod repository is set up (settings key \"") + kRepositorySettingKey + "\" in " +
                        store + "): listing the mods in the data folder");
        setStatus(std::string("No mod repository is set up, so the mods in your data folder are listed.\n"
                              "To use one, set \"") +
                  kRepositorySettingKey + "\" to its address in " + store);
        offline = true;
        GetAvailableMods();
        co_return;
    }
    auto request = fetch(modsRoot + "Database.json");
    co_await untilDone(request);
    std::string error = request->error();
    if (request->succeeded()) {
        // The body is copied into the job, which therefore needs neither the request nor this
        // object while it parses.
        auto read = offFrame<std::optional<content::ModDatabase>>([body = request->body()] { return readModDatabase(body); });
        co_await untilReady(read);
        // Without a list there is nothing to go on; the local folders are the nearest answer.
        std::optional<content::ModDatabase>& list = **read;
        // Both levels count: the text may fail to read as an object, or be an object without a
        // modFolders array. An empty array still passes as a list.
        if (list && list->modFolders)
            ModDatabase = std::move(*list);
        else
            error = "Database.json holds no mod list";
    }
    // One error text serves a failed request and a reply without a list; either one turns the
    // listing offline before GetAvailableMods chooses its source.
    if (!error.empty()) {
        engine::logError("ERROR WHEN GETTING MOD DATABASE: \n" + error);
        engine::logInfo("SHOW OFFILINE MODS");
        setStatus("Error when getting mod database: \n" + error);
        offline = true;
    }
    GetAvailableMods();
}

void ServerTalk::GetAvailableMods() {
    std::vector<std::string> folders;
    if (offline) {
        modsRoot = (engine::DataFolder::path() / "mods").string() + "/";
        folders = engine::files::listFolders(engine::DataFolder::path() / "mods");
    } else {
        // The dereference needs a list to be present, which is why a reply without one switches to
        // offline above.
        folders = *ModDatabase.modFolders;
    }
    // Only a single folder name may become a path or a piece of an address.
    for (const std::string& folder : folders)
        if (engine::files::isSafeFileName(folder)) startRoutine("AddModData", AddModData(folder));
}

engine::Routine ServerTalk::AddModData(std::string folder) {
    // Offline, modsRoot is a folder path ending in a slash, and the name is appended as it stands,
    // since percent-encoding would name a different folder on disk. Online, the name is encoded as
    // part of an address.
    std::string address = offline ? modsRoot + folder + "/Mod.json" : modFileAddress(modsRoot, folder, "Mod.json");
    engine::logInfo(address);
    auto request = fetch(std::move(address), kMaxModInfoBytes);
    co_await untilDone(request);
    // An error page is no description: a failed request makes no panel.
    if (!request->succeeded()) {
        engine::logError("ERROR WHEN GETTING MOD: \n" + request->error());
        co_return;
    }
    engine::logInfo(request->body());
    auto info = offFrame<std::optional<ModInfo>>([body = request->body()] { return readModInfo(body); });
    co_await untilReady(info);
    // A description that does not read as one makes no panel. The folder goes along by value,
    // since the new routine may outlive this one.
    if (std::optional<ModInfo>& read = **info) startRoutine("addMod", addMod(std::move(*read), folder));
}

// Every mod has its own routine and waits for its own picture, so panels appear in the order they
// get ready, not in the order listed.
engine::Routine ServerTalk::addMod(ModInfo info, std::string folder) {
    engine::logInfo("Adding MDOSSSS");
    engine::logInfo(engine::text::formatInt(info.version) + " /  " + formatModSize(info.size) + " /  " + info.displayName);
    Mods.push_back(info);
    engine::SpritePtr picture;
    // Pictures are fetched only from a repository; offline, each mod gets the default picture even
    // if its description names one.
    if (!info.imageFile.empty() && !offline) {
        std::string address = modFileAddress(modsRoot, folder, info.imageFile);
        auto request = fetch(address);
        co_await untilDone(request);
        std::string error = request->error();
        if (request->succeeded()) {
            auto decoded = offFrame<engine::ImageDecodeResult>(
                [bytes = request->body(), name = info.imageFile] { return engine::decodeImage(bytes, name, kMaxPicturePixels); });
            co_await untilReady(decoded);
            if ((*decoded)->texture)
                picture = engine::makeSprite((*decoded)->texture, {0.5f, 0.5f}, 100.0f);
            else
                error = (*decoded)->error;
        }
        // A failed request and undecodable bytes end up here alike, and the mod still gets its
        // panel, with the default picture.
        if (!picture) {
            engine::logError("ERROR WHEN GETTING IMAGE: \n" + error);
            engine::logInfo("TRACE: =" + address);
            picture = defaultPicture();
        }
        co_await engine::NextFrame{};
    } else {
        engine::logInfo(info.displayName + " does not contain valid image, default will be used.");
        picture = defaultPicture();
    }
    makePanel(info, folder, std::move(picture));
}

engine::SpritePtr ServerTalk::defaultPicture() const {
    const LoadFiles* lf = world().findObjectOfType<LoadFiles>();
    // The default comes from the content owner, so without one, or with the original content
    // selected, the result is null and the panel's image is left without a sprite.
    if (!lf || lf->original) return nullptr;
    return lf->GetSprite("Achv055");
}

void ServerTalk::makePanel(const ModInfo& info, const std::string& folder, engine::SpritePtr picture) {
    // The status text gives way once there is a panel to make; onEnable shows it again at the next
    // opening.
    if (auto* status = UIText.get()) status->gameObject().setActive(false);
    if (!Panel) {
        engine::logError("The mods window has no panel template; " + folder + " is not shown");
        return;
    }
    engine::Transform* parent = SpawnPlace ? &SpawnPlace->transform() : nullptr;
    engine::GameObject& panel = world().instantiate(Panel, parent);
    if (auto* header = childWidget<engine::ui::Text>(panel, "Header")) header->text = info.displayName;
    if (auto* bottom = childWidget<engine::ui::Text>(panel, "Bottom"))
        bottom->text = "Version: " + engine::text::formatInt(info.version) + "\n Size: " + formatModSize(info.size);
    if (auto* image = childWidget<engine::ui::Image>(panel, "Image")) image->sprite = std::move(picture);
    // RunMod stores this name as the chosen mod, so it must be the folder and not the display name
    // shown in the header.
    panel.setName(folder);
    panel.setActive(true);
    // The panels are remembered here so that the next onEnable can destroy them; its null test
    // covers panels that have gone in the meantime.
    loadedMods.emplace_back(&panel);
    if (ModDatabase.modFolders && Mods.size() == ModDatabase.modFolders->size()) engine::logInfo("ALL MODS LOADED");
}

void ServerTalk::RunMod(engine::GameObject& panel) {
    engine::World& w = world();
    // Without the mod start scene the content owner and the menu stay, so the player keeps a screen to go on from.
    if (!w.hasScene("ModGame")) {
        engine::logError("Scene 'ModGame' couldn't be loaded: no scene of that name");
        return;
    }
    // The name is stored before anything is destroyed or loaded: ModLoader reads this setting when
    // it starts, and the panel's name is needed while the panel still exists.
    engine::Settings::global().setString("mod", panel.name());
    // The port is optional. Without it, the content owner is still replaced and the scene loaded,
    // but no other objects are removed here.
    if (const ModRunPort* port = w.find<ModRunPort>())
        for (engine::GameObject* kept : port->replacedObjects(w)) w.destroy(*kept);
    if (LoadFiles* lf = w.findObjectOfType<LoadFiles>()) w.destroy(lf->gameObject());
    w.loadScene("ModGame");
    if (const ModRunPort* port = w.find<ModRunPort>())
        if (engine::GameObject* menu = port->mainMenu(w)) w.destroy(*menu);
}

}  // namespace content
