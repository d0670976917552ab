// libFuzzer target for HTTP answers: a server on the loopback address answers
// every request with the input, byte for byte, and hangs up. The first byte
// chooses whether the client keeps the answer in memory or downloads it to a
// file (whose check refuses every body of odd length). Every answer ends its
// request, in a body or a file within the cap or in an error, and a download
// leaves nothing beside its target.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/files.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/log.hpp"

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kCap = 64 * 1024;

class RawServer {
public:
    RawServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::listen(listen_, 16) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&at), &length) != 0)
            std::abort();
        port_ = ntohs(at.sin_port);
        thread_ = std::thread([this] { serve(); });
        thread_.detach();  // lives as long as the fuzzing process
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Assets/sfx"; }
    void answerWith(std::string bytes) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(bytes);
    }

private:
    void serve() {
        for (;;) {
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            timeval wait{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string answer;
            {
                std::lock_guard lock(mutex_);
                answer = answer_;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string answer_;
};

engine::HttpLimits smallLimits() {
    engine::HttpLimits l;
    l.connectTimeoutSeconds = 2;
    l.stallTimeoutSeconds = 2;
    l.minRateBytesPerSecond = 1;
    l.responseTimeoutSeconds = 5;
    l.maxRedirects = 0;  // an answer may name any host; the fuzzer must stay on the loopback address
    l.maxResponseBytes = kCap;
    l.maxDownloadBytes = kCap;
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::QuietStderr quiet;
    static RawServer server;
    static engine::HttpClient client(smallLimits());
    static const fs::path folder = [] {
        auto f = fs::temp_directory_path() / ("facility-fuzz-http-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    if (size == 0) return 0;
    const bool toFile = data[0] & 1;
    server.answerWith(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    const fs::path target = folder / "sfx";
    std::error_code ec;
    fs::remove(target, ec);
    engine::HttpRequestPtr r =
        toFile ? client.download(server.address(), target,
                                 [](const fs::path& received) {
                                     return fs::file_size(received) % 2 ? std::string("odd") : std::string();
                                 })
               : client.get(server.address());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r->done()) {
        if (std::chrono::steady_clock::now() > until) std::abort();  // an answer that never ends its request
        client.poll();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    if (r->succeeded()) {
        if (r->body().size() > kCap) std::abort();
        if (toFile && (!fs::exists(target) || fs::file_size(target) > kCap || fs::file_size(target) % 2)) std::abort();
    } else if (r->error().empty()) {
        std::abort();
    }
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path() != target) std::abort();  // a temporary left behind
    return 0;
}
