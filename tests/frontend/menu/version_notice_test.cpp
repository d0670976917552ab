/*
 * Runs the menu against a small local server that hands out a version number and the change notes,
 * and checks which notice the player sees and what is stored. The menu asks for the version first,
 * and for the notes only if that answer calls for them, so the count of answers tells how far it
 * went. Each test sets the answers, builds the menu, resets the count and calls settle() before it
 * looks. The server answers while the test steps the world, hence the atomics shared between the
 * two.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "content/mods/http_service.hpp"
#include "engine/http/loopback_server.hpp"
#include "engine/ui/graphic.hpp"
#include "menu_run.hpp"

using menutest::MenuRun;

namespace {

// The repository's two files; a status other than 200 answers with that error.
struct Repository {
    testing_http::LoopbackServer server;
    std::mutex mutex;
    std::string version = "1";
    int versionStatus = 200;
    std::string changes = "Fixed the doors.";
    int changesStatus = 200;
    std::atomic<int> answered{0};
    std::atomic<bool> hold{false};  // answers wait while set

    Repository() {
        server.routes.Get("/version.txt", [this](const httplib::Request&, httplib::Response& res) { answer(res, version, versionStatus); });
        server.routes.Get("/changes.txt", [this](const httplib::Request&, httplib::Response& res) { answer(res, changes, changesStatus); });
        server.start();
    }
    // The body comes by reference and is read only once the hold has ended; the status was copied
    // when the request came in.
    void answer(httplib::Response& res, const std::string& body, int status) {
        while (hold) server.holdFor(std::chrono::milliseconds(1));
        std::lock_guard lock(mutex);
        res.status = status;
        res.set_content(body, "text/plain");
        // Counted last, when the response is filled in. It has not been sent by then, which is why
        // settle() waits for the client as well.
        ++answered;
    }
};

// Until the repository has given that many answers and the menu has had them all.
void settle(MenuRun& m, Repository& repo, int answers) {
    auto& client = content::httpClient(m.world());
    testing_http::pumpUntil([&] { return repo.answered >= answers && client.pending() == 0; }, [&] { m.step(); });
    // Two more steps give the menu time to act on what the client has received. The outcome of the
    // wait above isn't checked, so a timeout shows up in the caller's expectations.
    m.step(2);
}

}  // namespace

TEST(VersionNotice, TheNotesOfABuildAreShownOnceThenTheVersionIsStored) {
    Repository repo;
    struct Case {
        std::string newest;
        bool notes;
    };
    // The same build, or an older one: the notes (treated alike).
    for (const Case& c : {Case{"1", true}, Case{" 0\n", true}, Case{"1\r\n", true}}) {
        repo.version = c.newest;
        MenuRun m(repo.server.base());
        repo.answered = 0;
        // Two answers are due, the version and then the notes.
        settle(m, repo, 2);
        EXPECT_TRUE(m.shown("WhatChanged")) << c.newest;
        EXPECT_FALSE(m.shown("NewVersion"));
        EXPECT_EQ(m.menu->changes->text, "Fixed the doors.");
        // What gets stored is the number of this build, not the one the repository sent, which is
        // 0 in the second case.
        EXPECT_EQ(engine::Settings::global().getInt("version", -1), m.menu->bundleVersion);
        ASSERT_TRUE(m.click("Close"));
        EXPECT_FALSE(m.shown("WhatChanged"));
    }
}

TEST(VersionNotice, StoredVersionAtOrPastThisBuildShowsNothing) {
    Repository repo;
    for (int stored : {1, 7}) {
        MenuRun m(repo.server.base());
        // Set after the run is built, so it lands in the store this run uses.
        engine::Settings::global().setInt("version", stored);
        // The store is read when the version answer is judged, after this.
        repo.answered = 0;
        settle(m, repo, 1);
        EXPECT_FALSE(m.shown("WhatChanged")) << stored;
        EXPECT_EQ(repo.answered, 1) << "only the version was asked for";
        EXPECT_EQ(engine::Settings::global().getInt("version"), stored);
    }
}

TEST(VersionNotice, ANewerBuildIsAnnouncedAndItsNotesWaitForIt) {
    Repository repo;
    // One above this build, which the tests before treat as 1.
    repo.version = "2";
    MenuRun m(repo.server.base());
    repo.answered = 0;
    settle(m, repo, 1);
    EXPECT_TRUE(m.shown("NewVersion"));
    EXPECT_FALSE(m.shown("WhatChanged"));
    // Nothing may be stored yet: a stored version would keep the notes from showing once the
    // player has the new build.
    EXPECT_FALSE(engine::Settings::global().has("version"));
}

TEST(VersionNotice, FailedOrUnreadableAnswersShowNothingAndOfferTheNotesAgain) {
    Repository repo;
    struct Case {
        std::string version;
        int versionStatus;
        int changesStatus;
    };
    // The four ways to fail: an error for the version, a number with a letter behind it, a number
    // beyond the 2147483647 of a 32-bit int, and an error for the notes after a good version.
    for (const Case& c : {Case{"1", 500, 200}, Case{"1x", 200, 200}, Case{"99999999999", 200, 200}, Case{"1", 200, 404}}) {
        repo.version = c.version;
        repo.versionStatus = c.versionStatus;
        repo.changesStatus = c.changesStatus;
        MenuRun m(repo.server.base());
        repo.answered = 0;
        // The notes are asked for only after a version that arrived and could be read, so just the
        // last case has two answers to wait for; waiting for two in the others would run into the
        // timeout.
        settle(m, repo, c.versionStatus == 200 && c.version == "1" ? 2 : 1);
        EXPECT_FALSE(m.shown("WhatChanged")) << c.version << " " << c.versionStatus << " " << c.changesStatus;
        EXPECT_FALSE(m.shown("NewVersion"));
        EXPECT_FALSE(engine::Settings::global().has("version")) << "the notes were never shown";
    }
}

TEST(VersionNotice, LongNotesAreCutAndShownAsPlainText) {
    Repository repo;
    // The literal is split because b is a hex digit: written in one piece, \x01b would be a single
    // character.
    repo.changes = "a\x01" "b\n" + std::string(frontend::GameStart::kMaxChangeNotes, 'x') + "tail";
    MenuRun m(repo.server.base());
    repo.answered = 0;
    settle(m, repo, 2);
    const std::string& shown = m.menu->changes->text;
    // The text sent is 4 + kMaxChangeNotes + 4 characters long, so the cut takes off "tail" and
    // the last four x. The control character has become a space, while the line break is kept.
    EXPECT_EQ(shown.size(), frontend::GameStart::kMaxChangeNotes);
    EXPECT_EQ(shown.substr(0, 4), "a b\n");
}

TEST(VersionNotice, LeavingTheMenuBeforeTheAnswerDropsIt) {
    Repository repo;
    // Set before the menu is built, so the version answer can't slip through before the player
    // leaves.
    repo.hold = true;
    MenuRun m(repo.server.base());
    m.click("NewGameButton");
    m.menu->Name->setText("run");
    m.click("StartButton");
    m.runFor(0.6);
    ASSERT_EQ(m.world().sceneName(), "GRID_Generation");
    m.step(2);
    // The question went with the menu, before its answer came.
    EXPECT_EQ(content::httpClient(m.world()).pending(), 0u);
    // The handler is still waiting on the server and counts its answer once it is let go, so
    // settle() can wait for 1 although the client no longer has a request open.
    repo.hold = false;
    settle(m, repo, 1);
    EXPECT_FALSE(engine::Settings::global().has("version"));
}
