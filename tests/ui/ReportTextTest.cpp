/*
 * Checks that ReportText::Show turns a QTextEdit from one list of rows into another and leaves
 * just the new rows, with their weight and colour. Short strings stand for the lists: RowsOf
 * expands them, Show is called with the old and then the new list, and ExpectShown reads the
 * document back after each call. A last test checks that text the reader has selected stays
 * selected when rows come in above it.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "ReportText.h"
#include "TestRowName.h"

namespace tandem {
namespace {

using Kind = ReportRow::Kind;

// Makes one row per letter: "Aa!w" gives "Head A", "value a" and "warn w". A '!' must have a
// letter after it, because the loop steps over both characters at once.
std::vector<ReportRow> RowsOf(const char* letters) {
    // Upper case: a heading; '!' before a letter: a warning.
    std::vector<ReportRow> rows;
    for (const char* c = letters; *c != 0; ++c) {
        if (*c == '!') {
            ++c;
            rows.push_back({Kind::Warning, std::string("warn ") + *c});
        } else if (std::isupper(static_cast<unsigned char>(*c))) {
            rows.push_back({Kind::Heading, std::string("Head ") + *c});
        } else {
            rows.push_back({Kind::Value, std::string("value ") + *c});
        }
    }
    return rows;
}

// What the reader sees: each paragraph's text, weight and colour.
void ExpectShown(const QTextEdit& view, const std::vector<ReportRow>& rows) {
    const QTextDocument* document = view.document();
    // A QTextDocument keeps one block even with no text, so the block count cannot tell no rows
    // from one row; emptiness is asked for instead.
    if (rows.empty()) {
        EXPECT_TRUE(document->isEmpty());
        return;
    }
    ASSERT_EQ(document->blockCount(), static_cast<int>(rows.size()))
        << document->toPlainText().toStdString();
    QTextBlock block = document->begin();
    for (const ReportRow& row : rows) {
        EXPECT_EQ(block.text().toStdString(), row.text);
        // The format of the first fragment stands for the whole paragraph.
        const QTextCharFormat format = block.begin().fragment().charFormat();
        // Headings and warnings are both bold; the colour alone sets a warning apart.
        EXPECT_EQ(format.fontWeight() == QFont::Bold, row.kind != Kind::Value) << row.text;
        EXPECT_EQ(format.foreground().color() == QColor(kWarningColor), row.kind == Kind::Warning)
            << row.text;
        block = block.next();
    }
}

struct Change {
    const char* what;
    const char* before;
    const char* after;
};

class ReportTextChanges : public testing::TestWithParam<Change> {};

TEST_P(ReportTextChanges, LeaveExactlyTheNewRows) {
    QTextEdit view;
    ReportText text(view);
    text.Show(RowsOf(GetParam().before));
    ExpectShown(view, RowsOf(GetParam().before));
    // Show must return true just when the rows differ, and rows from RowsOf differ when their
    // strings do. Only the case "nothing changes" expects false.
    EXPECT_EQ(text.Show(RowsOf(GetParam().after)),
              std::string(GetParam().before) != GetParam().after);
    ExpectShown(view, RowsOf(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(ReportText, ReportTextChanges,
                         testing::Values(Change{"nothing changes", "AabBc", "AabBc"},
                                         Change{"one value changes", "AabBc", "AaxBc"},
                                         Change{"a warning comes in the middle", "AabBc",
                                                "Aa!wbBc"},
                                         Change{"a warning goes", "Aa!wbBc", "AabBc"},
                                         Change{"rows come at the start", "abc", "Xabc"},
                                         Change{"rows go at the start", "XYabc", "abc"},
                                         Change{"rows come at the end", "Aab", "AabBcd"},
                                         Change{"rows go at the end", "AabBcd", "Aab"},
                                         Change{"a heading becomes a warning", "AaB", "Aa!B"},
                                         Change{"every row changes and more come", "ab", "XYZ"},
                                         Change{"all go", "Aab", ""}, Change{"all come", "", "Aab"},
                                         Change{"repeated rows", "aaaa", "aa"}),
                         RowNameFromWhat{});

// Rows coming above keep the reader's selection on the text it was on.
TEST(ReportText, ASelectionStaysOnItsText) {
    QTextEdit view;
    ReportText text(view);
    text.Show(RowsOf("AabBc"));
    // The rows are A, a, b, B, c, so block 4, counted from 0, is "value c".
    const QTextBlock selected = view.document()->findBlockByNumber(4);
    QTextCursor cursor(selected);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    ASSERT_EQ(view.textCursor().selectedText(), "value c");
    // Two warnings come in above, which moves "value c" from block 4 to block 6. Setting the whole
    // text anew would drop the selection.
    text.Show(RowsOf("A!wa!xbBc"));
    EXPECT_EQ(view.textCursor().selectedText(), "value c");
    EXPECT_FALSE(view.document()->isUndoRedoEnabled());
}

}  // namespace
}  // namespace tandem
