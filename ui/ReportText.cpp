#include "ReportText.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>

namespace tandem {

namespace {

QTextBlockFormat BlockFormat(const ReportRow& row) {
    QTextBlockFormat format;
    format.setTopMargin(row.kind == ReportRow::Kind::Heading ? 8 : 0);
    format.setBottomMargin(row.kind == ReportRow::Kind::Heading ? 2 : 0);
    return format;
}

QTextCharFormat CharFormat(const ReportRow& row) {
    QTextCharFormat format;
    format.setFontWeight(row.kind == ReportRow::Kind::Value ? QFont::Normal : QFont::Bold);
    if (row.kind == ReportRow::Kind::Warning) format.setForeground(QColor(kWarningColor));
    return format;
}

// Puts `row` in place of the paragraph under the cursor.
void Replace(QTextCursor& cursor, const ReportRow& row) {
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.setBlockFormat(BlockFormat(row));
    cursor.setBlockCharFormat(CharFormat(row));
    cursor.insertText(QString::fromStdString(row.text), CharFormat(row));
}

// Puts `row`'s text in place of the paragraph under the cursor, which is a
// row of the same kind: its formats stay, and so does the layout of the
// paragraph before, which a new block format would redo as well.
void ReplaceText(QTextCursor& cursor, const ReportRow& row) {
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(QString::fromStdString(row.text), CharFormat(row));
}

}  // namespace

ReportText::ReportText(QTextEdit& view) : m_view(view) {
    // A read-only view needs no history of its changes, which would only grow.
    m_view.document()->setUndoRedoEnabled(false);
    // Every changed paragraph is laid out again at each keystroke: text known
    // to run left to right spares every paragraph's search for its direction.
    // (Its letters keep their shaping: English rows would lose their kerning.)
    QTextOption option = m_view.document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    m_view.document()->setDefaultTextOption(option);
}

bool ReportText::Show(const std::vector<ReportRow>& rows) {
    if (rows == m_rows) return false;
    QTextDocument* document = m_view.document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (rows.empty()) {
        document->clear();
    } else if (m_rows.empty()) {
        // A new document holds one empty paragraph, the first row's.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) cursor.insertBlock();
            Replace(cursor, rows[i]);
        }
    } else {
        // Rows come and go in the middle (a warning, a band); the rows before
        // and after keep their paragraphs.
        const std::size_t oldCount = m_rows.size();
        const std::size_t newCount = rows.size();
        std::size_t head = 0;
        while (head < oldCount && head < newCount && m_rows[head] == rows[head]) ++head;
        std::size_t tail = 0;
        while (tail < oldCount - head && tail < newCount - head &&
               m_rows[oldCount - 1 - tail] == rows[newCount - 1 - tail]) {
            ++tail;
        }
        const std::size_t oldMiddle = oldCount - head - tail;
        const std::size_t newMiddle = newCount - head - tail;
        const std::size_t common = std::min(oldMiddle, newMiddle);
        for (std::size_t i = 0; i < common; ++i) {
            if (m_rows[head + i] == rows[head + i]) continue;
            cursor.setPosition(document->findBlockByNumber(static_cast<int>(head + i)).position());
            if (m_rows[head + i].kind == rows[head + i].kind)
                ReplaceText(cursor, rows[head + i]);
            else
                Replace(cursor, rows[head + i]);
        }
        if (oldMiddle > newMiddle) {
            // Paragraphs [first, last) go with the break before each, or
            // after it when they start the document.
            const int first = static_cast<int>(head + common);
            const int last = static_cast<int>(head + oldMiddle);
            const QTextBlock from = document->findBlockByNumber(first);
            const QTextBlock to = document->findBlockByNumber(last - 1);
            if (first > 0) {
                cursor.setPosition(from.previous().position() + from.previous().length() - 1);
                cursor.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
            } else {
                cursor.setPosition(from.position());
                cursor.setPosition(to.next().position(), QTextCursor::KeepAnchor);
            }
            cursor.removeSelectedText();
        } else {
            for (std::size_t i = common; i < newMiddle; ++i) {
                const std::size_t at = head + i;  // the new paragraph's number
                if (at > 0) {
                    const QTextBlock before = document->findBlockByNumber(static_cast<int>(at - 1));
                    cursor.setPosition(before.position() + before.length() - 1);
                    cursor.insertBlock();
                } else {
                    cursor.setPosition(0);
                    cursor.insertBlock();
                    cursor.setPosition(0);
                }
                Replace(cursor, rows[at]);
            }
        }
    }
    cursor.endEditBlock();
    m_rows = rows;
    return true;
}

}  // namespace tandem
