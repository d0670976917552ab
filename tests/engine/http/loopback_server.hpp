#pragma once
// A real HTTP server inside the test process, bound to the loopback address
// only, on a port the system picks. Tests add their routes to `routes`, then
// call start().
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_http {

class LoopbackServer {
public:
    httplib::Server routes;

    LoopbackServer() { routes.set_keep_alive_timeout(1); }
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void start() {
        port_ = routes.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("no loopback port for the test server");
        thread_ = std::thread([this] { routes.listen_after_bind(); });
        while (!routes.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stop() {
        stopping_ = true;
        if (thread_.joinable()) {
            routes.stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // For handlers that hold a response back: sleeps in small steps and ends
    // early when the server shuts down, so no test waits on a sleeping handler.
    void holdFor(std::chrono::milliseconds total) const {
        auto until = std::chrono::steady_clock::now() + total;
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

// Calls `poll` until `done` holds or the (generous) real-time limit runs out;
// the limit only keeps a broken build from hanging the suite.
inline bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& poll,
                      std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_http
