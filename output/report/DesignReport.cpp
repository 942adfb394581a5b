#include "report/DesignReport.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "DrawCoverageChart.h"
#include "DrawSheet.h"
#include "SheetMeasures.h"
#include "base/DesignedSizes.h"
#include "design/DesignTexts.h"
#include "report/DrawingScale.h"
#include "report/PdfDate.h"
#include "save/SaveFile.h"
#include "text/FormatByPattern.h"
#include "vector/VectorSurface.h"

namespace tandem {

namespace {

using Kind = ReportRow::Kind;

// The pages: blocks of measured height, laid top down.

constexpr double kMmPerInch = 25.4;
// Device units of the writer: fine enough that the sheet's pixels fall
// within a hundredth of a millimetre of where they are meant to.
constexpr int kResolution = 2400;
constexpr double kPageWidthMm = 210;
constexpr double kPageHeightMm = 297;
constexpr double kSideMarginMm = 15;
constexpr double kTopMarginMm = 12;
constexpr double kBottomMarginMm = 12;
constexpr double kBodyWidthMm = kPageWidthMm - 2 * kSideMarginMm;
constexpr double kBodyHeightMm = kPageHeightMm - kTopMarginMm - kBottomMarginMm;
constexpr double kColumnGapMm = 6;
// The room the sheet may take: with the header, the inputs and the legends
// it fills the first page.
constexpr double kSheetRoomMm = 150;
constexpr int kMostPages = 2;
// The type's sizes tried, largest first, until the report fits its pages.
constexpr std::array<double, 7> kTypeSizes = {8, 7.5, 7, 6.5, 6, 5.5, 5};
// The coverage chart's width on paper at the largest type; its area is a
// chart file's.
constexpr double kChartWidthMm = 76;
const QColor kWarningColor(0xc0, 0x00, 0x00);
const QColor kRuleColor(0x80, 0x80, 0x80);
constexpr const char* kReportFamily = "Liberation Sans";

double Dots(double mm) { return mm / kMmPerInch * kResolution; }

QString Q(const std::string& text) { return QString::fromStdString(text); }

struct Style {
    double points;
    QFont body;
    QFont bold;
    QFont heading;
    QFont title;

    explicit Style(double size) : points(size) {
        body = QFont(kReportFamily);
        body.setPointSizeF(size);
        bold = body;
        bold.setBold(true);
        heading = bold;
        heading.setPointSizeF(size + 1.5);
        title = bold;
        title.setPointSizeF(size + 5);
    }
    // A line of body text, in device units.
    double Line(const QPaintDevice& device) const { return QFontMetricsF(body, &device).height(); }
};

// A paragraph laid out to a width: wrapped at word boundaries, or anywhere in
// a word longer than the width.
class Paragraph {
  public:
    Paragraph(const QString& text, const QFont& font, const QPaintDevice& device, double width,
              Qt::Alignment alignment = Qt::AlignLeft)
        : m_layout(std::make_shared<QTextLayout>(text, font, &device)) {
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout->setTextOption(option);
        m_layout->beginLayout();
        for (QTextLine line = m_layout->createLine(); line.isValid();
             line = m_layout->createLine()) {
            line.setLineWidth(std::max(width, 1.0));
            line.setPosition(QPointF(0, m_height));
            m_height += line.height();
        }
        m_layout->endLayout();
    }

    double Height() const { return m_height; }
    void Draw(QPainter& painter, QPointF at, const QColor& color) const {
        painter.setPen(color);
        m_layout->draw(&painter, at);
    }

