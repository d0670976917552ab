#pragma once

#include <optional>
#include <string>
#include <vector>

// The values a stream holds by reference. Every string, list and array can be null, which is kept
// apart from empty: std::nullopt is null. Strings are UTF-8. Lists are .NET generic lists on the
// wire and arrays are arrays; both are vectors here.
namespace engine::serial {

using NullableString = std::optional<std::string>;
template <class T>
using NullableList = std::optional<std::vector<T>>;
template <class T>
using NullableArray = std::optional<std::vector<T>>;

}  // namespace engine::serial
