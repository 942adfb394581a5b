#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QFont>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "TestRowName.h"
#include "results/ReportList.h"
#include "results/WarningColor.h"

namespace tandem {
namespace {

using Kind = ReportRow::Kind;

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

// What the reader sees: each row's text, weight and colour.
void ExpectShown(const ReportList& list, const std::vector<ReportRow>& rows) {
    const QAbstractItemModel* model = list.model();
    ASSERT_EQ(model->rowCount(), static_cast<int>(rows.size())) << list.Text().toStdString();
    for (int i = 0; i < model->rowCount(); ++i) {
        const ReportRow& row = rows[static_cast<std::size_t>(i)];
        const QModelIndex index = model->index(i, 0);
        EXPECT_EQ(index.data().toString().toStdString(), row.text);
        EXPECT_EQ(index.data(Qt::FontRole).value<QFont>().bold(), row.kind != Kind::Value)
            << row.text;
        EXPECT_EQ(index.data(Qt::ForegroundRole).value<QBrush>().color() == QColor(kWarningColor),
                  row.kind == Kind::Warning)
            << row.text;
    }
}

struct Change {
    const char* what;
    const char* before;
    const char* after;
};

void PrintTo(const Change& change, std::ostream* os) {
    RowPrinter(os, change.what).Input("before", change.before).Input("after", change.after);
}

class ReportListChanges : public testing::TestWithParam<Change> {};

TEST_P(ReportListChanges, LeaveExactlyTheNewRows) {
    ReportList list;
    list.Show(RowsOf(GetParam().before));
    ExpectShown(list, RowsOf(GetParam().before));
    EXPECT_EQ(list.Show(RowsOf(GetParam().after)),
              std::string(GetParam().before) != GetParam().after);
    ExpectShown(list, RowsOf(GetParam().after));
    EXPECT_EQ(list.Rows(), RowsOf(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(ReportList, ReportListChanges,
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

// Only the rows that changed are told to the view, one by one: the view
// repaints them alone, and lays nothing out again.
TEST(ReportList, AChangedValueTouchesItsRowAlone) {
    ReportList list;
    list.Show(RowsOf("AabBcd"));
    QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
    list.Show(RowsOf("AaxBcy"));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), 2);
    EXPECT_EQ(changes[0][1].value<QModelIndex>().row(), 2);
    EXPECT_EQ(changes[1][0].value<QModelIndex>().row(), 5);
    EXPECT_EQ(resets.count(), 0);
}

// Rows coming above keep the reader's selection on the rows it was on, and
// a refresh keeps the place scrolled to; the selection is copied as lines.
TEST(ReportList, TheSelectionAndThePlaceStayAndAreCopied) {
    ReportList list;
    list.resize(200, 60);
    list.show();
    list.Show(RowsOf("AabBcdefghij"));
    QApplication::processEvents();
    list.selectionModel()->select(
        QItemSelection(list.model()->index(4, 0), list.model()->index(5, 0)),
        QItemSelectionModel::Select);
    ASSERT_EQ(list.SelectedText(), "value c\nvalue d");
    QScrollBar* scroll = list.verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum() / 2);
    const int place = scroll->value();

    list.Show(RowsOf("AabBcdefghiX"));  // a value changes below
    QApplication::processEvents();
    EXPECT_EQ(scroll->value(), place);
    list.Show(RowsOf("A!wa!xbBcdefghiX"));  // warnings come above
    QApplication::processEvents();
    EXPECT_EQ(list.SelectedText(), "value c\nvalue d");

    QApplication::clipboard()->clear();
    list.setFocus();
    QTest::keySequence(&list, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "value c\nvalue d");
    list.findChild<QAction*>("SelectAllRows")->trigger();
    list.CopySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), list.Text());
    EXPECT_EQ(list.Text().count('\n'), 13);
}

// A row longer than the list is wide goes on to further lines, in a list
// laid out again when its width changes or a row changes its length.
TEST(ReportList, ALongRowWrapsAtTheListsWidth) {
    ReportList list;
    list.resize(400, 300);
    list.show();
    const std::string words = "word word word word word word";
    list.Show({{Kind::Value, "short"}, {Kind::Value, "short"}});
    QApplication::processEvents();
    const int line = list.visualRect(list.model()->index(0, 0)).height();
    ASSERT_GT(line, 0);
    list.Show({{Kind::Value, "short"}, {Kind::Value, words}});
    QApplication::processEvents();
    EXPECT_EQ(list.visualRect(list.model()->index(1, 0)).height(), line);
    list.resize(120, 300);
    QTest::qWait(150);  // the list lays itself out a moment after a resize
    const int wrapped = list.visualRect(list.model()->index(1, 0)).height();
    EXPECT_GT(wrapped, line + line / 2);
    list.Show({{Kind::Value, "short"}, {Kind::Value, "short again"}});
    QApplication::processEvents();
    EXPECT_EQ(list.visualRect(list.model()->index(1, 0)).height(), line);
    // A row on one line that grows past the width wraps at once.
    list.Show({{Kind::Value, "short"}, {Kind::Value, words}});
    QApplication::processEvents();
    EXPECT_EQ(list.visualRect(list.model()->index(1, 0)).height(), wrapped);
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace tandem
