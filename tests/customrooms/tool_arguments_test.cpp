/*
 * Exercises the parsers for tool settings: milliseconds read as bounded seconds, finite numbers,
 * and the watch text that splits into two ids, a comparison and a bound. The parsing tests run
 * tables of good and bad texts through free functions, with no world or room behind them.
 * Unreadable text throws std::runtime_error, but a watch text with no operator only makes
 * distanceCondition return false.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "customrooms/tool_arguments.hpp"

namespace {

using namespace customrooms;

TEST(ToolArguments, MillisecondsAreWholeNumbersMadeSecondsAndBounded) {
    struct Case {
        const char* text;
        float seconds;
    } good[] = {{"1500", 1.5f}, {" 250 ", 0.25f}, {"+100", 0.1f}, {"-5", 0.0f}, {"0", 0.0f}, {"2147483647", 10.0f}};
    // The second argument is the upper bound in seconds: 2147483647 ms comes back as 10, and -5 ms
    // as 0 instead of a negative time.
    for (const Case& c : good) EXPECT_FLOAT_EQ(millisecondsAsSeconds(c.text, 10.0f), c.seconds) << c.text;
    // The two long numbers lie one step outside a 32-bit int, so they throw and are not clamped to
    // the bound.
    for (const char* bad : {"1.5", "1,500", "", "ten", "2147483648", "-2147483649", "1e3"})
        EXPECT_THROW(millisecondsAsSeconds(bad, 10.0f), std::runtime_error) << bad;
}

TEST(ToolArguments, NumbersReadTheSameInEveryLocaleAndStayFinite) {
    EXPECT_FLOAT_EQ(finiteNumber("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(finiteNumber(" -2e1 "), -20.0f);
    for (const char* bad : {"1,5", "nan", "inf", "1e99", "", "3 m"}) EXPECT_THROW(finiteNumber(bad), std::runtime_error) << bad;
}

TEST(ToolArguments, AWatchTakesItsIdsBeforeTheFirstAngleAndItsOperatorByPrecedence) {
    struct Case {
        const char* text;
        const char* first;
        const char* second;
        Comparison comparison;
        float bound;
    } cases[] = {
        {"A, B >= 3", "A", "B", Comparison::AtLeast, 3},
        {"a,b<=0.5", "a", "b", Comparison::AtMost, 0.5f},
        {"a,b< 2", "a", "b", Comparison::Below, 2},
        {"a,b>1e1", "a", "b", Comparison::Above, 10},
        {"a,b,c>1", "a", "b", Comparison::Above, 1},
        // The ids end at the first "<"; the operator is the first of >=, <=, <, > the text holds.
        {"x,y>z<4", "x", "y>z", Comparison::Below, 4},
    };
    for (const Case& c : cases) {
        const DistanceWatch ids = distanceIds(c.text);
        EXPECT_EQ(ids.first, c.first) << c.text;
        EXPECT_EQ(ids.second, c.second) << c.text;
        Comparison comparison{};
        float bound = 0;
        ASSERT_TRUE(distanceCondition(c.text, comparison, bound)) << c.text;
        EXPECT_EQ(comparison, c.comparison) << c.text;
        EXPECT_FLOAT_EQ(bound, c.bound) << c.text;
    }
    // Two ids need both a comma and an angle after them: "a >= 3" lacks the first, "a,b" the
    // second.
    for (const char* bad : {"a >= 3", "a,b", "", "ab"}) EXPECT_THROW(distanceIds(bad), std::runtime_error) << bad;
    Comparison comparison{};
    float bound = 0;
    // The same text that distanceIds refuses is no error here, while an operator followed by an
    // unreadable bound is.
    EXPECT_FALSE(distanceCondition("a,b", comparison, bound));
    EXPECT_THROW(distanceCondition("a,b>far", comparison, bound), std::runtime_error);
}

TEST(ToolArguments, ComparisonsHoldAtTheirBounds) {
    EXPECT_TRUE(holds(Comparison::AtLeast, 3, 3));
    EXPECT_FALSE(holds(Comparison::Above, 3, 3));
    EXPECT_TRUE(holds(Comparison::AtMost, 3, 3));
    EXPECT_FALSE(holds(Comparison::Below, 3, 3));
    EXPECT_TRUE(holds(Comparison::Below, 2.9f, 3));
}

}  // namespace
