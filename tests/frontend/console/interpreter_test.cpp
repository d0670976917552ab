// The console's interpreter over commands made up for the test: how a line is
// split, dispatched and echoed, what a refusal leaves behind, and the 30-line
// scrollback its views are told of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "frontend/console/console_interpreter.hpp"

namespace {

using frontend::ConsoleCall;
using frontend::ConsoleCommands;
using frontend::ConsoleInterpreter;
using Lines = std::vector<std::string>;

TEST(ConsoleTokenize, SplitsAtBlanksOutsideQuotesAndDropsTheQuotes) {
    struct Row {
        const char* line;
        Lines tokens;
    };
    // Quotes merely stop blanks from splitting; they don't start a token, so a"b c"d is the single
    // token "ab cd". An unclosed quote runs to the end of the line and keeps its double blank. An
    // empty pair gives no token. A line break splits even inside quotes, while a tab doesn't split
    // at all.
    const Row rows[] = {
        {"teleport 914", {"teleport", "914"}},
        {"teleport \"room2 offices\"", {"teleport", "room2 offices"}},
        {"   a    b  ", {"a", "b"}},
        {"a\"b c\"d", {"ab cd"}},
        {"a \"unclosed quote  here", {"a", "unclosed quote  here"}},
        {"\"\"", {}},
        {"a \"\" b", {"a", "b"}},
        {"\"a\nb\"", {"a", "b"}},
        {"a\tb", {"a\tb"}},
        {"\"te\"leport x", {"teleport", "x"}},
        {"", {}},
    };
    for (const Row& r : rows) EXPECT_EQ(ConsoleInterpreter::Tokenize(r.line), r.tokens) << r.line;
}

// Supplies an interpreter with three small commands: one that prints its arguments, one without a
// handler and one that refuses. Its world holds no game scene, so the results depend on the
// interpreter alone.
class Interpreter : public ::testing::Test {
protected:
    Interpreter() : console(world, commands()) {}

    static ConsoleCommands commands() {
        ConsoleCommands c;
        // Prints its arguments, one to a line, as they reached it.
        c.add("echo", {[](const ConsoleCall& call) {
                           for (const std::string& a : call.args) call.console.AppendLogLine(a);
                       },
                       "Prints its words."});
        // Registered but without a handler, which must be reported differently from a name that
        // isn't registered.
        c.add("nothing", {nullptr, ""});
        c.add("fail", {[](const ConsoleCall& call) {
                           // Printed ahead of the throw to show that a refusal doesn't take back
                           // lines already in the log.
                           call.console.AppendLogLine("before the refusal");
                           throw frontend::ConsoleRefusal("Refused.");
                       },
                       ""});
        return c;
    }
    // The log has no value until the first line is appended; this turns that state into an empty
    // list.
    Lines log() const { return console.logLines() ? *console.logLines() : Lines{}; }

    engine::QuietStderr quiet;
    // Must stay declared before the console, which is constructed with it: members are built in
    // this order and destroyed in reverse, so the world outlives the interpreter.
    engine::World world;
    ConsoleInterpreter console;
};

TEST_F(Interpreter, EchoesEachLineThenRunsOrExplainsItAndKeepsTheLinesThatRan) {
    struct Row {
        const char* line;
        Lines printed;  // after the echo
        // Tells whether the line goes into the history, not whether a command succeeded: an
        // unknown name and a missing handler count as ran, a blank line and a refusal don't.
        bool ran;
    };
    // An unknown name is reported in lower case, "Foo" as 'foo', while a blank line is quoted
    // exactly as typed, with its three spaces.
    const Row rows[] = {
        {"ECHO Ab \"c d\"", {"Ab", "c d"}, true},
        {"\"ec\"ho x", {"x"}, true},
        {"", {"Unable to process command ''"}, false},
        {"   ", {"Unable to process command '   '"}, false},
        {"Foo \"two words\"", {"Unknown command 'foo', type 'help' for list."}, true},
        {"!!", {"Unknown command '!!', type 'help' for list."}, true},
        {"nothing", {"Unable to process command 'nothing', handler was null."}, true},
        {"fail now", {"before the refusal", "Refused."}, false},
    };
    for (const Row& r : rows) {
        // A new interpreter for each row keeps earlier lines out of the log and history compared
        // below; the fixture's own console isn't used here.
        ConsoleInterpreter fresh(world, commands());
        const bool processed = fresh.RunCommandLine(r.line);
        // The echo repeats the line as typed, with its case and quotes, before the row's own
        // output follows.
        Lines expected{std::string("$ ") + r.line};
        expected.insert(expected.end(), r.printed.begin(), r.printed.end());
        EXPECT_EQ(*fresh.logLines(), expected) << r.line;
        EXPECT_EQ(fresh.history(), r.ran ? Lines{r.line} : Lines{}) << r.line;
        // Only a refusal asks the view to keep the line for correcting.
        EXPECT_EQ(processed, std::string(r.line) != "fail now") << r.line;
    }
}

TEST_F(Interpreter, KeepsTheLast30LinesOldestFirstAndTellsItsSubscribers) {
    // Before the first line the log has no value at all, which is not the same as an empty list.
    EXPECT_FALSE(console.logLines().has_value());
    Lines told;
    int calls = 0;
    const auto id = console.SubscribeLogChanged([&](const Lines& lines) {
        told = lines;
        ++calls;
    });
    for (int i = 1; i <= 40; ++i) console.AppendLogLine("line " + std::to_string(i));
    ASSERT_EQ(log().size(), ConsoleInterpreter::kScrollbackLines);
    EXPECT_EQ(log().front(), "line 11");
    EXPECT_EQ(log().back(), "line 40");
    // A subscriber is handed the whole scrollback, not just the new line, and is called once per
    // line even when an old one drops out.
    EXPECT_EQ(told, log());
    EXPECT_EQ(calls, 40);

    console.UnsubscribeLogChanged(id);
    console.UnsubscribeLogChanged(id);  // a second time does nothing
    console.AppendLogLine("unheard");
    EXPECT_EQ(calls, 40);
    EXPECT_EQ(log().back(), "unheard");
}

TEST_F(Interpreter, ASubscriberMayLeaveWhileItIsTold) {
    // Declared ahead of the callback, which holds it by reference: the id is known only once the
    // subscribe call has returned, and the callback reads it later, when the first line arrives.
    ConsoleInterpreter::Subscription self = 0;
    int first = 0, second = 0;
    self = console.SubscribeLogChanged([&](const Lines&) {
        ++first;
        console.UnsubscribeLogChanged(self);
    });
    // Stands behind the subscriber that leaves, so a removal in the middle of a round that skipped
    // the next one would show: the count would be 1 and not 2.
    console.SubscribeLogChanged([&](const Lines&) { ++second; });
    console.AppendLogLine("a");
    console.AppendLogLine("b");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
