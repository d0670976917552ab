/*
 * Converts between sound file bytes and float clips through libsndfile, using virtual I/O
 * callbacks over memory instead of real files. Decoding checks the header first, then reads in
 * chunks under a sample limit, and finally compares what was read with what the file promised.
 * Encoding validates the clip, picks a container and codec, and lets the library write into a
 * growing string. Both directions share the same channel and rate limits and report failure
 * through an error string in the result rather than by throwing one of their own.
 */
#include "engine/audio/decode.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 384000;
constexpr sf_count_t kChunkFrames = 4096;

// A read-only byte range seen by libsndfile as a file.
struct MemoryReader {
    std::string_view bytes;
    sf_count_t pos = 0;

    // libsndfile hands back the user pointer given to sf_open_virtual; it must be the address of
    // this very struct type for the cast to hold.
    static MemoryReader& of(void* user) { return *static_cast<MemoryReader*>(user); }
    static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).bytes.size()); }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        auto& r = of(user);
        sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r.pos : static_cast<sf_count_t>(r.bytes.size());
        sf_count_t target = base + offset;
        if (target < 0) return -1;
        // A target past the end is clamped to the end, so pos stays within 0..size and read never
        // computes a negative remainder.
        r.pos = std::min<sf_count_t>(target, static_cast<sf_count_t>(r.bytes.size()));
        return r.pos;
    }
    static sf_count_t read(void* ptr, sf_count_t count, void* user) {
        auto& r = of(user);
        if (count <= 0) return 0;
        sf_count_t left = static_cast<sf_count_t>(r.bytes.size()) - r.pos;
        sf_count_t n = std::min(count, left);
        if (n <= 0) return 0;
        std::memcpy(ptr, r.bytes.data() + r.pos, static_cast<std::size_t>(n));
        r.pos += n;
        return n;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return of(user).pos; }
};

// A growable byte buffer seen by libsndfile as a file; writers seek back to patch headers.
struct MemoryWriter {
    std::string bytes;
    sf_count_t pos = 0;

    static MemoryWriter& of(void* user) { return *static_cast<MemoryWriter*>(user); }
    static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).bytes.size()); }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        auto& w = of(user);
        sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? w.pos : static_cast<sf_count_t>(w.bytes.size());
        if (base + offset < 0) return -1;
        // Unlike the reader, the position may go past the end here; the next write grows the
        // buffer to reach it.
        w.pos = base + offset;
        return w.pos;
    }
    static sf_count_t read(void* ptr, sf_count_t count, void* user) {
        auto& w = of(user);
        sf_count_t left = static_cast<sf_count_t>(w.bytes.size()) - w.pos;
        sf_count_t n = std::min(count, left);
        if (n <= 0) return 0;
        std::memcpy(ptr, w.bytes.data() + w.pos, static_cast<std::size_t>(n));
        w.pos += n;
        return n;
    }
    static sf_count_t write(const void* ptr, sf_count_t count, void* user) {
        auto& w = of(user);
        if (count <= 0) return 0;
        auto end = static_cast<std::size_t>(w.pos + count);
        // Only growth resizes, so patching a header in the middle keeps the bytes after it. Any
        // gap left by a seek past the end is filled with zeros. With 44 bytes held, writing 4 at
        // position 40 overwrites in place, while writing 10 there grows the buffer to 50.
        if (end > w.bytes.size()) w.bytes.resize(end);
        std::memcpy(w.bytes.data() + w.pos, ptr, static_cast<std::size_t>(count));
        w.pos += count;
        return count;
    }
    static sf_count_t tell(void* user) { return of(user).pos; }
};

template <class Io>
SF_VIRTUAL_IO virtualIo() {
    // The order follows the fields of SF_VIRTUAL_IO: length, seek, read, write, tell.
    return SF_VIRTUAL_IO{&Io::length, &Io::seek, &Io::read, &Io::write, &Io::tell};
}

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

ClipDecodeResult failure(std::string error) { return {nullptr, std::move(error)}; }

// The mask strips the subtype and endian bits, leaving just the container type to compare.
bool isMpeg(const SF_INFO& info) { return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG; }

