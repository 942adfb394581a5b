#include "results/PlanPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/Dialogs.h"
#include "DrawCoverageChart.h"
#include "base/FileError.h"
#include "text/FormatByPattern.h"
#include "plan/PlanTable.h"
#include "plan/PlanTexts.h"
#include "raster/RasterSurface.h"
#include "reflector/ReflectorMemo.h"
#include "ScaledSurface.h"
#include "font/SheetFont.h"
#include "results/TypedNumber.h"
#include "results/WarningColor.h"
#include "WholeFileReplace.h"
#include "common/Words.h"

namespace tandem {

namespace {

constexpr int kChartWidth = 300;
constexpr int kChartHeight = 360;

// The shortest text that reads back as the same number, with `separator`.
QString ExactText(double value, const std::string& separator) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    return text.replace('.', QString::fromStdString(separator));
}

// The field's own tooltip, shown again once it reads.
constexpr const char* kOwnTip = "planOwnTip";

// A field that holds no number says so in red and in its tooltip.
void MarkUnreadable(QLineEdit* edit, bool unreadable) {
    edit->setStyleSheet(unreadable ? QString("color: %1").arg(kWarningColor) : QString());
    const QByteArray own = edit->property(kOwnTip).toByteArray();
    SetToolTip(edit, unreadable ? QT_TRANSLATE_NOOP("Words",
                                                    "Не число: план считается по прежнему значению")
                                : own.constData());
}

// Sets a cell's text only when it changes, keeping the reader's selection.
void SetCell(QTableWidget* table, int row, int column, const QString& text, bool warning) {
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, column, item);
    }
    if (item->text() != text) item->setText(text);
    const QBrush brush = warning ? QBrush(QColor(kWarningColor)) : QBrush();
    if (item->foreground() != brush) item->setForeground(brush);
}

}  // namespace

