/*
 * Shows report rows in a list view and updates them by difference, so that equal rows at both ends
 * are left alone. Show compares the new rows with the model's, finds the changed middle and calls
 * the model's Set, Remove or Insert, whose signals drive the view. The delegate asks the model for
 * a row's kind and makes headings taller. The model's rows and texts are two vectors sharing one
 * index and must change together. Selected rows can be copied as text in list order.
 */
#include "ReportList.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "WarningColor.h"
#include "Words.h"

namespace tandem {

namespace {

// The row's kind, for the delegate that spaces the headings.
constexpr int kKindRole = Qt::UserRole;

// A heading's space above and below its line, in pixels.
constexpr int kHeadingSpaceAbove = 8;
// Both spaces are added in sizeHint and taken off again in paint; the two methods must agree, or
// the heading's line loses height.
constexpr int kHeadingSpaceBelow = 2;

}  // namespace

// The rows and their texts, each text made once when its row changes.
class ReportList::RowModel final : public QAbstractListModel {
  public:
    // Only bold is set on this font, so the delegate fills in family and size from the view's font
    // when it resolves the two.
    explicit RowModel(QObject* parent) : QAbstractListModel(parent) {
        m_bold.setBold(true);
        m_warning = QBrush(QColor(kWarningColor));
    }

    // A valid parent is a row, and the rows of a flat list have no children.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // An empty QVariant tells the view there is no data. The row is checked here once, before
        // either vector is indexed.
        if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) return {};
        const auto row = static_cast<std::size_t>(index.row());
        const ReportRow::Kind kind = m_rows[row].kind;
        switch (role) {
            case Qt::DisplayRole:
                return m_texts[row];
            case Qt::FontRole:
                // A Value row gives no font and so shows in the view's own; every other kind is
                // bold.
                return kind == ReportRow::Kind::Value ? QVariant() : QVariant(m_bold);
            case Qt::ForegroundRole:
                return kind == ReportRow::Kind::Warning ? QVariant(m_warning) : QVariant();
            case kKindRole:
                return static_cast<int>(kind);
            default:
                return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    const std::vector<ReportRow>& Rows() const { return m_rows; }
    const QString& TextOf(int row) const { return m_texts[static_cast<std::size_t>(row)]; }

    // Returns whether the row needs more room than before: a longer text,
    // or another kind, whose height differs.
    bool Set(std::size_t at, const ReportRow& row) {
        // Must be compared before the next line overwrites the old row.
        const bool grows = row.kind != m_rows[at].kind || row.text.size() > m_rows[at].text.size();
        m_rows[at] = row;
        m_texts[at] = QString::fromStdString(row.text);
        const QModelIndex changed = index(static_cast<int>(at));
        // One row at a time: the view repaints that row alone, where a range
        // repaints the whole list.
        emit dataChanged(changed, changed);
        return grows;
    }

    // The range must not be empty, because Qt is told an inclusive last row: two rows inserted at
    // 3 are announced as 3 to 4. It must not point into m_rows either, since the insertion can
    // move that vector's storage.
    void Insert(std::size_t at, std::vector<ReportRow>::const_iterator from,
                std::vector<ReportRow>::const_iterator to) {
        const auto count = static_cast<int>(to - from);
        beginInsertRows({}, static_cast<int>(at), static_cast<int>(at) + count - 1);
        // Both vectors grow between the begin and end calls, so the view is not told of a row
        // before its text is there.
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), from, to);
        std::vector<QString> texts;
        texts.reserve(static_cast<std::size_t>(count));
        for (auto row = from; row != to; ++row) texts.push_back(QString::fromStdString(row->text));
        m_texts.insert(m_texts.begin() + static_cast<std::ptrdiff_t>(at), texts.begin(),
                       texts.end());
        endInsertRows();
    }

    // Takes a half-open range that must not be empty: Remove(4, 6) announces and erases rows 4 and
    // 5.
    void Remove(std::size_t from, std::size_t to) {
        beginRemoveRows({}, static_cast<int>(from), static_cast<int>(to) - 1);
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(from),
                     m_rows.begin() + static_cast<std::ptrdiff_t>(to));
        m_texts.erase(m_texts.begin() + static_cast<std::ptrdiff_t>(from),
                      m_texts.begin() + static_cast<std::ptrdiff_t>(to));
        endRemoveRows();
    }

  private:
    std::vector<ReportRow> m_rows;
    std::vector<QString> m_texts;  // one a row
    QFont m_bold;                  // the view's font, made bold
    QBrush m_warning;
};