  private:
    std::shared_ptr<QTextLayout> m_layout;  // shared by the copies a block keeps
    double m_height = 0;
};

// What is laid on a page, top down: its height and how to paint it at a
// given top, the body's left edge at x = 0.
struct Block {
    double height = 0;
    bool keepWithNext = false;  // a heading stays with what it heads
    std::function<void(QPainter&, double top)> paint;
};

QColor ColorOf(Kind kind) { return kind == Kind::Warning ? kWarningColor : QColor(Qt::black); }

// One line of a column: a heading in bold with a little room above, a value
// right-aligned beside its wrapped text.
struct LaidLine {
    Paragraph text;
    std::optional<Paragraph> value;
    double valueWidth = 0;
    double top = 0;  // room above
    Kind kind;
    double Height() const { return top + std::max(text.Height(), value ? value->Height() : 0.0); }
};

std::vector<LaidLine> LayLines(const std::vector<ReportLine>& lines, const Style& style,
                               const QPaintDevice& device, double width) {
    std::vector<LaidLine> laid;
    const double gap = Dots(2);
    for (const ReportLine& line : lines) {
        const QFont& font = line.kind == Kind::Value ? style.body : style.bold;
        double valueWidth = 0;
        std::optional<Paragraph> value;
        if (!line.value.empty()) {
            // The value keeps its line unless it is wider than half the column.
            valueWidth = std::min(
                QFontMetricsF(style.body, &device).horizontalAdvance(Q(line.value)) + Dots(0.3),
                width / 2);
            value.emplace(Q(line.value), style.body, device, valueWidth, Qt::AlignRight);
        }
        const double textWidth = value ? width - valueWidth - gap : width;
        laid.push_back({Paragraph(Q(line.text), font, device, textWidth), std::move(value),
                        valueWidth, line.kind == Kind::Heading ? style.Line(device) * 0.4 : 0.0,
                        line.kind});
    }
    return laid;
}

// A heading's room above is left out at the column's top.
double ColumnHeight(const std::vector<LaidLine>& lines, std::size_t from, std::size_t to) {
    double height = 0;
    for (std::size_t i = from; i < to; ++i) height += lines[i].Height();
    return from < to ? height - lines[from].top : 0;
}

void PaintColumn(QPainter& painter, const std::vector<LaidLine>& lines, std::size_t from,
                 std::size_t to, QPointF at, double width) {
    if (from < to) at.ry() -= lines[from].top;
    for (std::size_t i = from; i < to; ++i) {
        const LaidLine& line = lines[i];
        const double y = at.y() + line.top;
        line.text.Draw(painter, QPointF(at.x(), y), ColorOf(line.kind));
        if (line.value)
            line.value->Draw(painter, QPointF(at.x() + width - line.valueWidth, y), Qt::black);
        at.ry() += line.Height();
    }
}

// Lines in one column `width` wide.
Block ColumnBlock(const std::vector<ReportLine>& lines, const Style& style,
                  const QPaintDevice& device, double width) {
    auto laid = std::make_shared<std::vector<LaidLine>>(LayLines(lines, style, device, width));
    const double height = ColumnHeight(*laid, 0, laid->size());
    return {height, false, [laid, width](QPainter& painter, double top) {
                PaintColumn(painter, *laid, 0, laid->size(), QPointF(0, top), width);
            }};
}

// Lines in two columns, the second starting at the heading that evens their
// heights best (at any line when there is no heading to break at).
Block TwoColumnBlock(const std::vector<ReportLine>& lines, const Style& style,
                     const QPaintDevice& device) {
    const double width = (Dots(kBodyWidthMm) - Dots(kColumnGapMm)) / 2;
    auto laid = std::make_shared<std::vector<LaidLine>>(LayLines(lines, style, device, width));
    const std::size_t n = laid->size();
    const bool anyHeading =
        std::any_of(lines.begin() + (n > 0 ? 1 : 0), lines.end(),
                    [](const ReportLine& l) { return l.kind == Kind::Heading; });
    std::size_t split = n;
    double best = ColumnHeight(*laid, 0, n);
    for (std::size_t k = 1; k < n; ++k) {
        if (anyHeading && lines[k].kind != Kind::Heading) continue;
        const double height = std::max(ColumnHeight(*laid, 0, k), ColumnHeight(*laid, k, n));
        if (height < best) {
            best = height;
            split = k;
        }
    }
    const double right = Dots(kBodyWidthMm) - width;
    return {best, false, [laid, split, width, right](QPainter& painter, double top) {
                PaintColumn(painter, *laid, 0, split, QPointF(0, top), width);
                PaintColumn(painter, *laid, split, laid->size(), QPointF(right, top), width);
            }};
}

Block TextBlock(const std::string& text, const QFont& font, const QPaintDevice& device,
                bool keepWithNext = false, const QColor& color = Qt::black) {
    const Paragraph paragraph(Q(text), font, device, Dots(kBodyWidthMm));
    return {paragraph.Height(), keepWithNext, [paragraph, color](QPainter& painter, double top) {
                paragraph.Draw(painter, QPointF(0, top), color);
            }};
}

// The design as field texts, for the drawing to read as the window's fields.
DesignTexts TextsOf(const DesignParameters& design) {
    DesignTexts texts;
    for (const NumericFieldInfo& info : NumericFields())
        texts.Type(info.field, std::to_string(design.*(info.member)));
    texts.SetNaplavka(design.Naplavka);
    texts.SetPEPName(design.PEPName);
    return texts;
}

// Draws `draw` on a vector surface of `width` x `height` pixels laid
// `widthMm` wide at (x, top).
void PaintDrawing(QPainter& painter, double x, double top, int width, int height, double widthMm,
                  const SheetFont& font, const std::function<void(Surface&)>& draw) {
    painter.save();
    painter.translate(x, top);
    const double scale = Dots(widthMm) / width;
    painter.scale(scale, scale);
    VectorSurface surface(painter, width, height, TextCharacters::Any);
    surface.SetFont(font);
    draw(surface);
    painter.restore();
}

std::vector<Block> SheetBlocks(const ReportInputs& in, const Style& style,
                               const QPaintDevice& device) {
    const DesignParameters& design = in.design;
    const int width = kDesignedAreaWidth;
    const int height = static_cast<int>(FullSheetHeight(
        design.Scale, design.DHeight, width, kDesignedAreaHeight, {in.font.size, in.font.height}));
    // A sheet of no width, or one that no standard reduction fits on the
    // page, is drawn as large as the room takes, to no scale (a reduction of
    // 0 here).
    const double trueWidthMm = design.Scale;
    const double reduction = trueWidthMm > 0
                                 ? DrawingReduction(trueWidthMm, trueWidthMm * height / width,
                                                    kBodyWidthMm, kSheetRoomMm)
                                       .value_or(0)
                                 : 0;
    const double widthMm =
        reduction > 0 ? trueWidthMm / reduction
                      : std::min(kBodyWidthMm, kSheetRoomMm * width / static_cast<double>(height));
    const double drawnHeight = Dots(widthMm) * height / width;
    std::vector<Block> blocks;
    blocks.push_back(
        {drawnHeight, true, [in, width, height, widthMm](QPainter& painter, double top) {
             DesignTexts source = TextsOf(in.design);
             PaintDrawing(painter, 0, top, width, height, widthMm, in.font, [&](Surface& surface) {
                 DrawSheet(surface, source, in.layers, in.decimalSeparator, in.language);
             });
         }});
    const std::string note = ScaleNote(reduction, design.Scale, in.decimalSeparator, in.language);
    blocks.push_back(TextBlock(note, style.body, device));
    return blocks;
}

// The chart beside the plan's inputs and what it leaves uncovered.
Block PlanBlock(const ReportInputs& in, const DesignReportContent& content, const Style& style,
                const QPaintDevice& device) {
    const double chartWidthMm = kChartWidthMm * style.points / kTypeSizes.front();
    const double chartHeight = Dots(chartWidthMm) * kCoverageChartHeight / kCoverageChartWidth;
    const double left = Dots(chartWidthMm + kColumnGapMm);
    const double width = Dots(kBodyWidthMm) - left;
    auto laid =
        std::make_shared<std::vector<LaidLine>>(LayLines(content.plan, style, device, width));
    const double height = std::max(chartHeight, ColumnHeight(*laid, 0, laid->size()));
    return {height, false,
            [laid, left, width, chartWidthMm, plan = content.zonePlan, in](QPainter& painter,
                                                                           double top) {
                const double thickness = in.design.DHeight;
                PaintDrawing(painter, 0, top, kCoverageChartWidth, kCoverageChartHeight,
                             chartWidthMm, in.font, [&](Surface& surface) {
                                 DrawCoverageChart(
                                     surface, {0, 0, kCoverageChartWidth, kCoverageChartHeight},
                                     plan, thickness, in.decimalSeparator, in.language);
                             });
                PaintColumn(painter, *laid, 0, laid->size(), QPointF(left, top), width);
            }};
}

// The zone table: its header, then a block a row, so that it may go on over
// a page break.
std::vector<Block> ZoneTableBlocks(const ZoneTable& table, std::size_t shown, const Style& style,
                                   const QPaintDevice& device) {
    const std::size_t columns = table.header.size();
    const double pad = Dots(0.8);
    const QFontMetricsF body(style.body, &device);
    const QFontMetricsF bold(style.bold, &device);
    // Each column as wide as its widest number and its header's longest word;
    // the flags take what is left.
    std::vector<double> widths(columns, 0);
    for (std::size_t c = 0; c + 1 < columns; ++c) {
        for (const QString& word : Q(table.header[c]).split(' '))
            widths[c] = std::max(widths[c], bold.horizontalAdvance(word));
        for (std::size_t r = 0; r < shown; ++r)
            widths[c] = std::max(widths[c], body.horizontalAdvance(Q(table.rows[r][c])));
        // A little over the text, lest rounding wrap it.
        widths[c] += 2 * pad + Dots(0.3);
    }
    double used = 0;
    for (std::size_t c = 0; c + 1 < columns; ++c) used += widths[c];
    const double least = Dots(25);
    if (used + least > Dots(kBodyWidthMm)) {
        const double shrink = (Dots(kBodyWidthMm) - least) / used;
        for (std::size_t c = 0; c + 1 < columns; ++c) widths[c] *= shrink;
        used = Dots(kBodyWidthMm) - least;
    }
    widths.back() = Dots(kBodyWidthMm) - used;

    const auto rowBlock = [&](const std::vector<std::string>& cells, bool header) {
        auto laid = std::make_shared<std::vector<Paragraph>>();
        double height = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const bool flags = c + 1 == columns;
            const Qt::Alignment alignment = header || flags ? Qt::AlignLeft : Qt::AlignRight;
            laid->emplace_back(Q(cells[c]), header ? style.bold : style.body, device,
                               widths[c] - 2 * pad, alignment);
            height = std::max(height, laid->back().Height());
        }
        height += 2 * pad;
        return Block{height, header,
                     [laid, widths, pad, height, header](QPainter& painter, double top) {
                         double x = 0;
                         for (std::size_t c = 0; c < laid->size(); ++c) {
                             const bool flags = c + 1 == laid->size();
                             painter.setPen(QPen(kRuleColor, Dots(0.1)));
                             painter.drawRect(QRectF(x, top, widths[c], height));
                             (*laid)[c].Draw(painter, QPointF(x + pad, top + pad),
                                             flags && !header ? kWarningColor : Qt::black);
                             x += widths[c];
                         }
                     }};
    };
    std::vector<Block> blocks;
    blocks.push_back(rowBlock(table.header, true));
    for (std::size_t r = 0; r < shown; ++r) blocks.push_back(rowBlock(table.rows[r], false));
    return blocks;
}

std::vector<Block> Blocks(const ReportInputs& in, const DesignReportContent& content,
                          std::size_t zonesShown, const Style& style, const QPaintDevice& device) {
    std::vector<Block> blocks;
    const double gap = style.Line(device) * 0.6;
    const auto add = [&](Block block) { blocks.push_back(std::move(block)); };
    const auto section = [&](const std::string& title) {
        if (!blocks.empty()) blocks.back().height += gap;
        add(TextBlock(title, style.heading, device, true));
    };
    add(TextBlock(content.title, style.title, device));
    add(ColumnBlock(content.header, style, device, Dots(kBodyWidthMm)));
    section(content.inputsHeading);
    add(TwoColumnBlock(content.inputs, style, device));
    section(content.transducersHeading);
    add(TwoColumnBlock(content.legends, style, device));
    section(content.drawingHeading);
    for (Block& block : SheetBlocks(in, style, device)) add(std::move(block));
    section(content.tandemHeading);
    add(TwoColumnBlock(content.tandem, style, device));
    section(content.reflectorHeading);
    add(TwoColumnBlock(content.reflector, style, device));
    section(content.planHeading);
    add(PlanBlock(in, content, style, device));
    if (!content.zones.rows.empty()) {
        blocks.back().height += gap / 2;
        for (Block& block : ZoneTableBlocks(content.zones, zonesShown, style, device))
            add(std::move(block));
        const std::size_t left = content.zones.rows.size() - zonesShown;
        if (left > 0) {
            add(TextBlock(ZonesLeftOutNote(left, in.language), style.bold, device, false,
                          kWarningColor));
        }
    }
    return blocks;
}

// The page each block goes on, from 0; a block goes on the next page when it
// does not fit what is left of this one, and a heading with it.
std::vector<int> Paginate(const std::vector<Block>& blocks) {
    const double body = Dots(kBodyHeightMm);
    std::vector<int> pages;
    int page = 0;
    double y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        double needed = blocks[i].height;
        for (std::size_t j = i; blocks[j].keepWithNext && j + 1 < blocks.size(); ++j)
            needed += blocks[j + 1].height;
        if (y > 0 && y + needed > body) {
            ++page;
            y = 0;
        }
        pages.push_back(page);
        y += blocks[i].height;
    }
    return pages;
}

