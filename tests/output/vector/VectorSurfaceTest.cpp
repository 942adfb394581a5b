/*
 * Runs XmlCharacters on UTF-16 texts and compares each result with the text an XML file can hold.
 * Units that XML 1.0 has no character for come back as U+FFFD, one for one, so a text keeps its
 * length in units. A surrogate is kept only as part of a high and low pair.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "TestRowName.h"
#include "vector/VectorSurface.h"

namespace tandem {
namespace {

struct XmlCharactersCase {
    const char* what;
    std::u16string text;
    std::u16string kept;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row prints its input text
// instead of the raw bytes of the struct.
void PrintTo(const XmlCharactersCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class XmlCharactersTest : public testing::TestWithParam<XmlCharactersCase> {};

TEST_P(XmlCharactersTest, HoldsTheTextToWhatXmlCanWrite) {
    const XmlCharactersCase& row = GetParam();
    EXPECT_EQ(XmlCharacters(QString::fromStdU16String(row.text)).toStdU16String(), row.kept);
}

// The NUL row passes the length 8 because its text begins with NUL: read as a terminated string it
// would be empty. In D800 D83D DE00 the first unit has no low surrogate after it and gives U+FFFD;
// the scan must then go on at D83D, or the pair would be lost.
INSTANTIATE_TEST_SUITE_P(
    VectorSurface, XmlCharactersTest,
    testing::Values(
        XmlCharactersCase{"Cyrillic quotes and markup are kept", u"ПЭП-1 <a&b> \"'",
                          u"ПЭП-1 <a&b> \"'"},
        XmlCharactersCase{"tab LF and CR are kept", u"a\tb\nc\rd", u"a\tb\nc\rd"},
        XmlCharactersCase{"NUL and the other C0 controls are replaced",
                          std::u16string(u"\0a\x01z\x08\x0B\x0C\x1F", 8),
                          u"\uFFFDa\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD"},
        XmlCharactersCase{"DEL and the C1 controls are kept", u"\x7F\x80\x9F", u"\x7F\x80\x9F"},
        XmlCharactersCase{"U FFFE and U FFFF are replaced", u"a\xFFFE\xFFFFz", u"a\uFFFD\uFFFDz"},
        XmlCharactersCase{"space U FFFD and the edges of the surrogates are kept",
                          u" \uD7FF\uE000\uFDD0\uFFFD", u" \uD7FF\uE000\uFDD0\uFFFD"},
        XmlCharactersCase{"a surrogate pair is kept", u"a\U0001F600\U0010FFFF",
                          u"a\U0001F600\U0010FFFF"},
        XmlCharactersCase{"a lone high surrogate is replaced", u"a\xD800z", u"a\uFFFDz"},
        XmlCharactersCase{"a lone low surrogate is replaced", u"a\xDC00z", u"a\uFFFDz"},
        XmlCharactersCase{"a high surrogate at the end is replaced", u"a\xDBFF", u"a\uFFFD"},
        XmlCharactersCase{"a high surrogate before a pair is replaced, the pair kept",
                          u"\xD800\xD83D\xDE00", u"\uFFFD\U0001F600"},
        XmlCharactersCase{"a low surrogate before a high one is replaced with it", u"\xDC00\xD800",
                          u"\uFFFD\uFFFD"},
        XmlCharactersCase{"an empty text stays empty", u"", u""}),
    RowNameFromWhat());

}  // namespace
}  // namespace tandem
