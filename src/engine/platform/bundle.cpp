/*
 * Reads zip archives through libzip by entry name, and writes them. Opening walks the archive
 * once, sorts out folder entries and refused names, and builds an index from name to entry number
 * that contains() and read() rely on afterwards. The Bundle owns the libzip handle until it is
 * destroyed. The writer only collects entries until commit(), which hands them to libzip in order
 * and lets zip_close() produce the file.
 */
#include "engine/platform/bundle.hpp"

#include <zip.h>

namespace engine {

namespace {

// A failed zip_open() leaves only a code and no archive to ask, so a temporary zip_error_t
// produces the text. It is copied into a string before zip_error_fini() releases it.
std::string describeZipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

bool isSafeBundleEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Taken as unsigned, so the bytes of UTF-8 names, which are above 0x7f, pass instead of
    // comparing as negative.
    for (unsigned char c : name)
        if (c == '\\' || c < 0x20 || c == 0x7f) return false;
    std::size_t start = 0;
    // Checks one path component per turn: "a/../b" is refused at its second component, while
    // "a..b" passes because only a whole ".." counts. At the last component end is name.size(), so
    // start goes past it and the loop stops.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

Bundle::Bundle(std::filesystem::path file, zip* archive) : file_(std::move(file)), archive_(archive) {}

// Discarding closes the archive without writing anything back.
Bundle::~Bundle() { zip_discard(archive_); }

Bundle::OpenResult Bundle::open(const std::filesystem::path& file) {
    if (!files::fileExists(file)) return {nullptr, "no bundle file at " + file.string()};
    int code = 0;
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) return {nullptr, file.string() + " is not a readable bundle: " + describeZipError(code)};
    // From here the Bundle owns the archive, so each early return below also closes it.
    std::unique_ptr<Bundle> bundle(new Bundle(file, archive));

    // The count is bounded before the loop, which limits how large the index and the name list can
    // grow.
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries)
        return {nullptr, file.string() + " lists " + std::to_string(count) + " entries, more than " +
                             std::to_string(kMaxEntries)};
    std::size_t refused = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const char* raw = zip_get_name(archive, i, 0);
        if (!raw) return {nullptr, file.string() + " is damaged: " + zip_strerror(archive)};
        std::string name = raw;
        if (!name.empty() && name.back() == '/') continue;  // a folder entry
        if (!isSafeBundleEntryName(name)) {
            // Counts every refusal but words only the first 16: 20 refused names give 16 lines and
            // one more that counts the other 4.
            if (++refused <= kMaxRefusalsTold)
                bundle->refused_.push_back("Bundle " + file.string() + ": entry '" + name + "' refused: not a safe asset path");
            continue;
        }
        // When a name occurs twice the first entry wins, in the index and in the list alike.
        // emplace() stores its own copy, so the name can still be moved afterwards.
        if (bundle->indexByName_.emplace(name, i).second) bundle->names_.push_back(std::move(name));
    }
    if (refused > kMaxRefusalsTold)
        bundle->refused_.push_back("Bundle " + file.string() + ": " + std::to_string(refused - kMaxRefusalsTold) +
                                   " more entries refused: not safe asset paths");
    return {std::move(bundle), {}};
}

bool Bundle::contains(std::string_view name) const { return indexByName_.count(std::string(name)) != 0; }

// Turns a name into bytes in stages: name check, index lookup, claimed size, then the data. The
// size is compared with maxBytes before the buffer is allocated, and the number of bytes really
// delivered is compared with the claim at the end.
files::ReadResult Bundle::read(std::string_view name, std::size_t maxBytes) const {
    const std::string where = file_.string() + ": '" + std::string(name) + "'";
    if (!isSafeBundleEntryName(name)) return {std::nullopt, where + " is not a safe asset path"};
    auto it = indexByName_.find(std::string(name));
    if (it == indexByName_.end()) return {std::nullopt, where + " is not in the bundle"};

    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size field means something only when libzip sets its flag in valid.
    if (zip_stat_index(archive_, it->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return {std::nullopt, where + " is damaged: " + zip_strerror(archive_)};
    if (stat.size > maxBytes)
        return {std::nullopt, where + " claims " + std::to_string(stat.size) + " bytes, more than the limit of " +
                                  std::to_string(maxBytes)};

    zip_file_t* entry = zip_fopen_index(archive_, it->second, 0);
    if (!entry) return {std::nullopt, where + " cannot be read: " + zip_strerror(archive_)};
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    std::size_t filled = 0;
    std::string error;
    // zip_fread() may deliver less than asked, so reading goes on from filled. A return of 0 means
    // the data ended early, which is reported as truncated below.
    while (filled < bytes.size()) {
        zip_int64_t got = zip_fread(entry, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            error = zip_file_strerror(entry);
            break;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // One read past the claimed size: libzip compares the checksum there, and an
    // entry that holds more than it claims shows itself.
    if (error.empty() && filled == bytes.size()) {
        char probe = 0;
        zip_int64_t extra = zip_fread(entry, &probe, 1);
        if (extra < 0) error = zip_file_strerror(entry);
        if (extra > 0) error = "it holds more than the " + std::to_string(bytes.size()) + " bytes it claims";
    }
    zip_fclose(entry);
    // A read error is reported ahead of a short count, since it explains why the count is short.
    if (!error.empty()) return {std::nullopt, where + " is damaged: " + error};
    if (filled != bytes.size())
        return {std::nullopt, where + " is truncated: " + std::to_string(filled) + " of " +
                                  std::to_string(bytes.size()) + " bytes"};
    return {std::move(bytes), {}};
}

void BundleWriter::addFile(std::string entryName, std::filesystem::path source) {
    entries_.push_back({std::move(entryName), std::move(source), {}});
}

void BundleWriter::addBytes(std::string entryName, std::string bytes) {
    entries_.push_back({std::move(entryName), {}, std::move(bytes)});
}

bool BundleWriter::commit(const std::filesystem::path& target, std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (entries_.empty()) {
        // libzip writes no file for an archive without entries; an empty bundle is still a bundle.
        static constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};
        std::string why;
        // The length is passed explicitly because the array contains zero bytes, which would end a
        // plain C string.
        if (!files::writeFileAtomic(target, std::string_view(kEmptyArchive, sizeof kEmptyArchive), &why))
            return fail(why);
        return true;
    }
    int code = 0;
    zip* archive = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return fail("cannot create " + target.string() + ": " + describeZipError(code));
    for (const Entry& e : entries_) {
        // An empty source path selects the bytes. The last argument 0 leaves the buffer with its
        // owner, so e.bytes must stay alive until zip_close() has read it; entries_ outlives this
        // call.
        zip_source_t* source = e.source.empty() ? zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0)
                                                : zip_source_file(archive, e.source.c_str(), 0, 0);
        // With the overwrite flag, a later entry of the same name replaces the earlier one.
        if (!source || zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            std::string why = zip_strerror(archive);
            // libzip takes over the source only when adding succeeds, so after a failure it is
            // still ours to free.
            if (source) zip_source_free(source);
            zip_discard(archive);
            return fail("cannot add '" + e.name + "' to " + target.string() + ": " + why);
        }
    }
    // The entries' data is read and written here, so a missing source file may show up only now. A
    // failed close leaves the archive open, hence the discard.
    if (zip_close(archive) != 0) {
        std::string why = zip_strerror(archive);
        zip_discard(archive);
        return fail("cannot write " + target.string() + ": " + why);
    }
    return true;
}

}  // namespace engine
