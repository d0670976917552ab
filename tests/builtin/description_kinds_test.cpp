/*
 * Loads a BuiltinSet from small hand-made builders, to pin down how a load runs its kinds.
 * Builders are registered by name in a DescriptionBuilders, and load calls them in that order,
 * each handing back templates or failing with a reason. The first test checks the order of the
 * templates and the lookups on the loaded set, the second that a failure ends the run before later
 * kinds are reached.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "builtin/builtin_set.hpp"
#include "builtin/description_builders.hpp"

namespace builtin {
namespace {

// The names are captured by copy because the builder runs later, inside load, when this parameter
// has gone out of scope.
DescriptionBuilder making(std::vector<std::string> names) {
    return [names](const DescriptionSource&, std::vector<engine::TemplatePtr>& built, std::string*) {
        for (const std::string& name : names) built.push_back(engine::makeTemplate(name, [](engine::GameObject&) {}));
        return true;
    };
}

std::vector<std::string> namesOf(const std::vector<engine::TemplatePtr>& templates) {
    std::vector<std::string> names;
    for (const auto& t : templates) names.push_back(t->name);
    return names;
}

// The builders in these tests ignore their source, so they need nothing from this folder.
const std::filesystem::path kNoFolder = std::filesystem::temp_directory_path() / "facility-no-descriptions";

TEST(DescriptionKinds, ASetBuildsTheKindsItIsGivenInTheirOrder) {
    DescriptionBuilders kinds;
    kinds.add("crates", making({"Crate"}));
    kinds.add("player", making({"FPSController", "Spare"}));
    BuiltinSet set;
    std::string error;
    ASSERT_TRUE(set.load(kinds, kNoFolder, false, &error)) << error;
    EXPECT_EQ(namesOf(set.allTemplates()), (std::vector<std::string>{"Crate", "FPSController", "Spare"}));
    EXPECT_EQ(set.player()->name, "FPSController");
    EXPECT_TRUE(set.rooms().empty());
    EXPECT_EQ(set.door1(), nullptr) << "a kind that was not given";
}

TEST(DescriptionKinds, TheFirstKindThatFailsStopsTheLoadWithItsReason) {
    bool laterRan = false;
    DescriptionBuilders kinds;
    kinds.add("crates", making({"Crate"}));
    kinds.add("broken", [](const DescriptionSource&, std::vector<engine::TemplatePtr>&, std::string* error) {
        return DescriptionSource::fail(error, "broken.json", "not a JSON object");
    });
    kinds.add("later", [&laterRan](const DescriptionSource&, std::vector<engine::TemplatePtr>&, std::string*) {
        laterRan = true;
        return true;
    });
    BuiltinSet set;
    std::string error;
    EXPECT_FALSE(set.load(kinds, kNoFolder, false, &error));
    EXPECT_EQ(error, "broken.json: not a JSON object");
    EXPECT_FALSE(laterRan);
}

}  // namespace
}  // namespace builtin
