#include "results/ReportList.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Words.h"
#include "results/WarningColor.h"

namespace tandem {

namespace {

// The row's kind, for the delegate that spaces the headings.
constexpr int kKindRole = Qt::UserRole;

// A heading's space above and below its line, in pixels.
constexpr int kHeadingSpaceAbove = 8;
constexpr int kHeadingSpaceBelow = 2;

}  // namespace

// The rows, their texts and the laid-out lines of each: a row is laid out
// when it is first measured or painted after a change, and painted from its
// layout after that, so a keystroke lays out the rows it changed and no other.
class ReportList::RowModel final : public QAbstractListModel {
  public:
    explicit RowModel(QObject* parent) : QAbstractListModel(parent) {
        m_bold.setBold(true);
        m_warning = QBrush(QColor(kWarningColor));
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) return {};
        const auto row = static_cast<std::size_t>(index.row());
        const ReportRow::Kind kind = m_rows[row].kind;
        switch (role) {
            case Qt::DisplayRole:
                return m_lines[row].text;
            case Qt::FontRole:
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
    const QString& TextOf(int row) const { return m_lines[static_cast<std::size_t>(row)].text; }

    // The row laid out in `font`, wrapped at `width` pixels; laid out again
    // only when one of them or the text has changed.
    const QStaticText& LayoutOf(int row, const QFont& font, int width) const {
        Line& line = m_lines[static_cast<std::size_t>(row)];
        if (line.width != width || !line.font || *line.font != font) {
            // On one line first, which gives the text's own width; wrapped
            // when that is too wide.
            line.layout.setTextWidth(-1);
            line.layout.prepare(QTransform(), font);
            const double own = line.layout.size().width();
            line.wrapped = own > width;
            if (line.wrapped) {
                line.layout.setTextWidth(width);
                line.layout.prepare(QTransform(), font);
            }
            line.width = width;
            line.font = font;
            line.letterWidth = line.text.isEmpty() ? 0 : own / line.text.size();
            line.fitWidth = width;
        }
        return line.layout;
    }

    // Returns whether the row may need another height: one of another kind,
    // or one whose text may no longer fit on the line it took, or fill the
    // lines it took.
    bool Set(std::size_t at, const ReportRow& row) {
        Line line(row);
        const bool resized =
            row.kind != m_rows[at].kind || !StaysOnOneLine(m_lines[at], line.text.size());
        if (!resized) {
            line.letterWidth = m_lines[at].letterWidth;
            line.fitWidth = m_lines[at].fitWidth;
        }
        m_rows[at] = row;
        m_lines[at] = std::move(line);
        const QModelIndex changed = index(static_cast<int>(at));
        // One row at a time: the view repaints that row alone, where a range
        // repaints the whole list.
        emit dataChanged(changed, changed);
        return resized;
    }

    void Insert(std::size_t at, std::vector<ReportRow>::const_iterator from,
                std::vector<ReportRow>::const_iterator to) {
        const auto count = static_cast<int>(to - from);
        beginInsertRows({}, static_cast<int>(at), static_cast<int>(at) + count - 1);
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), from, to);
        std::vector<Line> lines;
        lines.reserve(static_cast<std::size_t>(count));
        for (auto row = from; row != to; ++row) lines.emplace_back(*row);
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                       std::make_move_iterator(lines.begin()),
                       std::make_move_iterator(lines.end()));
        endInsertRows();
    }

    void Remove(std::size_t from, std::size_t to) {
        beginRemoveRows({}, static_cast<int>(from), static_cast<int>(to) - 1);
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(from),
                     m_rows.begin() + static_cast<std::ptrdiff_t>(to));
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(from),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(to));
        endRemoveRows();
    }

  private:
    struct Line;

    // Whether a row last laid out on one line stays on one line with a text
    // of `letters` letters: its width is taken as that many of the last
    // layout's mean width, with two letters to spare.
    static bool StaysOnOneLine(const Line& line, qsizetype letters) {
        if (line.fitWidth < 0 || line.wrapped) return false;
        return line.letterWidth * static_cast<double>(letters + 2) <= line.fitWidth;
    }

    struct Line {
        explicit Line(const ReportRow& row) : text(QString::fromStdString(row.text)) {
            layout.setText(text);
            layout.setTextFormat(Qt::PlainText);
        }
        QString text;
        QStaticText layout;
        int width = -1;             // what the layout was made for
        std::optional<QFont> font;  // none before it was made
        bool wrapped = false;       // on more than one line
        // Of the last layout, kept through changes that stay on one line
        // until the row is laid out again: the mean width of a letter and the
        // width the row had.
        double letterWidth = 0;
        int fitWidth = -1;
    };

    std::vector<ReportRow> m_rows;
    mutable std::vector<Line> m_lines;  // one a row
    QFont m_bold;                       // bold; the rest is the view's
    QBrush m_warning;
};

