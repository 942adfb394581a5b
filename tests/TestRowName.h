#pragma once
// Names the rows of a table-driven test after their own description, so a
// failing row reads ".../unequal_angles" rather than ".../2" and is found without
// counting. GoogleTest takes only [A-Za-z0-9_] in a name and stops at start-up
// on two rows of one suite with the same name, so descriptions must differ in
// their letters and digits.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tandem {

// The ASCII letters and digits of `text`, each run of anything else (blanks,
// punctuation, every byte of a UTF-8 letter) folded into one underscore and
// none at the ends; "row_<index>" when nothing is left.
inline std::string TestRowName(std::string_view text, std::size_t index) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!kept) {
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "row_" + std::to_string(index) : name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P for rows that carry their
// description in `what`.
struct RowNameFromWhat {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return TestRowName(info.param.what, info.index);
    }
};

}  // namespace tandem
