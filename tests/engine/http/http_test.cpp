/*
 * Runs the HTTP client against a real server in the same process and checks how requests and
 * downloads end, what they report and what they leave on disk. The fixture registers routes that
 * answer normally, fail, stall or never finish, then starts the server on its own thread. A test
 * creates a client, asks for an address and calls poll() until the request is done, since polling
 * is what moves requests along. Downloads go to a temporary folder whose listing shows whether
 * anything was left behind. Two tests at the end need no server: stored limits and percent
 * encoding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <fstream>
#include <string>
#include <vector>

#include "engine/http/loopback_server.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"

using namespace engine;
using testing_http::LoopbackServer;
using testing_http::pumpUntil;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// An empty folder of its own, gone again after the test.
struct TempFolder {
    // The process id keeps test processes running side by side out of each other's folders.
    // Clearing first removes what an earlier run with the same id may have left.
    explicit TempFolder(const std::string& name)
        : path(fs::temp_directory_path() / ("facility-http-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code does not throw on a file system error, which matters
        // because an exception leaving a destructor would end the whole test run.
        fs::remove_all(path, ec);
    }
    fs::path operator/(const std::string& child) const { return path / child; }
    fs::path path;
};

// A file that can't be read turns into a marker text, so a comparison fails with a readable
// message instead of an empty string that could pass for an empty file.
std::string readAll(const fs::path& p) { return files::readFile(p).bytes.value_or("<missing>"); }

// Directory order is unspecified, so the names are sorted before a test compares them with a fixed
// list. Temporary files would show up here too.
std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The repository-like server every test here talks to.
class HttpClientTest : public ::testing::Test {
protected:
    // Routes are added before start(), because the server thread reads them as soon as it listens.
    void SetUp() override {
        fileBody.assign(300000, '\0');
        // A repeating alphabet rather than one byte, so lost or shifted data shows up when the
        // received file is compared.
        for (std::size_t i = 0; i < fileBody.size(); ++i) fileBody[i] = static_cast<char>('a' + i % 26);
        auto& r = server.routes;
        r.Get("/hello.txt", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        r.Get("/file.bin", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(fileBody, "application/octet-stream");
        });
        r.Get("/slow.txt", [this](const httplib::Request&, httplib::Response& res) {
            // The wait blocks a server thread, not the test, so other requests can be answered
            // meanwhile.
            server.holdFor(400ms);
            res.set_content("slow", "text/plain");
        });
        r.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        r.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello.txt"); });
        // Promises 1000 bytes, sends 100, then drops the connection.
        r.Get("/cut.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The first call, at offset 0, sends 100 bytes. The second comes with offset 100
                // and returns false, which aborts the response with 900 bytes still owed.
                if (offset > 0) return false;
                std::string part(100, 'x');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        // No length given, so only the running count can stop it.
        r.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                std::string chunk(64 * 1024, 'z');
                server.holdFor(1ms);
                // The result of write is passed on, so the stream ends once the client has hung
                // up. Otherwise this handler would go on until the server stops.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Sends a little, then nothing for longer than a short stall limit.
        r.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                // One byte goes out at offset 0. The next call has offset 1 and stays silent for
                // four seconds, well past the one-second limit the tests set.
                if (offset == 0) return sink.write("a", 1);
                server.holdFor(4000ms);
                sink.done();
                return true;
            });
        });
        // Announces 100000 bytes and sends two a second: moving, but no progress.
        r.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100000, "application/octet-stream", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                server.holdFor(500ms);
                return sink.write("t", 1);
            });
        });
        // The same pace with no size given: only a deadline of its own ends it.
        r.Get("/steady-unsized", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                server.holdFor(100ms);
                return sink.write("0123456789", 10);
            });
        });
        // 1000 bytes at 100 a second: ten seconds of steady progress.
        r.Get("/steady", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                server.holdFor(100ms);
                return sink.write("0123456789", 10);
            });
        });
        server.start();
    }

    // Polls until the request is done and hands the same pointer back, so a call can wrap get() or
    // download() directly. If the time limit runs out, the test is marked failed but still
    // receives the unfinished request.
    HttpRequestPtr run(HttpClient& client, HttpRequestPtr r) {
        EXPECT_TRUE(pumpUntil([&] { return r->done(); }, [&] { client.poll(); })) << r->address();
        return r;
    }

    // Declared before the server, so it is destroyed after it: the /file.bin handler reads this
    // string from a server thread, and the server's destructor joins its listening thread first.
    std::string fileBody;
    LoopbackServer server;  // declared before any client, so it outlives them
};

TEST_F(HttpClientTest, TextRequestsEndInTheirBodyOrTheirError) {
    struct Case {
        std::string path;
        bool succeeds;
        long status;
        // Holds the expected body for a success and the expected error text for a failure. For a
        // bad status that text is the status line.
        std::string bodyOrError;
    };
    std::vector<Case> cases = {
        {"hello.txt", true, 200, "hello"},
        {"moved", true, 200, "hello"},  // redirects are followed
        {"missing.json", false, 404, "HTTP/1.1 404 Not Found"},
        {"broken", false, 500, "HTTP/1.1 500 Internal Server Error"},
    };
    HttpClient client;
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = run(client, client.get(server.base() + c.path));
        EXPECT_EQ(r->succeeded(), c.succeeds);
        EXPECT_EQ(r->status(), c.status);
        EXPECT_EQ(c.succeeds ? r->body() : r->error(), c.bodyOrError);
        // The error text is empty exactly when the request succeeded, so either one can be tested.
        EXPECT_EQ(r->error().empty(), c.succeeds);
    }
    // An error page stays readable, for whoever wants to show it.
    auto broken = run(client, client.get(server.base() + "broken"));
    EXPECT_EQ(broken->body(), "server trouble");
}

TEST_F(HttpClientTest, NetworkFailuresAndRefusedAddressesCarryAnErrorText) {
    // Starting and stopping a second server yields a port that was free a moment ago and has no
    // listener now, which makes the refused connection repeatable without a fixed port number.
    LoopbackServer closed;
    closed.start();
    std::string deadBase = closed.base();
    closed.stop();

    HttpLimits tight;
    // Below the 300000 bytes of file.bin, which declares its size, and passed by the endless route
    // in its fourth 64 KiB chunk (262144 bytes).
    tight.maxResponseBytes = 200000;
    tight.stallTimeoutSeconds = 1;
    HttpClient client(tight);
    std::vector<std::pair<std::string, std::string>> cases = {
        {deadBase + "Database.json", "Couldn't connect"},                  // nothing listens there any more
        {server.base() + "cut.bin", "900 bytes remaining"},                // the body ends short
        {server.base() + "file.bin", "Maximum file size exceeded"},        // over the cap, and says so up front
        {server.base() + "endless", "response larger than 200000 bytes"},  // over the cap, found out on the way
        {server.base() + "stall", "too slow"},                             // stops moving
        {"file:///etc/hostname", "not supported"},  // only http and https go over the network path
        {"ftp://127.0.0.1/x", "not supported"},
    };
    for (auto& [address, fragment] : cases) {
        SCOPED_TRACE(address);
        auto r = run(client, client.get(address));
        EXPECT_FALSE(r->succeeded());
        EXPECT_NE(r->error().find(fragment), std::string::npos) << r->error();
        // Even a failed request may hold part of a body, but never more than the cap.
        EXPECT_LE(r->body().size(), tight.maxResponseBytes);
    }
    // Failed requests must leave the client's list as well, or a caller waiting for it to empty
    // would wait forever.
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, ALocalPathIsReadByTheSameOperation) {
    TempFolder dir("local");
    // The unnamed stream closes at the end of the statement, so the content is on disk before the
    // client reads it.
    std::ofstream(dir / "Mod.json") << R"({"displayName":"Local"})";
    std::ofstream(dir / "big.bin") << std::string(5000, 'b');
    HttpLimits small;
    small.maxResponseBytes = 4096;
    HttpClient client(small);

    auto found = run(client, client.get((dir / "Mod.json").string()));
    EXPECT_TRUE(found->succeeded());
    EXPECT_EQ(found->body(), R"({"displayName":"Local"})");
    EXPECT_EQ(found->percent(), 100);
    // A missing parent folder, a file of 5000 bytes over the 4096 cap, and a folder instead of a
    // file. Unlike a network failure page, these leave the body empty.
    for (fs::path bad : {dir / "absent" / "Mod.json", dir / "big.bin", dir.path}) {
        auto r = run(client, client.get(bad.string()));
        EXPECT_FALSE(r->succeeded()) << bad;
        EXPECT_FALSE(r->error().empty()) << bad;
        EXPECT_TRUE(r->body().empty()) << bad;
    }
}

TEST_F(HttpClientTest, SeveralRequestsRunAtOnceAndEndInTheirOwnTime) {
    HttpClient client;
    std::vector<std::string> finished;
    auto slow = client.get(server.base() + "slow.txt");
    auto fast = client.get(server.base() + "hello.txt");
    // Handlers are attached after get() returns and still see the completion, because nothing is
    // reported before the first poll().
    slow->onCompleted = [&](const HttpRequest&) { finished.push_back("slow"); };
    fast->onCompleted = [&](const HttpRequest&) { finished.push_back("fast"); };
    int polls = 0;
    ASSERT_TRUE(pumpUntil([&] { return slow->done(); }, [&] { client.poll(), ++polls; }));
    EXPECT_EQ(finished, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_GT(polls, 1);  // poll() came back while the slow answer was still held
}

TEST_F(HttpClientTest, RequestsBeyondTheCapWaitForAFreeSlot) {
    HttpLimits two;
    two.maxConcurrent = 2;
    HttpClient client(two);
    std::vector<HttpRequestPtr> all;
    for (int i = 0; i < 5; ++i) all.push_back(client.get(server.base() + "slow.txt"));
    std::size_t mostRunning = 0;
    // pending() has to include waiting requests as well as running ones, or this loop could end
    // before all five were through.
    ASSERT_TRUE(pumpUntil([&] { return client.pending() == 0; }, [&] {
        client.poll();
        auto running = std::count_if(all.begin(), all.end(), [](auto& r) { return r->state() == HttpRequest::State::Running; });
        mostRunning = std::max(mostRunning, static_cast<std::size_t>(running));
    }));
    // Sampled after each poll, so this proves both that the cap is never exceeded at those points
    // and that both slots are really used.
    EXPECT_EQ(mostRunning, 2u);
    for (auto& r : all) EXPECT_EQ(r->body(), "slow");
}

TEST_F(HttpClientTest, ADownloadReportsWholePercentsAndTakesItsPlaceWhenComplete) {
    TempFolder dir("download");
    std::ofstream(dir / "sfx") << "old bundle";
    HttpClient client;
    std::vector<int> reports;
    bool targetSeenEarly = false;
    auto r = client.download(server.base() + "file.bin", dir / "sfx");
    r->onProgress = [&](int p) {
        reports.push_back(p);
        // Until the last percent the target must still hold the old content, which shows that data
        // is collected elsewhere and moved into place at the end.
        if (p < 100 && readAll(dir / "sfx") != "old bundle") targetSeenEarly = true;
    };
    int completions = 0;
    r->onCompleted = [&](const HttpRequest& done) {
        ++completions;
        EXPECT_TRUE(done.succeeded()) << done.error();
    };
    run(client, r);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(targetSeenEarly);
    EXPECT_EQ(readAll(dir / "sfx"), fileBody);
    // Only the target is left, so the temporary file was renamed or removed.
    EXPECT_EQ(folderEntries(dir.path), (std::vector<std::string>{"sfx"}));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 100);
    // Equal neighbours would pass; a percentage that goes backwards would not.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_TRUE(std::all_of(reports.begin(), reports.end(), [](int p) { return p >= 0 && p <= 100; }));
    EXPECT_TRUE(r->body().empty());  // written to disk, never held
}

TEST_F(HttpClientTest, AFailedOrRefusedDownloadLeavesTheOldFileAndNoTemporary) {
    struct Case {
        std::string path;
        bool refuse;
        std::string error;  // empty: any text
    };
    std::vector<Case> cases = {
        {"missing/sfx", false, "HTTP/1.1 404 Not Found"},
        {"broken", false, "HTTP/1.1 500 Internal Server Error"},
        {"cut.bin", false, ""},
        {"file.bin", true, "not a bundle"},
    };
    TempFolder dir("download-fail");
    HttpClient client;
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Written afresh for each case, so a damaged target can't carry over into the next one.
        std::ofstream(dir / "gfx", std::ios::trunc) << "old bundle";
        DownloadCheck check;
        // The other cases pass an empty check. This one sees the received file under its temporary
        // name beside the target, and the text it returns refuses the file and becomes the
        // request's error.
        if (c.refuse) check = [](const fs::path& received) {
            EXPECT_EQ(received.filename().string().rfind("gfx.tmp-", 0), 0u) << received;
            return std::string("not a bundle");
        };
        auto r = run(client, client.download(server.base() + c.path, dir / "gfx", check));
        EXPECT_FALSE(r->succeeded());
        // refused() separates a file turned down by the check from a transfer that failed.
        EXPECT_EQ(r->refused(), c.refuse);
        if (!c.error.empty()) {
            EXPECT_EQ(r->error(), c.error);
        }
        EXPECT_FALSE(r->error().empty());
        EXPECT_EQ(readAll(dir / "gfx"), "old bundle");
        EXPECT_EQ(folderEntries(dir.path), (std::vector<std::string>{"gfx"}));
    }
}

TEST_F(HttpClientTest, ATrickleOrADownloadPastItsDeadlineIsGivenUp) {
    struct Case {
        std::string path;
        HttpLimits limits;
        std::string error;
    };
    HttpLimits floor;  // the default rate, over a short window
    floor.stallTimeoutSeconds = 1;
    HttpLimits deadline;  // steady enough for the rate, too slow for the size: 1 s + 1000 bytes at 1000 B/s
    // The size allows 1 + 1000 / 1000 = 2 seconds, while the route needs ten for its 1000 bytes.
    deadline.minRateBytesPerSecond = 1000;
    deadline.responseTimeoutSeconds = 1;
    HttpLimits unsized;  // steady above the rate, with a cap that would take it days
    // The route sends about 100 bytes a second, ten times this floor, so the one-second limit for
    // unsized downloads is what ends it.
    unsized.minRateBytesPerSecond = 10;
    unsized.unsizedDownloadSeconds = 1;
    const Case cases[] = {
        {"trickle", floor, "too slow"},
        {"steady", deadline, "download took longer than the 2 seconds its size allows"},
        {"steady-unsized", unsized,
         "download of no given size took longer than the 1 seconds allowed for one (stored setting "
         "\"httpUnsizedDownloadTimeout\")"},
    };
    TempFolder dir("deadline");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Limits are given at construction, so each case needs a client of its own.
        HttpClient client(c.limits);
        auto r = run(client, client.download(server.base() + c.path, dir / "sfx"));
        EXPECT_FALSE(r->succeeded());
        EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
        // There was no old file this time, so an empty folder means neither a partial target nor a
        // temporary remains.
        EXPECT_TRUE(folderEntries(dir.path).empty());
    }
}

TEST_F(HttpClientTest, EachRequestMayBeCappedBelowTheClientsLimit) {
    TempFolder dir("per-file-cap");
    HttpClient client;
    // The body is exactly five bytes long: the cap itself is still allowed.
    auto small = run(client, client.get(server.base() + "hello.txt", 5));
    EXPECT_EQ(small->body(), "hello");
    auto big = run(client, client.get(server.base() + "file.bin", 1000));
    EXPECT_FALSE(big->succeeded());
    EXPECT_NE(big->error().find("Maximum file size exceeded"), std::string::npos) << big->error();
    // The fourth argument is the cap and the empty braces mean no check. With no declared size the
    // count decides: the first chunk of 65536 bytes fits, the second brings it to 131072.
    auto endless = run(client, client.download(server.base() + "endless", dir / "Mod.json", {}, 100000));
    EXPECT_NE(endless->error().find("response larger than 100000 bytes"), std::string::npos) << endless->error();
    EXPECT_TRUE(folderEntries(dir.path).empty());
}

TEST_F(HttpClientTest, ADownloadNeverWritesThroughALinkPlantedBesideItsTarget) {
    TempFolder dir("planted");
    std::ofstream(dir / "outside.txt") << "untouched";
    // If the download used this fixed name for its temporary file, opening it would follow the
    // link and overwrite outside.txt.
    fs::create_symlink(dir / "outside.txt", dir / "sfx.part");
    HttpClient client;
    auto r = run(client, client.download(server.base() + "hello.txt", dir / "sfx"));
    EXPECT_TRUE(r->succeeded()) << r->error();
    EXPECT_EQ(readAll(dir / "outside.txt"), "untouched");
    EXPECT_EQ(readAll(dir / "sfx"), "hello");
    // The link is neither followed nor replaced; it is simply not the client's file.
    EXPECT_TRUE(fs::is_symlink(dir / "sfx.part"));
}

TEST_F(HttpClientTest, TheDownloadCheckRunsWhilePollGoesOn) {
    TempFolder dir("check-thread");
    std::promise<void> open;
    // Shared, because two checks wait on the same gate and a plain future can be waited on through
    // one owner only.
    std::shared_future<void> gate = open.get_future().share();
    // Atomic because the checks count themselves on other threads while the test thread reads.
    std::atomic<int> checking{0};
    auto heldCheck = [&, gate](const fs::path&) {
        ++checking;
        // The time limit keeps a check from blocking forever if the test fails before the gate
        // opens. The empty string returned afterwards accepts the file.
        gate.wait_for(5s);  // a check that takes its time
        return std::string();
    };
    HttpClient client;
    int reports = 0;
    auto kept = client.download(server.base() + "hello.txt", dir / "gfx", heldCheck);
    auto dropped = client.download(server.base() + "moved", dir / "sfx", heldCheck);
    dropped->onCompleted = [&](const HttpRequest&) { ++reports; };
    // Both checks have begun and neither has been let go, so they overlap.
    ASSERT_TRUE(pumpUntil([&] { return checking == 2; }, [&] { client.poll(); }));
    client.poll();
    EXPECT_FALSE(kept->done());  // poll came back with both checks still held
    // Cancelled while its check is still running, so the result that arrives later must be dropped
    // without a report.
    dropped->cancel();
    client.poll();
    open.set_value();
    run(client, kept);
    EXPECT_TRUE(kept->succeeded()) << kept->error();
    // The dropped download can only finish after its check returns, so the folder is polled until
    // its temporary file is gone, rather than looked at once.
    ASSERT_TRUE(pumpUntil([&] { return folderEntries(dir.path) == std::vector<std::string>{"gfx"}; }, [&] { client.poll(); }));
    EXPECT_EQ(reports, 0);
}

TEST_F(HttpClientTest, ACancelledRequestIsDroppedWithoutReports) {
    TempFolder dir("cancel");
    HttpClient client;
    int reports = 0;
    auto r = client.download(server.base() + "slow.txt", dir / "Mod.json");
    r->onProgress = [&](int) { ++reports; };
    r->onCompleted = [&](const HttpRequest&) { ++reports; };
    client.poll();
    r->cancel();
    client.poll();
    EXPECT_EQ(client.pending(), 0u);
    // Longer than the 400 ms the route holds its answer, so a late reply would have arrived by
    // now. Here the test thread itself sleeps, and the poll after it would deliver any report.
    server.holdFor(500ms);
    client.poll();
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(folderEntries(dir.path).empty());
}

TEST_F(HttpClientTest, AThrowingReportIsLoggedAndTheClientGoesOn) {
    LogCapture log;
    QuietStderr quiet;
    HttpClient client;
    auto bad = client.get(server.base() + "hello.txt");
    bad->onCompleted = [](const HttpRequest&) { throw std::runtime_error("handler broke"); };
    run(client, bad);
    EXPECT_TRUE(log.contains("handler broke"));
    // Reports may start the next request, as a download queue does.
    HttpRequestPtr second;
    auto first = client.get(server.base() + "hello.txt");
    // The new request is added from inside poll(), while the client is still dealing with the
    // finished one, so its list must cope with growing at that moment.
    first->onCompleted = [&](const HttpRequest&) { second = client.get(server.base() + "moved"); };
    run(client, first);
    ASSERT_TRUE(second);
    EXPECT_EQ(run(client, second)->body(), "hello");
}

TEST(HttpLimits, StoredSettingsOverrideTheDefaults) {
    TempFolder dir("limits");
    Settings s(dir / "settings.json");
    s.setInt("httpConnectTimeout", 3);
    s.setInt("httpMaxRequests", 2);
    s.setInt("httpMaxResponseKiB", 16);
    s.setInt("httpMaxDownloadMiB", 0);    // not positive: the default stays
    s.setInt("httpMinRate", 64);
    s.setInt("httpUnsizedDownloadTimeout", 90);
    s.setString("httpStallTimeout", "5");  // not a number: the default stays
    HttpLimits l = HttpLimits::fromSettings(s);
    // Untouched defaults to compare with, so the test doesn't repeat their values.
    HttpLimits d;
    EXPECT_EQ(l.connectTimeoutSeconds, 3);
    EXPECT_EQ(l.maxConcurrent, 2);
    EXPECT_EQ(l.minRateBytesPerSecond, 64);
    EXPECT_EQ(l.unsizedDownloadSeconds, 90);
    // Stored in KiB and kept in bytes: 16 becomes 16384.
    EXPECT_EQ(l.maxResponseBytes, 16u * 1024);
    EXPECT_EQ(l.maxDownloadBytes, d.maxDownloadBytes);
    EXPECT_EQ(l.stallTimeoutSeconds, d.stallTimeoutSeconds);
    EXPECT_EQ(l.responseTimeoutSeconds, d.responseTimeoutSeconds);
}

TEST(PercentEncode, KeepsOnlyUnreservedCharacters) {
    // Encoding works byte by byte with upper-case hex digits, so the two UTF-8 bytes of one
    // accented letter give two triplets. Slashes and backslashes are encoded, which keeps a name
    // within one path segment, but dots are unreserved and \"..\" passes unchanged.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"NightShift", "NightShift"},
        {"Night Shift (v2)", "Night%20Shift%20%28v2%29"},
        {"a/b", "a%2Fb"},
        {"a\\b", "a%5Cb"},
        {"..", ".."},
        {"-._~", "-._~"},
        {"100%?#&", "100%25%3F%23%26"},
        {"\xc3\xa9", "%C3%A9"},
        {"", ""},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(percentEncode(in), out) << in;
}

}  // namespace