PlanPage::PlanPage(DesignSource& source, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_source(source), m_dialogs(dialogs) {
    setObjectName("PlanPage");
    BuildInputs();
    SetLanguage(m_language);
    SetInputs(m_inputs);
}

void PlanPage::BuildInputs() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);

    auto* top = new QHBoxLayout;
    auto* form = new QFormLayout;
    const auto lineEdit = [&](const char* name, const char* tip) {
        auto* edit = new QLineEdit(content);
        edit->setObjectName(name);
        edit->setProperty(kOwnTip, QByteArray(tip));
        SetToolTip(edit, tip);
        connect(edit, &QLineEdit::textEdited, this, [this] { ReadInputs(); });
        return edit;
    };
    m_kind = new QComboBox(content);
    m_kind->setObjectName("PlanKindBox");
    for (const PlanKind kind : {PlanKind::Equal, PlanKind::Automatic, PlanKind::Fixed}) {
        m_kind->addItem(QString(), static_cast<int>(kind));
    }
    connect(m_kind, &QComboBox::activated, this, [this] { ReadInputs(); });
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Вид плана"), content), m_kind);
    m_zones = new QSpinBox(content);
    m_zones->setObjectName("PlanZonesEdit");
    m_zones->setRange(1, kMostPlanZones);
    connect(m_zones, &QSpinBox::valueChanged, this, [this] { ReadInputs(); });
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Число зон"), content), m_zones);
    m_overlap =
        lineEdit("PlanOverlapEdit", QT_TRANSLATE_NOOP("Words", "Перекрытие соседних полос"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Перекрытие (мм)"), content), m_overlap);
    m_spacings = lineEdit("PlanSpacingsEdit",
                          QT_TRANSLATE_NOOP("Words", "Шаги L через точку с запятой или пробел"));
    m_spacings->setPlaceholderText("70; 45; 20");
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Шаги L (мм)"), content), m_spacings);
    m_from = lineEdit("PlanFromEdit", QT_TRANSLATE_NOOP("Words", "Верх диапазона глубин"));
    m_from->setPlaceholderText("0");
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Глубины от (мм)"), content), m_from);
    m_to = lineEdit("PlanToEdit", QT_TRANSLATE_NOOP("Words", "Низ диапазона глубин"));
    SetPlaceholder(m_to, QT_TRANSLATE_NOOP("Words", "толщина"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Глубины до (мм)"), content), m_to);
    m_bounces = new QComboBox(content);
    m_bounces->setObjectName("PlanBouncesBox");
    m_bounces->addItem("1", 1);
    m_bounces->addItem("2", 2);
    SetToolTip(m_bounces, QT_TRANSLATE_NOOP("Words", "Отражений от дна на пути луча ПЭП2"));
    connect(m_bounces, &QComboBox::activated, this, [this] { ReadInputs(); });
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Отражений от дна"), content), m_bounces);
    m_level = lineEdit("PlanLevelEdit",
                       QT_TRANSLATE_NOOP("Words", "Уровень края полосы, эхо (туда и обратно)"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Уровень (дБ)"), content), m_level);
    m_cap = lineEdit("PlanCapEdit",
                     QT_TRANSLATE_NOOP("Words", "Полуширина валика усиления шва рядом с корпусом"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Полуширина валика (мм)"), content), m_cap);
    m_flush = new QCheckBox(content);
    SetText(m_flush, QT_TRANSLATE_NOOP("Words", "ровная поверхность"));
    m_flush->setObjectName("PlanFlushBox");
    SetToolTip(m_flush, QT_TRANSLATE_NOOP(
                            "Words", "Преобразователь может проходить над плоскостью дефекта"));
    connect(m_flush, &QCheckBox::toggled, this, [this] { ReadInputs(); });
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Проход над швом"), content), m_flush);
    m_barrier =
        lineEdit("PlanBarrierEdit",
                 QT_TRANSLATE_NOOP("Words", "Промежуток между следами лучей на поверхности"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Промежуток (мм)"), content), m_barrier);
    m_tilt = lineEdit(
        "PlanTiltEdit",
        QT_TRANSLATE_NOOP("Words", "Наклон отражателя от вертикали; больше 0: низ дальше от ПЭП"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Наклон отражателя (°)"), content), m_tilt);
    top->addLayout(form, 1);
    m_chart = new QLabel(content);
    m_chart->setObjectName("PlanChart");
    m_chart->setFixedSize(kChartWidth, kChartHeight);
    top->addWidget(m_chart, 0, Qt::AlignTop);
    layout->addLayout(top);

    m_summary = new QLabel(content);
    m_summary->setObjectName("PlanSummary");
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    m_table = new QTableWidget(
        0, static_cast<int>(ZoneTableOf({}, m_separator, m_language).header.size()), content);
    m_table->setObjectName("PlanTable");
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(160);
    layout->addWidget(m_table, 1);
    m_uncovered = new QLabel(content);
    m_uncovered->setObjectName("PlanUncovered");
    m_uncovered->setWordWrap(true);
    m_uncovered->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_uncovered);

    auto* buttons = new QHBoxLayout;
    m_copy = new QPushButton(content);
    SetText(m_copy, QT_TRANSLATE_NOOP("Words", "Копировать таблицу"));
    m_copy->setObjectName("CopyPlanTableButton");
    SetToolTip(m_copy,
               QT_TRANSLATE_NOOP("Words",
                                 "Таблица зон с разделителем-табуляцией, для электронной таблицы"));
    connect(m_copy, &QPushButton::clicked, this, [this] { CopyTable(); });
    m_saveCsv = new QPushButton(content);
    SetText(m_saveCsv, QT_TRANSLATE_NOOP("Words", "Сохранить CSV..."));
    m_saveCsv->setObjectName("SavePlanCsvButton");
    connect(m_saveCsv, &QPushButton::clicked, this, [this] { SaveCsv(); });
    buttons->addWidget(m_copy);
    buttons->addWidget(m_saveCsv);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

QString PlanPage::Number(double value) const {
    return QString::fromStdString(FormatByPattern("#0.###", value, m_separator, m_language));
}

void PlanPage::SetDecimalSeparator(const std::string& separator) {
    m_separator = separator;
    SetInputs(m_inputs);
}

void PlanPage::SetLanguage(Language language) {
    m_language = language;
    for (int i = 0; i < m_kind->count(); ++i) {
        const std::string_view text =
            PlanKindText(static_cast<PlanKind>(m_kind->itemData(i).toInt()), language);
        m_kind->setItemText(i, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    }
    QStringList columns;
    for (const std::string& caption : ZoneTableOf({}, m_separator, language).header)
        columns << QString::fromStdString(caption);
    m_table->setHorizontalHeaderLabels(columns);
    Refresh();
}

void PlanPage::SetInputs(const PlanInputs& inputs) {
    m_inputs = inputs;
    m_filling = true;
    const auto exact = [this](double value) { return ExactText(value, m_separator); };
    m_kind->setCurrentIndex(m_kind->findData(static_cast<int>(inputs.Kind)));
    m_zones->setValue(inputs.Zones);
    m_overlap->setText(exact(inputs.Overlap));
    QStringList spacings;
    for (const double spacing : inputs.Spacings) spacings << exact(spacing);
    m_spacings->setText(spacings.join("; "));
    m_from->setText(inputs.From ? exact(*inputs.From) : QString());
    m_to->setText(inputs.To ? exact(*inputs.To) : QString());
    m_bounces->setCurrentIndex(m_bounces->findData(inputs.Bounces));
    m_level->setText(exact(inputs.LevelDb));
    m_cap->setText(exact(inputs.CapHalfWidth));
    m_flush->setChecked(inputs.Flush);
    m_barrier->setText(exact(inputs.Barrier));
    m_tilt->setText(exact(inputs.TiltDeg));
    for (QLineEdit* edit : {m_overlap, m_spacings, m_from, m_to, m_level, m_cap, m_barrier, m_tilt})
        MarkUnreadable(edit, false);
    m_filling = false;
    ShowInputsEnabled();
    Refresh();
    emit inputsReplaced();
}

void PlanPage::SetLongitudinalSpeed(double speed) {
    if (speed == m_inputs.LongitudinalSpeed) return;
    m_inputs.LongitudinalSpeed = speed;
    emit inputsChanged();
}

void PlanPage::ReadInputs() {
    if (m_filling) return;
    PlanInputs& in = m_inputs;
    in.Kind = static_cast<PlanKind>(m_kind->currentData().toInt());
    in.Zones = m_zones->value();
    in.Bounces = m_bounces->currentData().toInt();
    in.Flush = m_flush->isChecked();
    const auto read = [](QLineEdit* edit, double& value) {
        const auto number = TypedNumber(edit->text());
        if (number) value = *number;
        MarkUnreadable(edit, !number);
    };
    read(m_overlap, in.Overlap);
    read(m_level, in.LevelDb);
    read(m_cap, in.CapHalfWidth);
    read(m_barrier, in.Barrier);
    read(m_tilt, in.TiltDeg);
    // An empty depth is the plate's own edge.
    const auto readDepth = [](QLineEdit* edit, std::optional<double>& value) {
        if (edit->text().trimmed().isEmpty()) {
            value.reset();
            MarkUnreadable(edit, false);
            return;
        }
        const auto number = TypedNumber(edit->text());
        if (number) value = *number;
        MarkUnreadable(edit, !number);
    };
    readDepth(m_from, in.From);
    readDepth(m_to, in.To);
    // Items apart by semicolons or blanks; by commas too where the decimal
    // separator is a point.
    const QString pattern = m_separator == "," ? "[;\\s]+" : "[;,\\s]+";
    const QStringList items =
        m_spacings->text().split(QRegularExpression(pattern), Qt::SkipEmptyParts);
    std::vector<double> spacings;
    bool readable = true;
    for (const QString& item : items) {
        const auto number = TypedNumber(item);
        readable = readable && number.has_value();
        if (number) spacings.push_back(*number);
    }
    if (readable) in.Spacings = std::move(spacings);
    MarkUnreadable(m_spacings, !readable);
    ShowInputsEnabled();
    Refresh();
    emit inputsChanged();
}

void PlanPage::ShowInputsEnabled() {
    const auto kind = static_cast<PlanKind>(m_kind->currentData().toInt());
    m_zones->setEnabled(kind == PlanKind::Equal);
    m_overlap->setEnabled(kind == PlanKind::Automatic);
    m_spacings->setEnabled(kind == PlanKind::Fixed);
}

void PlanPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void PlanPage::Refresh() {
    if (!isVisible()) return;
    const DesignParameters design = m_source.ReadDesign();
    Made made{ResultFields(design), m_inputs, m_separator, m_language, devicePixelRatioF()};
    if (m_made && *m_made == made) return;
    m_made = std::move(made);
    m_thickness = design.DHeight;
    m_plan = ComputeZonePlan(design, m_inputs);
    ShowPlan();
    DrawChart();
}

void PlanPage::ShowPlan() {
    const ZonePlan& plan = m_plan;
    if (plan.Refusal) {
        m_summary->setText(
            QString("<span style='color:%1'><b>%2</b></span>")
                .arg(kWarningColor, QString::fromStdString(RefusalText(*plan.Refusal, m_language))
                                        .toHtmlEscaped()));
        m_table->setRowCount(0);
        m_uncovered->clear();
        return;
    }
    QString summary = Words::tr("Глубины %1…%2 мм; мёртвая зона сверху %3 мм; наименьший шаг %4 мм")
                          .arg(Number(plan.From), Number(plan.To), Number(plan.TopDeadZone),
                               Number(plan.MinSpacing));
    const bool anyBand = std::any_of(plan.Zones.begin(), plan.Zones.end(),
                                     [](const PlanZone& zone) { return zone.Band.has_value(); });
    if (!anyBand) {
        QString why = Words::tr("Ни одна полоса не попадает в изделие.");
        if (plan.TopDeadZone >= m_thickness) {
            why = Words::tr(
                      "Ни одна полоса не попадает в изделие: мёртвая зона под корпусом "
                      "(%1 мм) не меньше толщины %2 мм. Отметьте ровную поверхность или "
                      "уменьшите сдвиг ПЭП1 в корпусе.")
                      .arg(Number(plan.TopDeadZone), Number(m_thickness));
        }
        summary += QString("<br><span style='color:%1'><b>%2</b></span>")
                       .arg(kWarningColor, why.toHtmlEscaped());
    }
    m_summary->setText(summary);

    const ZoneTable table = ZoneTableOf(plan, m_separator, m_language);
    m_table->setRowCount(static_cast<int>(table.rows.size()));
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        const auto& cells = table.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            SetCell(m_table, row, column,
                    QString::fromStdString(cells[static_cast<std::size_t>(column)]),
                    column + 1 == static_cast<int>(cells.size()));
        }
    }
    m_table->resizeColumnsToContents();
    QStringList uncovered;
    for (const DepthRange& gap : plan.Uncovered)
        uncovered << Number(gap.From) + "…" + Number(gap.To);
    m_uncovered->setText(uncovered.isEmpty()
                             ? Words::tr("Не покрыто: нет")
                             : Words::tr("Не покрыто: %1 мм").arg(uncovered.join("; ")));
}

void PlanPage::DrawChart() {
    const qreal ratio = devicePixelRatioF();
    const QSize size(qRound(kChartWidth * ratio), qRound(kChartHeight * ratio));
    if (m_chartImage.size() != size) {
        m_chartImage = QImage(size, QImage::Format_RGB32);
        m_chartSurface.ResetClip();
    }
    // Laid out on the logical pixels and drawn at the device's, as the
    // sheet is.
    const SheetFont logical;
    SheetFont font = logical;
    font.height = static_cast<int>(std::lround(font.height * ratio));
    m_chartSurface.SetFont(font);
    ScaledSurface scaled(m_chartSurface, ratio, kChartWidth, kChartHeight,
                         {logical.size, logical.height});
    {
        const RasterSurface::Batch batch(m_chartSurface);
        DrawCoverageChart(scaled, {0, 0, kChartWidth, kChartHeight}, m_plan, m_thickness,
                          m_separator, m_language);
    }
    QImage shown = m_chartImage;
    shown.setDevicePixelRatio(ratio);
    m_chart->setPixmap(QPixmap::fromImage(shown));
}

void PlanPage::CopyTable() {
    QApplication::clipboard()->setText(QString::fromStdString(PlanTableText(m_plan, '\t')));
}

void PlanPage::SaveCsv() {
    const auto name = m_dialogs.SaveTableName(this);
    if (!name) return;
    const std::string text = PlanTableText(m_plan, ',');
    try {
        WriteWholeFile(name->toStdString(), text);
    } catch (const FileError& error) {
        m_dialogs.ShowError(this, Words::tr("Ошибка"), QString::fromStdString(error.what()));
    }
}

}  // namespace tandem
