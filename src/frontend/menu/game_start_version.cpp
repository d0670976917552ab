// The main menu's version notice, change notes and mod switch.
#include <limits>

#include "content/lookup/load_files.hpp"
#include "content/mods/http_service.hpp"
#include "content/mods/mod_records.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/menu/game_start.hpp"

namespace frontend {

namespace {

// The version answer is a number; anything longer is no answer.
constexpr std::size_t kMaxVersionBytes = 64;
// Notes longer than what is shown are still taken, then cut.
constexpr std::size_t kMaxChangesBytes = 1u << 20;

engine::WaitUntil untilDone(const engine::HttpRequestPtr& request) {
    return engine::WaitUntil{[request] { return request->done(); }};
}

// The notes as the label shows them: plain text, cut to the cap on a whole
// character, with control characters other than line breaks and tabs blanked.
std::string shownNotes(std::string body) {
    if (body.size() > GameStart::kMaxChangeNotes) {
        std::size_t end = GameStart::kMaxChangeNotes;
        while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80) --end;
        body.resize(end);
    }
    for (char& c : body)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') c = ' ';
    return body;
}

}  // namespace

engine::HttpRequestPtr GameStart::fetch(const std::string& file) {
    const std::size_t cap = file == "version.txt" ? kMaxVersionBytes : kMaxChangesBytes;
    requests_.push_back(content::httpClient(world()).get(content::repositoryBaseAddress() + file, cap));
    return requests_.back();
}

engine::Routine GameStart::GetVersion() {
    auto request = fetch("version.txt");
    co_await untilDone(request);
    if (!request->succeeded()) co_return;
    const auto newest = engine::text::parseInt(engine::text::trim(request->body()));
    if (!newest || *newest < std::numeric_limits<std::int32_t>::min() || *newest > std::numeric_limits<std::int32_t>::max())
        co_return;
    if (*newest > bundleVersion) {
        if (NV) NV->setActive(true);
    } else {
        ShowChangesIfNew();
    }
}

void GameStart::ShowChangesIfNew() {
    const engine::Settings& stored = engine::Settings::global();
    if (stored.has("version") && stored.getInt("version") >= bundleVersion) return;
    startRoutine("WhatChanged", WhatChanged());
}

engine::Routine GameStart::WhatChanged() {
    auto request = fetch("changes.txt");
    co_await untilDone(request);
    if (!request->succeeded()) co_return;
    if (changes) changes->text = shownNotes(request->body());
    if (WC) WC->setActive(true);
    // Only notes that were shown count as offered: a failed fetch offers them again next time.
    engine::Settings::global().setInt("version", bundleVersion);
}

void GameStart::closeAllNew() {
    if (WC) WC->setActive(false);
    if (NV) NV->setActive(false);
}

void GameStart::ModsChange(engine::GameObject& entry) {
    // The choice becomes a folder below the mods folder: one plain name only.
    if (entry.name() != "original" && !engine::files::isSafeFileName(entry.name())) {
        engine::logWarning("Refused a mod name that is no single folder name: " + entry.name());
        return;
    }
    engine::World& w = world();
    engine::Settings::global().setString("mod", entry.name());
    if (auto* content = w.findObjectOfType<content::LoadFiles>(true)) w.destroy(content->gameObject());
    w.loadScene("GameStart");
    if (engine::Transform* root = transform().parent()) w.destroy(root->gameObject());
}

}  // namespace frontend
