/*
 * Runs HTTP requests and downloads on curl's multi interface, driven by repeated calls to poll().
 * get() and download() only queue a Transfer; poll() starts waiting ones up to the limit, moves
 * data, finishes what curl reports done, enforces deadlines and collects file checks, and calls
 * the handlers last. A download goes into a temporary file beside its target, may be checked on
 * another thread, and is renamed into place only after that. The caller and the Transfer share the
 * request object, through which state, progress and cancellation pass.
 */
#include "engine/platform/http.hpp"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>
#include <system_error>

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

void initialiseCurlOnce() {
    // curl_global_init() is meant to run once per process before other curl use, however many
    // clients are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An address without "://" is taken by start() as a local path for get() requests.
bool isNetworkAddress(std::string_view address) { return address.find("://") != std::string_view::npos; }

using Clock = std::chrono::steady_clock;

}  // namespace

HttpLimits HttpLimits::fromSettings(const Settings& s) {
    HttpLimits l;
    l.connectTimeoutSeconds = s.getPositiveInt("httpConnectTimeout", l.connectTimeoutSeconds);
    l.stallTimeoutSeconds = s.getPositiveInt("httpStallTimeout", l.stallTimeoutSeconds);
    l.minRateBytesPerSecond = s.getPositiveInt("httpMinRate", l.minRateBytesPerSecond);
    l.responseTimeoutSeconds = s.getPositiveInt("httpResponseTimeout", l.responseTimeoutSeconds);
    l.unsizedDownloadSeconds = s.getPositiveInt("httpUnsizedDownloadTimeout", l.unsizedDownloadSeconds);
    l.maxConcurrent = s.getPositiveInt("httpMaxRequests", l.maxConcurrent);
    // The setting is in KiB and the limit in bytes, so the default is shifted down for the call
    // and the result back up: 512 gives 524288 bytes.
    l.maxResponseBytes = std::size_t(s.getPositiveInt("httpMaxResponseKiB", static_cast<int>(l.maxResponseBytes >> 10)))
                         << 10;
    l.maxDownloadBytes = std::size_t(s.getPositiveInt("httpMaxDownloadMiB", static_cast<int>(l.maxDownloadBytes >> 20)))
                         << 20;
    return l;
}

// Grants the fixed response time plus the time the bytes need at the lowest accepted rate. With 30
// seconds and 1000 bytes per second, 60000 bytes get 30 + 60 = 90 seconds. The floor of 1 keeps a
// rate of zero from dividing by zero.
double HttpLimits::downloadSecondsFor(std::size_t bytes) const {
    return static_cast<double>(responseTimeoutSeconds) +
           static_cast<double>(bytes) / static_cast<double>(std::max(1, minRateBytesPerSecond));
}

// One request on its way through the client. curl holds raw pointers to this object and to its
// error buffer, so it must stay at one address while easy is set; the client therefore keeps
// transfers behind unique_ptr.
struct HttpClient::Transfer {
    HttpRequestPtr request;
    CURL* easy = nullptr;
    bool toFile = false;
    fs::path target;
    fs::path temp;
    DownloadCheck check;
    std::FILE* file = nullptr;
    bool writeFailed = false;
    std::size_t received = 0;
    // The most body bytes accepted, for memory and file alike.
    std::size_t cap = 0;
    curl_off_t announced = 0;  // the size the response gave, once known
    Clock::time_point started;
    std::future<std::string> checking;  // the download check, while it runs
    std::string capError;    // set when the body outgrew its cap
    std::string statusLine;  // of the last response, "HTTP/1.1 404 Not Found"
    char curlError[CURL_ERROR_SIZE] = {};
    bool ended = false;

    // The order matters: wait for the check, close the file, then remove it. The final removal
    // covers a file that was already closed for its check but never renamed.
    ~Transfer() {
        if (checking.valid()) checking.wait();  // it may still be reading the file
        closeFile(false);
        removeTemp();
    }

    // Closes the temporary file; with keep, it is flushed to the disk first.
    bool closeFile(bool keep) {
        // A request kept in memory has no file and counts as closed well, so finish() can treat
        // both kinds alike.
        if (!file) return true;
        bool ok = true;
        if (keep) {
            ok = std::fflush(file) == 0;
            // Each step runs even when an earlier one failed, and the file is closed in any case;
            // ok only remembers whether all of them worked.
            ok = ::fsync(::fileno(file)) == 0 && ok;
        }
        ok = std::fclose(file) == 0 && ok;
        file = nullptr;
        if (!keep) removeTemp();
        return ok;
    }

