#pragma once
// HTTP GETs that run while the frame goes on. Transfers advance only inside
// HttpClient::poll(), which never blocks; the game calls it once a frame on the
// main thread, so every report (progress, completion) arrives there too.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings;

// Time-outs and caps on what the network may cost us. Every value has a stored
// settings key (see fromSettings) so a player on a slow line can relax them.
struct HttpLimits {
    int connectTimeoutSeconds = 15;
    // A transfer that moves slower than minRateBytesPerSecond for this long is
    // given up: a trickle is no progress.
    int stallTimeoutSeconds = 30;
    int minRateBytesPerSecond = 1024;
    // Whole-request limit for responses kept in memory. A download may take
    // this long plus the time its size takes at the minimum rate (its announced
    // size, else its cap): one that keeps moving is never cut short, one that
    // only just dodges the stall check still ends.
    int responseTimeoutSeconds = 60;
    // A download that gives no size could take its whole cap at the minimum
    // rate (days): it is given this long instead.
    int unsizedDownloadSeconds = 300;
    int maxRedirects = 5;
    // Requests beyond this wait in line and start as running ones end.
    int maxConcurrent = 6;
    std::size_t maxResponseBytes = 8u << 20;
    std::size_t maxDownloadBytes = std::size_t{1} << 30;

    // Keys: "httpConnectTimeout", "httpStallTimeout", "httpResponseTimeout",
    // "httpUnsizedDownloadTimeout" (seconds), "httpMinRate" (bytes per second), "httpMaxRequests",
    // "httpMaxResponseKiB", "httpMaxDownloadMiB". A missing or non-positive
    // value keeps the default.
    static HttpLimits fromSettings(const Settings& settings);

    // The longest a download of this many bytes may take, in seconds.
    double downloadSecondsFor(std::size_t bytes) const;
};

class HttpClient;

// One GET. The client fills it in; the caller reads it, or attaches reports
// before the next poll().
class HttpRequest {
public:
    enum class State { Waiting, Running, Succeeded, Failed };

    const std::string& address() const { return address_; }
    State state() const { return state_; }
    bool done() const { return state_ == State::Succeeded || state_ == State::Failed; }
    bool succeeded() const { return state_ == State::Succeeded; }
    // Why it failed: a network failure, an HTTP error status, a cap, a write
    // failure or a refused file. Empty unless it failed.
    const std::string& error() const { return error_; }
    // The file arrived whole but the download's check refused it.
    bool refused() const { return refused_; }
    // The last HTTP status received; 0 before any or for a local path.
    long status() const { return status_; }
    // The response body of a request kept in memory (also after an error status).
    const std::string& body() const { return body_; }
    // Whole percent of the body received; 100 once it succeeded.
    int percent() const { return percent_; }

    // Stops the transfer at the next poll(); no report follows. A download's
    // temporary file is removed.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

    // Called from poll() on the thread that polls.
    std::function<void(int percent)> onProgress;
    std::function<void(const HttpRequest&)> onCompleted;

private:
    friend class HttpClient;
    std::string address_;
    State state_ = State::Waiting;
    std::string error_;
    long status_ = 0;
    std::string body_;
    int percent_ = 0;
    int reportedPercent_ = 0;
    bool cancelled_ = false;
    bool refused_ = false;
};
using HttpRequestPtr = std::shared_ptr<HttpRequest>;

// Decides whether a completely received file may take its place; returns an
// empty text to accept it, else why it is refused. It runs on a thread of its
// own, so a slow check (a bundle of many entries) never holds up a frame: it
// must not touch the game's objects.
using DownloadCheck = std::function<std::string(const std::filesystem::path& received)>;

class HttpClient {
public:
    explicit HttpClient(HttpLimits limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A GET kept in memory. An address without "://" is a local file path,
    // read by the same operation (at the next poll) under the same size cap.
    // A non-zero maxBytes lowers the cap for this request (what its file may be).
    HttpRequestPtr get(std::string address, std::size_t maxBytes = 0);

    // A GET written to disk as it arrives: into a temporary file beside the
    // target (files::createTemporaryBeside), renamed over the target only when
    // the transfer is complete and `check` accepts the file. A failed, refused
    // or cancelled download leaves the target as it was and no temporary file.
    // A non-zero maxBytes lowers the download cap for this file.
    HttpRequestPtr download(std::string address, std::filesystem::path target, DownloadCheck check = {},
                            std::size_t maxBytes = 0);

    // Advances every transfer as far as it goes without waiting, starts
    // waiting requests as slots free up and delivers the reports.
    void poll();

    // Requests not yet done (running and waiting).
    std::size_t pending() const;
    const HttpLimits& limits() const { return limits_; }

private:
    struct Transfer;
    std::size_t capFor(std::size_t wanted, std::size_t limit) const;
    void start(Transfer& t);
    void finish(Transfer& t, int curlResult);
    void endDownload(Transfer& t, const std::string& refused);
    void readLocal(Transfer& t);
    void stopTransfer(Transfer& t);
    void enforceDeadlines();
    void collectChecks();

    HttpLimits limits_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    // Cancelled downloads whose check still runs; their files go once it ends.
    std::vector<std::unique_ptr<Transfer>> abandoned_;
};

// Escapes a piece of an address so it stays one piece: everything but
// letters, digits and "-._~" becomes %XX ("My Mod" -> "My%20Mod").
std::string percentEncode(std::string_view piece);

}  // namespace engine