struct Laid {
    std::vector<Block> blocks;
    std::vector<int> pages;
};

// The largest type that keeps the report within its pages, and failing that
// the smallest with as many of the zone table's rows as fit.
Laid LayOut(const ReportInputs& in, const DesignReportContent& content,
            const QPaintDevice& device) {
    const std::size_t zones = content.zones.rows.size();
    Laid laid;
    for (const double size : kTypeSizes) {
        laid.blocks = Blocks(in, content, zones, Style(size), device);
        laid.pages = Paginate(laid.blocks);
        if (laid.pages.empty() || laid.pages.back() < kMostPages) return laid;
    }
    const Style smallest(kTypeSizes.back());
    for (std::size_t shown = zones; shown-- > 0;) {
        laid.blocks = Blocks(in, content, shown, smallest, device);
        laid.pages = Paginate(laid.blocks);
        if (laid.pages.back() < kMostPages) return laid;
    }
    return laid;
}

}  // namespace

bool WriteDesignReport(QIODevice& device, const ReportInputs& inputs) {
    const DesignReportContent content = ComposeDesignReport(inputs);
    // Qt's PDF writer embeds its fonts at the end, in the order of a hash
    // keyed by each face and seeded, when its first text is drawn, from the
    // process's random seed; the order moves the fonts' bytes and object
    // numbers. The report cannot keep to one face (its headings are bold, and
    // text drawn as outlines could not be selected), Qt takes no seed for one
    // container, and renumbering the objects after would mean rewriting the
    // PDF Qt wrote. So the process's seed is zero while the report is
    // written, then random again.
    struct ZeroHashSeed {
        ZeroHashSeed() { QHashSeed::setDeterministicGlobalSeed(); }
        ~ZeroHashSeed() { QHashSeed::resetRandomGlobalSeed(); }
    } const zeroSeed;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(Q("Tandem " + inputs.version));
        pdf.setTitle(Q(content.title + " " + inputs.design.PEPName));
        pdf.setResolution(kResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        const Laid laid = LayOut(inputs, content, pdf);
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        painter.translate(Dots(kSideMarginMm), 0);
        int page = 0;
        double y = 0;
        for (std::size_t i = 0; i < laid.blocks.size(); ++i) {
            if (laid.pages[i] != page) {
                pdf.newPage();
                page = laid.pages[i];
                y = 0;
            }
            laid.blocks[i].paint(painter, Dots(kTopMarginMm) + y);
            y += laid.blocks[i].height;
        }
        if (!painter.end()) return false;
    }
    QByteArray bytes = buffer.data();
    if (!DateTheFile(bytes, inputs.time)) return false;
    return device.write(bytes) == bytes.size();
}

void WriteDesignReport(const std::string& fileName, const ReportInputs& inputs) {
    SaveFile(fileName, [&inputs](QIODevice& file) { return WriteDesignReport(file, inputs); });
}

}  // namespace tandem