    void removeTemp() {
        if (temp.empty()) return;
        std::error_code ec;
        fs::remove(temp, ec);
        // An empty path means there is nothing left to remove, which makes repeated calls
        // harmless.
        temp.clear();
    }

    // Ends the transfer with an error and drops its temporary file. It does not touch the curl
    // handle, so a caller with a running one must call stopTransfer() first, or curl could still
    // write to the closed file.
    void fail(std::string why) {
        closeFile(false);
        request->state_ = HttpRequest::State::Failed;
        request->error_ = std::move(why);
        ended = true;
    }

    // Receives body data from curl. Returning fewer bytes than were offered makes curl abort the
    // transfer, so each refusal returns 0 and leaves its reason where finish() can find it.
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        std::size_t n = size * count;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (t.toFile && status >= 400) return 0;  // an error page is no file of ours
        // The inner minimum keeps the subtraction from wrapping. With a cap of 100 and 90 received
        // there is room for 10, so a piece of 20 is refused whole.
        if (n > t.cap - std::min(t.cap, t.received)) {
            t.capError = "response larger than " + text::formatInt(static_cast<long long>(t.cap)) + " bytes";
            return 0;
        }
        t.received += n;
        if (!t.toFile) {
            t.request->body_.append(data, n);
        } else if (std::fwrite(data, 1, n, t.file) != n) {
            t.writeFailed = true;
            return 0;
        }
        return n;
    }

    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        // After a redirect each response brings its own status line, and the last one replaces
        // those before it.
        if (text::startsWith(line, "HTTP/")) t.statusLine = std::string(text::trim(line));
        return size * count;
    }

    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto& t = *static_cast<Transfer*>(self);
        // curl passes a total of 0 while the size is unknown; percent then stays as it was. 50 of
        // 200 bytes give 25. Returning 0 below lets the transfer go on.
        if (total > 0) t.announced = total;
        // 100 is kept for the moment the request has succeeded.
        if (total > 0) t.request->percent_ = static_cast<int>(std::min<curl_off_t>(99, now * 100 / total));
        return 0;
    }
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The easy handles must leave the multi handle before it is cleaned up. Clearing the lists
    // then waits for checks that are still running.
    for (auto& t : transfers_) stopTransfer(*t);
    transfers_.clear();
    abandoned_.clear();
    curl_multi_cleanup(multi_);
}

std::size_t HttpClient::capFor(std::size_t wanted, std::size_t limit) const {
    // Zero asks for the client's own limit; a larger wish is cut down to it.
    return wanted > 0 ? std::min(wanted, limit) : limit;
}

// Only queues the request. Nothing runs before the next poll(), so the caller has time to set
// handlers on the returned object.
HttpRequestPtr HttpClient::get(std::string address, std::size_t maxBytes) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<HttpRequest>();
    t->request->address_ = std::move(address);
    t->cap = capFor(maxBytes, limits_.maxResponseBytes);
    HttpRequestPtr r = t->request;
    transfers_.push_back(std::move(t));
    return r;
}

HttpRequestPtr HttpClient::download(std::string address, fs::path target, DownloadCheck check, std::size_t maxBytes) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<HttpRequest>();
    t->request->address_ = std::move(address);
    t->toFile = true;
    t->target = std::move(target);
    t->check = std::move(check);
    t->cap = capFor(maxBytes, limits_.maxDownloadBytes);
    HttpRequestPtr r = t->request;
    transfers_.push_back(std::move(t));
    return r;
}

// Clearing easy marks the transfer as no longer with curl: a second call does nothing, and poll()
// counts its slot as free.
void HttpClient::stopTransfer(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
}

std::size_t HttpClient::pending() const {
    return static_cast<std::size_t>(
        std::count_if(transfers_.begin(), transfers_.end(), [](const auto& t) { return !t->request->done(); }));
}

// Reads the whole file at once inside poll(), under the same cap as a network response, and never
// takes a curl slot.
void HttpClient::readLocal(Transfer& t) {
    auto read = files::readFile(t.request->address_, t.cap);
    if (!read.bytes) return t.fail(read.error);
    t.request->body_ = std::move(*read.bytes);
    t.request->state_ = HttpRequest::State::Succeeded;
    t.request->percent_ = 100;
    t.ended = true;
}