// Spaces a heading from the rows above and below; the selection's highlight
// covers its line only.
class ReportList::RowLook final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Adds 10 pixels in all, the same amount that paint leaves free.
        if (IsHeading(index)) size.rheight() += kHeadingSpaceAbove + kHeadingSpaceBelow;
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!IsHeading(index)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem line(option);
        // A heading 28 pixels high keeps 18 for its line, starting 8 below the top.
        line.rect.adjust(0, kHeadingSpaceAbove, 0, -kHeadingSpaceBelow);
        QStyledItemDelegate::paint(painter, line, index);
    }

  private:
    static bool IsHeading(const QModelIndex& index) {
        return index.data(kKindRole).toInt() == static_cast<int>(ReportRow::Kind::Heading);
    }
};

ReportList::ReportList(QWidget* parent) : QListView(parent) {
    // A view does not take ownership of its model or delegate; the parent passed to each is what
    // deletes them.
    m_rows = new RowModel(this);
    setModel(m_rows);
    setItemDelegate(new RowLook(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    // A line too long for the window scrolls sideways, whole.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);

    m_copy = new QAction(this);
    m_copy->setObjectName("CopyRows");
    SetText(m_copy, QT_TRANSLATE_NOOP("Words", "Копировать"));
    m_copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the focus is in this list or a child of it, so the same keys
    // keep their meaning elsewhere in the window.
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copy, &QAction::triggered, this, [this] { CopySelection(); });
    auto* all = new QAction(this);
    all->setObjectName("SelectAllRows");
    SetText(all, QT_TRANSLATE_NOOP("Words", "Выделить всё"));
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(all, &QAction::triggered, this, [this] { selectAll(); });
    // Serves two ends: a shortcut needs its action to be added to a widget, and ActionsContextMenu
    // builds the menu from the widget's actions.
    addActions({m_copy, all});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

ReportList::~ReportList() = default;

const std::vector<ReportRow>& ReportList::Rows() const { return m_rows->Rows(); }

// Returns false when nothing differs. Otherwise the middle between the equal ends is overwritten
// in place, then shortened or lengthened. From A B C to A X Y C, head and tail are 1 and the
// middles 1 and 2, so B is set to X and Y is inserted at 2.
bool ReportList::Show(const std::vector<ReportRow>& rows) {
    // This refers to the model's live rows, so its size is taken below before any of them change.
    const std::vector<ReportRow>& old = m_rows->Rows();
    if (rows == old) return false;
    // Rows come and go in the middle (a warning, a band); the rows before
    // and after stay as they are.
    const std::size_t oldCount = old.size();
    const std::size_t newCount = rows.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && old[head] == rows[head]) ++head;
    std::size_t tail = 0;
    // Stopping short of head keeps the two ends from sharing a row: from A A to A, head is 1 and
    // tail 0, so one row is removed.
    while (tail < oldCount - head && tail < newCount - head &&
           old[oldCount - 1 - tail] == rows[newCount - 1 - tail]) {
        ++tail;
    }
    const std::size_t oldMiddle = oldCount - head - tail;
    const std::size_t newMiddle = newCount - head - tail;
    const std::size_t common = std::min(oldMiddle, newMiddle);
    bool grows = false;
    for (std::size_t i = head; i < head + common; ++i) {
        // Set stands on the left of ||, because on the right it would be skipped, and the row not
        // updated, once grows is true.
        if (old[i] != rows[i]) grows = m_rows->Set(i, rows[i]) || grows;
    }
    const auto at = [&rows](std::size_t i) {
        return rows.begin() + static_cast<std::ptrdiff_t>(i);
    };
    if (oldMiddle > newMiddle)
        m_rows->Remove(head + common, head + oldMiddle);
    else if (newMiddle > oldMiddle)
        m_rows->Insert(head + common, at(head + common), at(head + newMiddle));
    // Rows that came or went are laid out by the view itself.
    if (grows) scheduleDelayedItemsLayout();
    return true;
}

QString ReportList::Text() const {
    QStringList lines;
    // The same order and line breaks as SelectedText, but over every row.
    for (int row = 0; row < m_rows->rowCount({}); ++row) lines << m_rows->TextOf(row);
    return lines.join('\n');
}

QString ReportList::SelectedText() const {
    QModelIndexList selected = selectionModel()->selectedRows();
    // selectedRows() promises no list order, so rows picked from the bottom up are sorted before
    // their texts are joined.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : selected) lines << m_rows->TextOf(index.row());
    return lines.join('\n');
}

void ReportList::CopySelection() const {
    const QString text = SelectedText();
    // With nothing selected the clipboard keeps what it held.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

}  // namespace tandem
