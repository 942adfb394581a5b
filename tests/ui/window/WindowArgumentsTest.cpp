/*
 * Checks ParseWindowArguments with a table: each row holds a list of arguments and the outcome
 * expected of it, and one test body compares help, project, ignored files, language and error. A
 * new case needs only a new row, whose label also names the test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestRowName.h"
#include "window/WindowArguments.h"

namespace tandem {
namespace {

struct ArgumentsCase {
    const char* what;
    // The arguments alone, without the program's name, so an empty list is a plain start.
    std::vector<std::string> args;
    bool help;
    std::optional<std::string> project;
    std::vector<std::string> ignored;
    // The defaults let rows that concern neither a language nor an error leave off the last two
    // members.
    std::optional<Language> language = std::nullopt;
    bool refused = false;  // the line is wrong
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct.
void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.what; }

class WindowArgumentsCases : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(WindowArgumentsCases, NameOneProjectToOpen) {
    const ArgumentsCase& c = GetParam();
    const WindowArguments parsed = ParseWindowArguments(c.args);
    EXPECT_EQ(parsed.help, c.help);
    EXPECT_EQ(parsed.project, c.project);
    EXPECT_EQ(parsed.ignored, c.ignored);
    EXPECT_EQ(parsed.language, c.language);
    // Only the presence of an error is checked, not its words. The other results still count: with
    // the unknown "de", a.tnd remains the project.
    EXPECT_EQ(!parsed.error.empty(), c.refused) << parsed.error;
}

// The first "--" ends the options. In "-- -- a.tnd" the second is thus the project's name, and
// a.tnd is ignored as a further file.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, WindowArgumentsCases,
    testing::Values(
        ArgumentsCase{"nothing", {}, false, std::nullopt, {}},
        ArgumentsCase{"one file", {"a.tnd"}, false, "a.tnd", {}},
        ArgumentsCase{"a name after the dashes", {"--", "-x.tnd"}, false, "-x.tnd", {}},
        ArgumentsCase{"help after the dashes is a name", {"--", "--help"}, false, "--help", {}},
        ArgumentsCase{"help", {"--help"}, true, std::nullopt, {}},
        ArgumentsCase{
            "a second file", {"a.tnd", "b.tnd", "c.tnd"}, false, "a.tnd", {"b.tnd", "c.tnd"}},
        ArgumentsCase{"dashes twice", {"--", "--", "a.tnd"}, false, "--", {"a.tnd"}},
        ArgumentsCase{
            "English", {"--language", "en", "a.tnd"}, false, "a.tnd", {}, Language::English},
        ArgumentsCase{
            "Russian joined", {"--language=ru"}, false, std::nullopt, {}, Language::Russian},
        ArgumentsCase{"an unknown language",
                      {"--language", "de", "a.tnd"},
                      false,
                      "a.tnd",
                      {},
                      std::nullopt,
                      true},
        ArgumentsCase{"a language without a value",
                      {"--language"},
                      false,
                      std::nullopt,
                      {},
                      std::nullopt,
                      true},
        ArgumentsCase{"a language after the dashes is a name",
                      {"--", "--language=en"},
                      false,
                      "--language=en",
                      {}}),
    RowNameFromWhat{});

}  // namespace
}  // namespace tandem