std::uint32_t readLe32(std::string_view b, std::size_t at) {
    // Going through unsigned char keeps bytes above 0x7F from sign-extending into the higher bits.
    // The bytes 10 02 00 00 (hex) give 16 + 512 = 528. The caller must ensure that at + 4 does not
    // pass the end.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// libsndfile quietly shortens a WAV whose data chunk runs past the end of the file,
// so the cut is found here: the chunk's stated size against the bytes that follow it.
// Streaming writers that never patch the size (0 or all ones) are let through.
bool wavDataCutShort(std::string_view b) {
    // Anything without a RIFF/WAVE header is not judged here and counts as not cut.
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
    std::size_t at = 12;
    // Requiring a full 8-byte chunk header also keeps the subtraction b.size() - (at + 8) below
    // from wrapping.
    while (at + 8 <= b.size()) {
        std::uint32_t size = readLe32(b, at + 4);
        if (b.substr(at, 4) == "data")
            return size != 0 && size != 0xFFFFFFFFu && size > b.size() - (at + 8);
        // RIFF chunks are padded to an even length, so an odd size skips one byte more: a 5-byte
        // chunk advances by 8 + 5 + 1 = 14. Without the pad, every later chunk id would be read
        // one byte off.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    return false;
}

}  // namespace

ClipDecodeResult decodeAudioClip(std::string_view bytes, std::string name, std::size_t maxSamples) {
    if (bytes.empty()) return failure("empty sound file");
    MemoryReader reader{bytes};
    SF_VIRTUAL_IO io = virtualIo<MemoryReader>();
    SF_INFO info{};
    // The handle keeps using the reader through the callbacks, so the reader is declared first and
    // thus destroyed after the file is closed.
    SndFilePtr file(sf_open_virtual(&io, SFM_READ, &info, &reader));
    if (!file) return failure(std::string("unreadable sound file: ") + sf_strerror(nullptr));
    if (info.channels < 1 || info.channels > kMaxChannels)
        return failure("unsupported channel count " + std::to_string(info.channels));
    if (info.samplerate < kMinFrequency || info.samplerate > kMaxFrequency)
        return failure("unsupported sample rate " + std::to_string(info.samplerate));

    const auto channels = static_cast<std::size_t>(info.channels);
    // The limit counts samples over all channels, so it is divided into frames here: the default
    // 57,600,000 allows 28,800,000 stereo frames but only 9,600,000 with six channels.
    const std::size_t maxFrames = maxSamples / channels;
    auto tooLong = [](std::string why) {
        ClipDecodeResult r = failure(std::move(why));
        r.tooLong = true;
        return r;
    };
    // Refuses on the stated length before anything is decoded. MPEG is left to the running check
    // in the loop, as its stated length may be a guess.
    if (info.frames > 0 && info.frames != SF_COUNT_MAX && static_cast<std::uint64_t>(info.frames) > maxFrames && !isMpeg(info))
        return tooLong("sound too long: " + std::to_string(info.frames) + " frames");

    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = info.channels;
    clip->frequency = info.samplerate;
    // The stated length comes from the file, so the reservation is capped at the limit; an
    // overstated count cannot ask for more than maxSamples.
    if (info.frames > 0 && info.frames != SF_COUNT_MAX) clip->samples.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.frames), maxFrames) * channels);

    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    std::size_t frames = 0;
    for (;;) {
        sf_count_t got = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
        if (got <= 0) break;
        frames += static_cast<std::size_t>(got);
        // Checked before the append, so the clip never grows beyond the limit even when the header
        // understated the length or gave none.
        if (frames > maxFrames) return tooLong("sound too long: more than " + std::to_string(maxFrames) + " frames");
        clip->samples.insert(clip->samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got) * info.channels);
    }
    // The loop ends alike at the end of the data and on a decoding error; only the library's error
    // state tells them apart.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) return failure(std::string("damaged sound file: ") + sf_strerror(file.get()));
    // An MP3 stream states no exact length (without a seek header it is a guess from the bit
    // rate), so a cut one keeps what decodes; every other format knows where it ends.
    if (!isMpeg(info)) {
        if (info.frames == SF_COUNT_MAX) return failure("sound file cut short: the stream has no end");
        if (frames < static_cast<std::size_t>(info.frames) || wavDataCutShort(bytes))
            return failure("sound file cut short: " + std::to_string(frames) + " frames readable");
    }
    if (frames == 0) return failure("sound file holds no samples");
    return {std::move(clip), {}};
}

ClipEncodeResult encodeAudioClip(const AudioClip& clip, AudioFileType type) {
    if (clip.channels < 1 || clip.channels > kMaxChannels) return {{}, "unsupported channel count"};
    if (clip.frequency < kMinFrequency || clip.frequency > kMaxFrequency) return {{}, "unsupported sample rate"};
    // The frame count below is an integer division, so a leftover partial frame would otherwise be
    // dropped silently.
    if (clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) return {{}, "samples do not fill whole frames"};

    SF_INFO info{};
    info.channels = clip.channels;
    info.samplerate = clip.frequency;
    switch (type) {
        case AudioFileType::Wav: info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16; break;
        case AudioFileType::Ogg: info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS; break;
        case AudioFileType::Flac: info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16; break;
        case AudioFileType::Mp3: info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III; break;
    }
    // Not every container takes every rate and channel count, and the library's supported codecs
    // may differ, so the combination is tested before opening.
    if (!sf_format_check(&info)) return {{}, "this format cannot hold such a clip"};

    MemoryWriter writer;
    SF_VIRTUAL_IO io = virtualIo<MemoryWriter>();
    {
        // This inner scope closes the file before writer.bytes is moved out, because libsndfile
        // finishes the stream and its headers on close. The writer outlives the handle for the
        // same reason.
        SndFilePtr file(sf_open_virtual(&io, SFM_WRITE, &info, &writer));
        if (!file) return {{}, std::string("cannot start the sound file: ") + sf_strerror(nullptr)};
        // Clipping on conversion keeps full-scale samples from wrapping round in 16-bit PCM.
        sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        auto frames = static_cast<sf_count_t>(clip.samples.size() / static_cast<std::size_t>(clip.channels));
        // A clip without frames skips the write; otherwise a short count is treated as a failure.
        if (frames > 0 && sf_writef_float(file.get(), clip.samples.data(), frames) != frames)
            return {{}, std::string("cannot write the sound file: ") + sf_strerror(file.get())};
    }
    return {std::move(writer.bytes), {}};
}

}  // namespace engine
