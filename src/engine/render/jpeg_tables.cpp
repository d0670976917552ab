#include "engine/render/jpeg_tables.hpp"

#include <cstddef>

namespace engine {
namespace {

constexpr int kNone = -1;  // where a marker was looked for and none begins
constexpr int kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA, kDqt = 0xDB, kDnl = 0xDC, kDri = 0xDD, kDht = 0xC4;
constexpr std::size_t kMaxCodesPerTable = 256;

bool isFrameStart(int m) { return m == 0xC0 || m == 0xC1 || m == 0xC2; }
bool isRestart(int m) { return m >= 0xD0 && m <= 0xD7; }
bool isAppOrComment(int m) { return (m >= 0xE0 && m <= 0xEF) || m == 0xFE; }

enum class Verdict { GoOn, Stops, Overruns };

// Reads as the decoder does: past the end, every byte is zero.
class Reader {
public:
    explicit Reader(std::string_view b) : b_(b) {}
    bool atEnd() const { return at_ >= b_.size(); }
    int byte() {
        const std::size_t at = at_++;
        return at < b_.size() ? static_cast<unsigned char>(b_[at]) : 0;
    }
    int be16() {
        int hi = byte();
        return hi << 8 | byte();
    }
    void skip(std::size_t n) { at_ += n; }
    // A marker: 0xFF, any fill bytes of 0xFF, then its code.
    int marker() {
        if (byte() != 0xFF) return kNone;
        int m = 0xFF;
        while (m == 0xFF) m = byte();
        return m;
    }
    // Past the coded data of a scan, where a 0xFF is followed by a zero (a
    // coded 0xFF) or a restart marker, to the first other marker.
    int markerAfterScan() {
        while (!atEnd()) {
            if (byte() != 0xFF) continue;
            int m = 0xFF;
            while (m == 0xFF) m = byte();
            if (m != 0 && !isRestart(m)) return m;
        }
        return kNone;
    }

private:
    std::string_view b_;
    std::size_t at_ = 0;
};

Verdict huffmanTables(Reader& r) {
    int left = r.be16() - 2;
    while (left > 0) {
        const int q = r.byte();
        if ((q >> 4) > 1 || (q & 15) > 3) return Verdict::Stops;
        std::size_t codes = 0;
        for (int i = 0; i < 16; ++i) codes += static_cast<std::size_t>(r.byte());
        if (codes > kMaxCodesPerTable) return Verdict::Overruns;
        r.skip(codes);
        left -= 17 + static_cast<int>(codes);
    }
    return left == 0 ? Verdict::GoOn : Verdict::Stops;
}

Verdict quantisationTables(Reader& r) {
    int left = r.be16() - 2;
    while (left > 0) {
        const int q = r.byte();
        if ((q >> 4) > 1 || (q & 15) > 3) return Verdict::Stops;
        const int size = (q >> 4) ? 128 : 64;
        r.skip(static_cast<std::size_t>(size));
        left -= size + 1;
    }
    return left == 0 ? Verdict::GoOn : Verdict::Stops;
}

// One marker and its segment; `framed` once the frame header has been read.
Verdict segment(Reader& r, int m, bool& framed) {
    if (m == kDht) return huffmanTables(r);
    if (m == kDqt) return quantisationTables(r);
    if (m == kDri) return r.be16() == 4 ? (r.skip(2), Verdict::GoOn) : Verdict::Stops;
    if (isAppOrComment(m)) {
        const int length = r.be16();
        if (length < 2) return Verdict::Stops;
        r.skip(static_cast<std::size_t>(length - 2));
        return Verdict::GoOn;
    }
    if (!framed && isFrameStart(m)) {
        const int length = r.be16();
        if (length < 11) return Verdict::Stops;
        r.skip(static_cast<std::size_t>(length - 2));
        framed = true;
        return Verdict::GoOn;
    }
    if (framed && m == kSos) {
        const int length = r.be16();
        if (length < 2) return Verdict::Stops;
        r.skip(static_cast<std::size_t>(length - 2));
        return Verdict::GoOn;
    }
    if (framed && m == kDnl) return r.be16() == 4 ? (r.skip(2), Verdict::GoOn) : Verdict::Stops;
    return Verdict::Stops;  // the decoder refuses anything else
}

}  // namespace

bool jpegHuffmanTablesFit(std::string_view bytes) {
    Reader r(bytes);
    if (r.marker() != kSoi) return true;  // no JPEG
    bool framed = false;
    int m = r.marker();
    for (;;) {
        if (m == kNone) {
            // Before the frame the decoder looks past padding for the next marker; after it, none is a fault.
            if (framed || r.atEnd()) return true;
            m = r.marker();
            continue;
        }
        if (m == kEoi) return true;
        const bool scan = framed && m == kSos;
        switch (segment(r, m, framed)) {
            case Verdict::Overruns: return false;
            case Verdict::Stops: return true;
            case Verdict::GoOn: break;
        }
        m = scan ? r.markerAfterScan() : r.marker();
    }
}

}  // namespace engine
