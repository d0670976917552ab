/*
 * Gives a test its own data folder and settings file, and a loopback HTTP server with mods to list
 * and download. The repository copies the committed fixture to a temporary folder, generates
 * bundles and pictures into the copy, registers the routes and then starts the server; on
 * destruction the server stops before its folder goes. Plain files come from the disk through a
 * mount point, while handlers answer the addresses that must be slow, failing or cut short.
 * Handlers run on server threads, so the list of requests is guarded by a mutex, whereas the paced
 * bundles are filled before the start and read without a lock.
 */
#include "content/mods/mod_repository.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/decode.hpp"
#include "engine/platform/bundle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/settings.hpp"
#include "engine/render/image_encode.hpp"

namespace modtest {

namespace {

using namespace std::chrono_literals;

// The process id and the test's name keep parallel runs apart. Parameterized tests have slashes in
// their names, which would turn into subfolders, hence the replacement. Call it while a test is
// running, because GoogleTest gives a null test info otherwise.
std::string uniqueName(const std::string& what) {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return "facility-" + what + "-" + std::to_string(::getpid()) + "-" + name;
}

// The environment variable wins over __FILE__, which helps only while the sources still lie where
// they were compiled.
fs::path fixtureFolder() {
    if (const char* source = std::getenv("FACILITY_SOURCE_DIR")) return fs::path(source) / "tests/content/mods/fixture";
    return fs::path(__FILE__).parent_path() / "fixture";
}

std::string wavBytes() {
    engine::AudioClip clip;
    clip.frequency = 8000;
    // A sawtooth of 16 samples a period, from -0.5 up to 15/16 - 0.5 = 0.4375. The 400 samples at
    // 8000 Hz make 50 ms for one channel.
    for (int i = 0; i < 400; ++i) clip.samples.push_back(static_cast<float>(i % 16) / 16.0f - 0.5f);
    return engine::encodeAudioClip(clip, engine::AudioFileType::Wav).bytes;
}

// Bytes that do not compress, so a bundle is large enough to report progress on its way.
std::string noise(std::size_t size, std::uint64_t seed) {
    engine::Random rng(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(rng.nextU32() & 0xff);
    return out;
}

// Throws instead of returning a failure, so a fixture that could not be written stops the test at
// once and does not show up later as a puzzling 404.
void writeFile(const fs::path& target, const std::string& bytes) {
    fs::create_directories(target.parent_path());
    if (!engine::files::writeFileAtomic(target, bytes)) throw std::runtime_error("fixture file not written: " + target.string());
}

void writeBundle(const fs::path& target, const std::vector<std::pair<std::string, std::string>>& entries) {
    engine::BundleWriter writer;
    for (auto& [name, bytes] : entries) writer.addBytes(name, bytes);
    std::string error;
    fs::create_directories(target.parent_path());
    if (!writer.commit(target, &error)) throw std::runtime_error("fixture bundle not written: " + error);
}

std::string readBack(const fs::path& file) {
    auto read = engine::files::readFile(file);
    if (!read.bytes) throw std::runtime_error(read.error);
    return *read.bytes;
}

}  // namespace

// The earlier data folder is saved in the initializer, before set() below replaces it, for the
// destructor to put back.
GameSandbox::GameSandbox() : previousData_(engine::DataFolder::path()) {
    root_ = fs::temp_directory_path() / uniqueName("mods-game");
    // A folder left by an aborted run whose process id has come round again would mix its files
    // into this test.
    fs::remove_all(root_);
    fs::create_directories(data());
    engine::DataFolder::set(data());
    engine::Settings::resetGlobal(root_ / "settings.json");
}

// Both globals are moved off the sandbox's files before the folder is deleted. The settings go to
// a file name the sandbox has not used, so that values stored by one test do not reach the next.
GameSandbox::~GameSandbox() {
    engine::DataFolder::set(previousData_);
    engine::Settings::resetGlobal(root_ / "unused-settings.json");
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    fs::remove_all(root_, ec);
}

std::vector<std::string> GameSandbox::tree() const {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(data())) out.push_back(fs::relative(e.path(), data()).string());
    // Directory iteration has no fixed order; sorting lets a test compare the result with a
    // literal list.
    std::sort(out.begin(), out.end());
    return out;
}

FixtureRepository::FixtureRepository() {
    root_ = fs::temp_directory_path() / uniqueName("mods-repo");
    fs::remove_all(root_);
    // Working on a copy keeps generated bundles, and lists rewritten by tests, out of the source
    // tree.
    fs::copy(fixtureFolder(), root_, fs::copy_options::recursive);
    // Must come before addRoutes(), which registers a route for each entry it finds in paced_.
    generate();
    addRoutes();
    server_.start();
}

FixtureRepository::~FixtureRepository() {
    server_.stop();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string FixtureRepository::pngBytes(int width, int height) {
    engine::Texture t;
    t.width = width;
    t.height = height;
    // Four bytes a pixel, so 8 by 4 takes 128 bytes; the alpha byte is 180 like the colours.
    t.rgba.assign(static_cast<std::size_t>(width * height * 4), 180);
    return engine::encodePng(t);
}

void FixtureRepository::generate() {
    const std::vector<std::pair<std::string, std::string>> sounds = {
        {"Assets/SFX/Door/DoorOpen1.mp3", wavBytes()},
        {"Assets/padding.bin", noise(1u << 20, 1)},
    };
    const std::vector<std::pair<std::string, std::string>> textures = {
        {"Assets/GFX/sprinticon.png", pngBytes(4, 4)},
        {"Assets/GFX/menu/achievements/Achv055.jpg", pngBytes(2, 2)},
        {"Assets/padding.bin", noise(1u << 20, 2)},
    };
    // Both mods get the same bundles on disk; those of "NightShift" are taken off it again below.
    for (std::string mod : {"NightShift", "Night Shift (v2)"}) {
        writeBundle(root_ / mod / "Assets/sfx", sounds);
        writeBundle(root_ / mod / "Assets/gfx", textures);
    }
    writeFile(root_ / "NightShift/cover.png", pngBytes(8, 4));
    // Served from memory in paced pieces rather than as files.
    for (std::string bundle : {"sfx", "gfx"}) {
        fs::path file = root_ / "NightShift/Assets" / bundle;
        // The writer commits to a path, so the bundle goes through a file before its bytes are
        // kept here.
        paced_["/NightShift/Assets/" + bundle] = readBack(file);
        // The HTTP library looks in mount points before it tries the registered handlers, so a
        // file left here would be served at full speed and the paced route never reached.
        fs::remove(file);
    }
    // This mod's gfx is whole; its sfx comes from a handler that breaks off.
    writeBundle(root_ / "Cut/Assets/gfx", textures);
    writeFile(root_ / "SlowBundle/Mod.json", R"({"version":1,"displayName":"Slow Bundle","size":1})");
    // A description of a size no description may have.
    writeFile(root_ / "Huge/Mod.json", R"({"version":1,"displayName":")" + std::string(2u << 20, 'x') + R"("})");
    writeBundle(root_ / "SlowBundle/Assets/gfx", textures);
}

void FixtureRepository::addRoutes() {
    auto& r = server_.routes;
    // Recorded as each request arrives: a logger runs only once the answer is written, which for a refused
    // download can be after the test has already looked.
    r.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mutex_);
        requested_.push_back(req.target);
        // Unhandled passes the request on to the mount point and the routes; Handled would end it
        // here with an empty answer.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    r.set_mount_point("/", root_.string());
    for (auto& [path, bytes] : paced_) {
        // Points into paced_. Map nodes do not move, but an entry must not be erased or changed
        // while the server can still use it.
        const std::string* body = &bytes;
        r.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         server_.holdFor(3ms);
                                         // At most 64 KiB after each 3 ms wait. A bundle holds
                                         // over 1 MiB of noise, so it needs at least 17 pieces and
                                         // about 50 ms; the last piece is whatever remains.
                                         std::size_t n = std::min<std::size_t>(64 * 1024, body->size() - offset);
                                         return sink.write(body->data() + offset, n);
                                     });
        });
    }
    r.Get("/Slow/Mod.json", [this](const httplib::Request&, httplib::Response& res) {
        server_.holdFor(300ms);
        res.set_content(R"({"version":7,"displayName":"Slow","size":0.5})", "application/json");
    });
    r.Get("/Broken/Mod.json", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        // The body would parse as a good description, so a client that overlooked the status would
        // show a panel for it.
        res.set_content(R"({"version":9,"displayName":"Error page that looks like a description"})", "application/json");
    });
    r.Get("/Cut/Assets/sfx", [](const httplib::Request&, httplib::Response& res) {
        // Promises 200000 bytes and delivers 5004. The second call has a non-zero offset, and
        // returning false there drops the connection with the body incomplete.
        res.set_content_provider(200000, "application/octet-stream", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;
            std::string part = "PK\x03\x04" + std::string(5000, 'x');
            sink.write(part.data(), part.size());
            return true;
        });
    });
    r.Get("/SlowBundle/Assets/sfx", [this](const httplib::Request&, httplib::Response& res) {
        // Sends 1000 of the promised 200000 bytes, then holds the connection for up to five
        // seconds before giving up, which leaves time to act on a download that has begun but does
        // not advance.
        res.set_content_provider(200000, "application/octet-stream", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0) {
                server_.holdFor(5000ms);
                return false;
            }
            std::string part(1000, 'x');
            sink.write(part.data(), part.size());
            return true;
        });
    });
}

std::vector<std::string> FixtureRepository::requested() {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, because requests may still be arriving while the caller
    // looks at it.
    return requested_;
}

void FixtureRepository::clearRequests() {
    std::lock_guard lock(mutex_);
    requested_.clear();
}

void FixtureRepository::install(const std::string& mod, const fs::path& modsFolder) const {
    fs::create_directories(modsFolder / mod);
    // copy_file throws if the target exists, so installing the same mod twice into one folder
    // fails.
    fs::copy_file(root_ / mod / "Mod.json", modsFolder / mod / "Mod.json");
    for (std::string bundle : {"sfx", "gfx"}) {
        auto paced = paced_.find("/" + mod + "/Assets/" + bundle);
        // Paced bundles are no longer on disk and come from paced_, the others from the served
        // folder. "Assets/sfx" in the repository becomes plain "sfx" beside Mod.json on the
        // device.
        writeFile(modsFolder / mod / bundle, paced != paced_.end() ? paced->second : readBack(root_ / mod / "Assets" / bundle));
    }
}

}  // namespace modtest
