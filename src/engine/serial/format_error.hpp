#pragma once

#include <stdexcept>

namespace engine::serial {

// A byte stream that is not a well-formed stream of its schema's records, or a record that cannot
// be written as one. The message says what was wrong and where, for logs and tools; a caller
// showing it to players words it for them.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::serial