void HttpClient::start(Transfer& t) {
    HttpRequest& r = *t.request;
    r.state_ = HttpRequest::State::Running;
    // Downloads skip this path even for a local address; they go to curl, which accepts only http
    // and https here.
    if (!t.toFile && !isNetworkAddress(r.address_)) return readLocal(t);
    if (t.toFile) {
        std::string why;
        auto temp = files::createTemporaryBeside(t.target, &why);
        if (!temp) return t.fail(why);
        t.temp = temp->path;
        // Once fdopen() succeeds the FILE owns the descriptor and fclose() releases both; when it
        // fails the descriptor has to be closed by hand.
        t.file = ::fdopen(temp->fd, "wb");
        if (!t.file) {
            ::close(temp->fd);
            return t.fail("cannot write " + t.temp.string());
        }
    }
    // Taken at the start rather than when queued, so waiting for a slot does not use up a
    // download's time.
    t.started = Clock::now();
    CURL* e = curl_easy_init();
    if (!e) return t.fail("cannot start a transfer");
    t.easy = e;
    curl_easy_setopt(e, CURLOPT_URL, r.address_.c_str());
    // Lets poll() get from a finished curl handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.curlError);
    // Keeps curl from using signals for timeouts, which don't mix well with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so they need the same restriction as the first address; otherwise a
    // server could point to another protocol.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    // The loopback address never goes through a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits_.minRateBytesPerSecond));
    // Together with the line above, gives up when the speed stays below the minimum rate for this
    // many seconds.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stallTimeoutSeconds));
    // Only in-memory requests get a fixed total time. What a download may take depends on its
    // size, which enforceDeadlines() looks after.
    if (!t.toFile) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(limits_.responseTimeoutSeconds));
    // Lets curl refuse early when the announced size is over the cap; onBody() covers responses
    // that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
        curl_easy_cleanup(e);
        t.easy = nullptr;
        t.fail("cannot start a transfer");
    }
}

// Judges a transfer curl has ended, then closes its file and either completes the request or hands
// the file to its check.
void HttpClient::finish(Transfer& t, int curlResult) {
    HttpRequest& r = *t.request;
    auto result = static_cast<CURLcode>(curlResult);
    // Has to come before stopTransfer(), which frees the handle that knows the status.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status_);
    stopTransfer(t);

    bool received = result == CURLE_OK && r.status_ < 400 && t.capError.empty() && !t.writeFailed;
    // A good file is flushed and closed before the check or the rename sees it; a bad one is
    // deleted here.
    bool fileOk = t.closeFile(received);
    // Our own reasons come before curl's: after onBody() refuses data, curl reports only a failed
    // write, which would hide the cap or the HTTP status behind it.
    if (!t.capError.empty()) return t.fail(t.capError);
    if (r.status_ >= 400) return t.fail(t.statusLine.empty() ? "HTTP status " + text::formatInt(r.status_) : t.statusLine);
    if (t.writeFailed) return t.fail("cannot write " + t.temp.string());
    if (result != CURLE_OK) return t.fail(t.curlError[0] ? std::string(t.curlError) : curl_easy_strerror(result));
    if (t.toFile) {
        if (!fileOk) return t.fail("cannot write " + t.temp.string());
        if (!t.check) return endDownload(t, {});
        // The thread gets copies of the check and the path and does not touch the Transfer. An
        // empty string means accepted; any other text, including that of a caught exception, is
        // the reason for refusal.
        t.checking = std::async(std::launch::async, [check = t.check, received = t.temp]() -> std::string {
            try {
                return check(received);
            } catch (const std::exception& e) {
                return e.what();
            }
        });
        return;  // collectChecks() ends it
    }
    r.state_ = HttpRequest::State::Succeeded;
    r.percent_ = 100;
    t.ended = true;
}

void HttpClient::endDownload(Transfer& t, const std::string& refused) {
    HttpRequest& r = *t.request;
    if (!refused.empty()) {
        // Set only for a verdict of the check, which tells it apart from network and disk errors.
        r.refused_ = true;
        t.removeTemp();
        return t.fail(refused);
    }
    std::string why;
    bool replaced = files::replaceWithTemporary(t.temp, t.target, &why);
    t.temp.clear();  // renamed, or removed by the failed replacement
    if (!replaced) return t.fail(why);
    r.state_ = HttpRequest::State::Succeeded;
    r.percent_ = 100;
    t.ended = true;
}

