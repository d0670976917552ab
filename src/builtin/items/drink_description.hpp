#pragma once
// The drinks the drink machine pours, as the assets describe them (drinks.json), in their fixed order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/api/drink_cups.hpp"

namespace builtin {

// {"drinks": [...]}; none with the reason for anything malformed or out of
// range, or a drink without a name.
std::optional<std::vector<items::ZEV294CupsType>> parseDrinkFile(std::string_view json, std::string* error);

// The first drink one of whose names is the name, in any letter case; none when no drink has it.
const items::ZEV294CupsType* drinkNamed(const std::vector<items::ZEV294CupsType>& drinks, std::string_view name);

}  // namespace builtin
