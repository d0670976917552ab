#pragma once

#include <string>

namespace engine::serial {

// Joins pieces of text (strings, views, literals) by appending; also keeps clear of GCC 12's false
// -Wrestrict warning on "literal" + std::string.
template <class... Parts>
std::string concat(const Parts&... parts) {
    std::string out;
    (out.append(parts), ...);
    return out;
}

}  // namespace engine::serial