void HttpClient::collectChecks() {
    auto ready = [](const Transfer& t) {
        // Waiting for zero seconds only asks whether the check is done, so poll() is not held up.
        // get() then empties the future, so each result is used once.
        return t.checking.valid() && t.checking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    for (auto& t : transfers_)
        if (ready(*t)) endDownload(*t, t->checking.get());
    // The result of a cancelled download is dropped, and destroying its Transfer removes the
    // temporary file.
    std::erase_if(abandoned_, [&](const std::unique_ptr<Transfer>& t) { return ready(*t); });
}

void HttpClient::enforceDeadlines() {
    const auto now = Clock::now();
    for (auto& t : transfers_) {
        // A download without a curl handle is waiting, ended or being checked, so the time its
        // check takes does not count.
        if (!t->toFile || !t->easy) continue;
        const bool sized = t->announced > 0;
        // With 30 seconds and 1000 bytes per second, an announced 3000000 bytes may take 3030
        // seconds. Without a size, the time for the full cap applies, but no more than
        // unsizedDownloadSeconds.
        const double allowed = sized ? limits_.downloadSecondsFor(static_cast<std::size_t>(t->announced))
                                     : std::min(limits_.downloadSecondsFor(t->cap),
                                                static_cast<double>(limits_.unsizedDownloadSeconds));
        if (std::chrono::duration<double>(now - t->started).count() <= allowed) continue;
        // curl must let go first, since fail() closes the file its callback writes to.
        stopTransfer(*t);
        const std::string seconds = text::formatInt(static_cast<long long>(allowed));
        t->fail(sized ? "download took longer than the " + seconds + " seconds its size allows"
                      : "download of no given size took longer than the " + seconds +
                            " seconds allowed for one (stored setting \"httpUnsizedDownloadTimeout\")");
    }
}

void HttpClient::poll() {
    // Cancelled requests go quietly, their temporary files with them (once
    // nothing reads them any more).
    for (auto& t : transfers_) {
        if (!t->request->cancelled_) continue;
        stopTransfer(*t);
        // A running check still reads the temporary file, so the Transfer moves to abandoned_
        // instead of making poll() wait. The null left behind is erased below.
        if (t->checking.valid()) abandoned_.push_back(std::move(t));
    }
    std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) { return !t || t->request->cancelled_; });

    // Slots are counted by curl handles, so local reads and downloads under check take none.
    auto running = std::count_if(transfers_.begin(), transfers_.end(), [](const auto& t) { return t->easy != nullptr; });
    for (auto& t : transfers_) {
        if (running >= limits_.maxConcurrent) break;
        if (t->request->state_ != HttpRequest::State::Waiting) continue;
        start(*t);
        if (t->easy) ++running;
    }

    if (running > 0) {
        int stillRunning = 0;
        // Moves whatever data is ready and returns without waiting for more.
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
            // finish() frees the handle, after which msg is no longer valid; its result is read as
            // an argument before that happens.
            if (owner) finish(*reinterpret_cast<Transfer*>(owner), msg->data.result);
        }
        // Comes after the finished ones are handled, so a download that completed in this round is
        // not failed for lateness.
        enforceDeadlines();
    }
    collectChecks();

    // Reports last: a handler may start or cancel requests, so nothing above
    // may be in the middle of a walk over transfers_ when they run.
    std::vector<std::unique_ptr<Transfer>> ended;
    std::vector<HttpRequestPtr> moved;
    for (auto& t : transfers_) {
        if (t->ended) {
            // Ended transfers leave the list before any handler runs. Both local lists keep their
            // requests alive whatever the handlers do.
            ended.push_back(std::move(t));
        } else if (t->request->percent_ != t->request->reportedPercent_) {
            moved.push_back(t->request);
        }
    }
    std::erase(transfers_, nullptr);

    auto report = [](HttpRequest& r, const auto& call) {
        // An exception from one handler is logged and does not keep the others from running.
        try {
            call();
        } catch (const std::exception& e) {
            logError("HTTP report for " + r.address() + " failed: " + e.what());
        }
    };
    for (auto& r : moved) {
        if (r->cancelled_ || !r->onProgress) continue;
        // Compared with percent_ on the next poll, so a handler hears of a value once, and several
        // changes between two polls arrive as one report.
        r->reportedPercent_ = r->percent_;
        report(*r, [&] { r->onProgress(r->percent_); });
    }
    for (auto& t : ended) {
        HttpRequest& r = *t->request;
        // Ended transfers are not in moved, so a successful one gets its 100 here, ahead of its
        // completion.
        if (r.succeeded() && r.reportedPercent_ != 100 && r.onProgress && !r.cancelled_) {
            r.reportedPercent_ = 100;
            report(r, [&] { r.onProgress(100); });
        }
        // cancelled_ is looked at again because the progress handler just above may have cancelled
        // the request.
        if (r.onCompleted && !r.cancelled_) report(r, [&] { r.onCompleted(r); });
    }
}

// Encodes byte by byte everything but letters, digits and - . _ ~, so a space becomes %20 and the
// two UTF-8 bytes of "é" become %C3%A9. A slash is encoded too, so pass single pieces, not a whole
// path.
std::string percentEncode(std::string_view piece) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(piece.size());
    for (unsigned char c : piece) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
