/*
 * Checks how ParseWindowArguments sorts the words of a command line into a help flag, at most one
 * project and the words left over. Each row gives the words and the three results expected from
 * them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestRowName.h"
#include "WindowArguments.h"

namespace tandem {
namespace {

struct ArgumentsCase {
    const char* what;
    std::vector<std::string> args;
    bool help;
    std::optional<std::string> project;
    std::vector<std::string> ignored;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.what; }

class WindowArgumentsCases : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(WindowArgumentsCases, NameOneProjectToOpen) {
    const ArgumentsCase& c = GetParam();
    const WindowArguments parsed = ParseWindowArguments(c.args);
    EXPECT_EQ(parsed.help, c.help);
    EXPECT_EQ(parsed.project, c.project);
    EXPECT_EQ(parsed.ignored, c.ignored);
}

// Only the first "--" ends the options; what follows is a name, even "--help" or a second "--". So
// "--", "--", "a.tnd" opens "--" and leaves "a.tnd" ignored. Names after the first one are kept in
// ignored, in their order.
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
        ArgumentsCase{"dashes twice", {"--", "--", "a.tnd"}, false, "--", {"a.tnd"}}),
    RowNameFromWhat{});

}  // namespace
}  // namespace tandem
