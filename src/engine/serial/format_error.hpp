#pragma once

#include <stdexcept>

namespace engine::serial {

// A byte stream that is not a well-formed level record, or a record that cannot be written as one.
// The message says what was wrong and where; players are shown "Save file is broken" instead.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::serial
