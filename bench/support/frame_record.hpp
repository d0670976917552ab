#pragma once
// What a frame benchmark saw over every timed frame: percentiles of the frame's time (a frame
// that stalls once in a hundred is what a player feels, and the mean hides it) and the share of
// frames in which each named thing was at work (a state read once at the end says nothing of
// the frames before it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace benchkit {

class FrameRecord {
public:
    template <class Frame>
    void time(Frame&& frame) {
        const auto begun = std::chrono::steady_clock::now();
        frame();
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
    }
    // Counts toward the share of `what`; call once per frame for each thing followed.
    void atWork(const std::string& what, bool working) {
        Share& share = shares_[what];
        share.frames += 1;
        share.working += working ? 1 : 0;
    }
    void report(benchmark::State& state) const {
        if (!milliseconds_.empty()) {
            std::vector<double> sorted = milliseconds_;
            std::sort(sorted.begin(), sorted.end());
            const auto at = [&](double q) { return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))]; };
            state.counters["p50 ms"] = at(0.5);
            state.counters["p99 ms"] = at(0.99);
            state.counters["max ms"] = sorted.back();
        }
        for (const auto& [what, share] : shares_)
            state.counters[what + " (share)"] = share.frames ? static_cast<double>(share.working) / share.frames : 0.0;
    }

private:
    struct Share {
        long frames = 0;
        long working = 0;
    };
    std::vector<double> milliseconds_;
    std::map<std::string, Share> shares_;
};

}  // namespace benchkit
