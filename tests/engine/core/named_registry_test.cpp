/*
 * Checks that a name registry keeps the order of adding, finds entries by exact name and holds on
 * to the first entry when a name comes twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/named_registry.hpp"
#include "engine/platform/log.hpp"

using namespace engine;

namespace {

TEST(NamedRegistry, KeepsTheOrderAddedAndFindsByName) {
    NamedRegistry<int> r;
    EXPECT_TRUE(r.empty());
    EXPECT_TRUE(r.add("zeta", 1));
    EXPECT_TRUE(r.add("alpha", 2));
    EXPECT_TRUE(r.add("mid", 3));
    std::vector<std::string> order;
    for (const auto& e : r) order.push_back(e.name);
    EXPECT_EQ(order, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    ASSERT_NE(r.find("alpha"), nullptr);
    EXPECT_EQ(*r.find("alpha"), 2);
    // Matching is case-sensitive, and a miss gives a null pointer.
    EXPECT_EQ(r.find("Alpha"), nullptr);
}

TEST(NamedRegistry, ATakenNameIsRefusedAndLoggedAndTheFirstStays) {
    NamedRegistry<int> r;
    std::vector<std::string> lines;
    // Declared after lines, so the subscription ends before the vector it writes to is destroyed.
    LogSubscription sub([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) lines.emplace_back(text);
    });
    ASSERT_TRUE(r.add("door", 1));
    EXPECT_FALSE(r.add("door", 2));
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(*r.find("door"), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'door'"), std::string::npos);
}

}  // namespace