// Paints each row from its kept layout, wrapped at the list's width, and
// spaces a heading from the rows above and below; the selection's highlight
// covers the heading's lines only.
class ReportList::RowLook final : public QStyledItemDelegate {
  public:
    RowLook(QListView& list, const RowModel& rows)
        : QStyledItemDelegate(&list), m_list(list), m_rows(rows) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int margin = Margin(option);
        const QSizeF text =
            m_rows.LayoutOf(index.row(), FontOf(option, index), TextWidth(option)).size();
        QSize size(std::max(m_list.viewport()->width(),
                            static_cast<int>(std::ceil(text.width())) + 2 * margin),
                   static_cast<int>(std::ceil(text.height())) + 2 * kLineSpaceAround);
        if (IsHeading(index)) size.rheight() += kHeadingSpaceAbove + kHeadingSpaceBelow;
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        if (IsHeading(index)) item.rect.adjust(0, kHeadingSpaceAbove, 0, -kHeadingSpaceBelow);
        // The style paints the background, the selection and the focus; the
        // text is painted from its layout.
        const QStaticText& text = m_rows.LayoutOf(index.row(), item.font, TextWidth(option));
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QPalette::ColorGroup group =
            !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                  : QPalette::Inactive;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected)
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        const double top = item.rect.top() + (item.rect.height() - text.size().height()) / 2;
        painter->drawStaticText(QPointF(item.rect.left() + Margin(item), top), text);
        painter->restore();
    }

  private:
    // Pixels above and below each row's lines.
    static constexpr int kLineSpaceAround = 1;

    QListView& m_list;
    const RowModel& m_rows;

    // The list's font, bold for a heading or a warning: what the style
    // option of the row holds, without making one.
    static QFont FontOf(const QStyleOptionViewItem& option, const QModelIndex& index) {
        if (index.data(kKindRole).toInt() == static_cast<int>(ReportRow::Kind::Value))
            return option.font;
        QFont bold = option.font;
        bold.setBold(true);
        return bold;
    }
    static int Margin(const QStyleOptionViewItem& item) {
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    }
    int TextWidth(const QStyleOptionViewItem& item) const {
        return std::max(1, m_list.viewport()->width() - 2 * Margin(item));
    }
    static bool IsHeading(const QModelIndex& index) {
        return index.data(kKindRole).toInt() == static_cast<int>(ReportRow::Kind::Heading);
    }
};

ReportList::ReportList(QWidget* parent) : QListView(parent) {
    m_rows = new RowModel(this);
    setModel(m_rows);
    setItemDelegate(new RowLook(*this, *m_rows));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    // A row too long for the window goes on to a next line; the list lays
    // itself out again when its width changes.
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);

    m_copy = new QAction(this);
    m_copy->setObjectName("CopyRows");
    SetText(m_copy, QT_TRANSLATE_NOOP("Words", "Копировать"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copy, &QAction::triggered, this, [this] { CopySelection(); });
    auto* all = new QAction(this);
    all->setObjectName("SelectAllRows");
    SetText(all, QT_TRANSLATE_NOOP("Words", "Выделить всё"));
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(all, &QAction::triggered, this, [this] { selectAll(); });
    addActions({m_copy, all});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

ReportList::~ReportList() = default;

const std::vector<ReportRow>& ReportList::Rows() const { return m_rows->Rows(); }

bool ReportList::Show(const std::vector<ReportRow>& rows) {
    const std::vector<ReportRow>& old = m_rows->Rows();
    if (rows == old) return false;
    // Rows come and go in the middle (a warning, a band); the rows before
    // and after stay as they are.
    const std::size_t oldCount = old.size();
    const std::size_t newCount = rows.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && old[head] == rows[head]) ++head;
    std::size_t tail = 0;
    while (tail < oldCount - head && tail < newCount - head &&
           old[oldCount - 1 - tail] == rows[newCount - 1 - tail]) {
        ++tail;
    }
    const std::size_t oldMiddle = oldCount - head - tail;
    const std::size_t newMiddle = newCount - head - tail;
    const std::size_t common = std::min(oldMiddle, newMiddle);
    bool resized = false;
    for (std::size_t i = head; i < head + common; ++i) {
        if (old[i] != rows[i]) resized = m_rows->Set(i, rows[i]) || resized;
    }
    const auto at = [&rows](std::size_t i) {
        return rows.begin() + static_cast<std::ptrdiff_t>(i);
    };
    if (oldMiddle > newMiddle)
        m_rows->Remove(head + common, head + oldMiddle);
    else if (newMiddle > oldMiddle)
        m_rows->Insert(head + common, at(head + common), at(head + newMiddle));
    // Rows that came or went are laid out by the view itself; rows that may
    // have another height are laid out when the list is next painted.
    if (resized) scheduleDelayedItemsLayout();
    return true;
}

void ReportList::paintEvent(QPaintEvent* event) {
    const QRegion region = event->region();
    if (region.rectCount() <= 1) {
        QListView::paintEvent(event);
        return;
    }
    for (const QRect& rect : region) {
        QPaintEvent part(rect);
        QListView::paintEvent(&part);
    }
}

QString ReportList::Text() const {
    QStringList lines;
    for (int row = 0; row < m_rows->rowCount({}); ++row) lines << m_rows->TextOf(row);
    return lines.join('\n');
}

QString ReportList::SelectedText() const {
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : selected) lines << m_rows->TextOf(index.row());
    return lines.join('\n');
}

void ReportList::CopySelection() const {
    const QString text = SelectedText();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

}  // namespace tandem
