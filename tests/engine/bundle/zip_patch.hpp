#pragma once
// Forges the size claim of a bundle's first entry, for tests of readers that
// must not trust it.
#include <cstdint>
#include <cstring>
#include <string>

inline std::string withClaimedSize(std::string archive, std::uint32_t size) {
    auto patch = [&](std::size_t at) { std::memcpy(&archive[at], &size, 4); };
    patch(22);                               // local header: uncompressed size
    patch(archive.find("PK\x01\x02") + 24);  // directory entry: uncompressed size
    return archive;
}
