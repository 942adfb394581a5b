/*
 * Gathers the text of a design report, section by section, from the design, the plan's inputs and
 * the results computed from them. Each section fills its own Lines, which formats numbers in one
 * separator and language and gives up its list at the end. Sections that other parts of the
 * program already word, such as the legends, the tandem results and the reflector, are taken over
 * row by row. The zone plan is computed once and feeds both its own section and the zone table.
 */
#include "report/ReportContent.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "design/InputCaptions.h"
#include "probe/LegendReport.h"
#include "reflector/ReflectorReport.h"
#include "tandem/TandemResults.h"
#include "text/FormatByPattern.h"

namespace tandem {

namespace {

using Kind = ReportRow::Kind;

// The designation's caption, as the inputs list it.
Texts DesignationCaption() {
    // Searches the list of one language for the field's name, which does not depend on the
    // language. Were the name missing from the list, the caption would be empty and the header
    // line would begin with the colon.
    const auto of = [](Language language) {
        for (const InputCaption& input : InputCaptions(language)) {
            if (input.name == "PEPName") return input.caption;
        }
        return std::string_view();
    };
    return {of(Language::Russian), of(Language::English)};
}

// Collects the lines of one section in the order of the calls. It keeps a view of the separator,
// not a copy, so the separator's text must outlive the object.
class Lines {
  public:
    Lines(std::string_view separator, Language language)
        : m_separator(separator), m_language(language) {}

    void Heading(std::string text) { m_lines.push_back({Kind::Heading, std::move(text), {}}); }
    void Warning(std::string text) { m_lines.push_back({Kind::Warning, std::move(text), {}}); }
    void Value(std::string text, std::string value) {
        m_lines.push_back({Kind::Value, std::move(text), std::move(value)});
    }
    // Takes rows that are already worded: the whole text, figures included, goes into the text
    // part, and the value part stays empty. Only lines added through Value have both parts.
    void Rows(const std::vector<ReportRow>& rows) {
        for (const ReportRow& row : rows) m_lines.push_back({row.kind, row.text, {}});
    }
    std::string Number(double value) const {
        return FormatByPattern("#0.###", value, m_separator, m_language);
    }
    std::string In(Texts texts) const { return std::string(texts.In(m_language)); }
    std::string Mm(double value) const { return Number(value) + " " + In({"мм", "mm"}); }
    // Moves the list out, so it has to be the last call on the object.
    std::vector<ReportLine> Take() { return std::move(m_lines); }

  private:
    std::string_view m_separator;
    Language m_language;
    std::vector<ReportLine> m_lines;
};

// The designation as the report writes it: a few lines at most, whatever
// was typed, so that the report keeps to its pages.
constexpr std::size_t kLongestDesignation = 160;  // characters

// Counts characters, not bytes, since a Cyrillic letter takes two bytes in UTF-8 and a byte limit
// would halve the room for it.
std::string Designation(const std::string& name) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A character starts at any byte but a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        // The test is met at the first byte of character 161, so the cut falls between characters.
        // A name of 160 characters is returned whole; of 200 Cyrillic letters the first 320 bytes
        // are kept and the ellipsis added.
        if (characters++ == kLongestDesignation) return name.substr(0, i) + "…";
    }
    return name;
}

std::vector<ReportLine> InputLines(const DesignParameters& design, std::string_view separator,
                                   Language language) {
    Lines lines(separator, language);
    std::string_view group;
    // A heading is written whenever the group differs from the one before, so the captions of a
    // group must stand together in the list; a group split in two would be headed twice.
    for (const InputCaption& input : InputCaptions(language)) {
        if (input.group != group) {
            group = input.group;
            lines.Heading(std::string(group));
        }
        // The designation is the one input of free length, so it is shortened here just as in the
        // header; the others are written by InputValueText.
        std::string value = input.name == "PEPName" ? Designation(design.PEPName)
                                                    : InputValueText(design, input.name, language);
        if (!input.unit.empty()) value += " " + std::string(input.unit);
        lines.Value(std::string(input.caption), std::move(value));
    }
    return lines.Take();
}

// The one place the reflector's rows join the report: the results window's
// rows, with the plan's c_L. The report's own section heads them.
std::vector<ReportLine> ReflectorLines(const ReportContentInputs& in) {
    std::vector<ReportRow> rows =
        ReflectorReport(in.design, in.piece.LongitudinalSpeed, in.decimalSeparator, in.language);
    // The section gets its heading from content.reflectorHeading, so the block's own would repeat
    // it. The kind is checked first, so that a block without a heading does not lose a real row.
    if (!rows.empty() && rows.front().kind == Kind::Heading) rows.erase(rows.begin());
    Lines lines(in.decimalSeparator, in.language);
    lines.Rows(rows);
    return lines.Take();
}

// Writes the inputs first and the outcome after them, so a refused plan still shows what was asked
// for.
std::vector<ReportLine> PlanLines(const ReportContentInputs& in, const ZonePlan& plan) {
    const PlanInputs& p = in.plan;
    Lines lines(in.decimalSeparator, in.language);
    lines.Value(lines.In(PlanInputCaption(PlanInput::Kind)),
                std::string(PlanKindText(p.Kind, in.language)));
    // Each kind of plan is set by its own input, and only that one is listed; the values of the
    // other two play no part in the section.
    switch (p.Kind) {
        case PlanKind::Equal:
            lines.Value(lines.In(PlanInputCaption(PlanInput::Zones)), std::to_string(p.Zones));
            break;
        case PlanKind::Automatic:
            lines.Value(lines.In(PlanInputCaption(PlanInput::Overlap)), lines.Mm(p.Overlap));
            break;
        case PlanKind::Fixed: {
            std::string spacings;
            // A semicolon parts the spacings because the decimal separator may be a comma: 10 and
            // 12.5 read as "10; 12,5".
            for (const double spacing : p.Spacings)
                spacings += (spacings.empty() ? "" : "; ") + lines.Number(spacing);
            lines.Value(lines.In(PlanInputCaption(PlanInput::Spacings)),
                        spacings + " " + lines.In({"мм", "mm"}));
            break;
        }
    }
    // Limits that were not set are written as the figures they stand for, 0 and the plate's
    // thickness DHeight, so the reader sees a full range.
    lines.Value(lines.In(PlanInputCaption(PlanInput::From)), lines.Mm(p.From.value_or(0)));
    lines.Value(lines.In(PlanInputCaption(PlanInput::To)),
                lines.Mm(p.To.value_or(in.design.DHeight)));
    lines.Value(lines.In(PlanInputCaption(PlanInput::Bounces)), std::to_string(p.Bounces));
    lines.Value(lines.In(PlanInputCaption(PlanInput::Level)),
                lines.Number(p.LevelDb) + " " + lines.In({"дБ", "dB"}));
    lines.Value(lines.In(PlanInputCaption(PlanInput::CapHalfWidth)), lines.Mm(p.CapHalfWidth));
    lines.Value(lines.In(PlanInputCaption(PlanInput::Flush)),
                p.Flush ? lines.In({"да", "yes"}) : lines.In({"нет", "no"}));
    lines.Value(lines.In(PlanInputCaption(PlanInput::Barrier)), lines.Mm(p.Barrier));
    lines.Value(lines.In(PlanInputCaption(PlanInput::Tilt)),
                lines.Number(p.TiltDeg) + " " + lines.In({"град", "deg"}));
    // A refused plan has no figures worth printing, so the reason closes the section and the dead
    // zone, spacing and coverage are left out.
    if (plan.Refusal) {
        lines.Warning(RefusalText(*plan.Refusal, in.language));
        return lines.Take();
    }
    lines.Value(lines.In(kTopDeadZone), lines.Mm(plan.TopDeadZone));
    lines.Value(lines.In(kMinimumSpacing), lines.Mm(plan.MinSpacing));
    if (!AnyBand(plan)) lines.Warning(lines.In(kNoBandInPlate));
    // Full coverage is an ordinary value; any gap becomes a warning, so that it stands out.
    if (plan.Uncovered.empty()) {
        lines.Value(lines.In(kNotCovered), lines.In({"нет", "none"}));
    } else {
        lines.Warning(UncoveredText(plan, in.decimalSeparator, in.language));
    }
    return lines.Take();
}

}  // namespace

// Fills the content in one pass. Most sections are independent, but the zone plan must be computed
// before its lines and its table are made from it.
DesignReportContent ComposeDesignReport(const ReportContentInputs& in) {
    const DesignParameters& design = in.design;
    DesignReportContent content;
    // Serves only to pick the language of titles and headings; no line is added to it.
    const Lines lines(in.decimalSeparator, in.language);
    content.title = lines.In({"Расчёт раздельно-совмещённого наклонного ПЭП типа тандем",
                              "Tandem dual-element angle probe design"});
    // Each header line holds caption and value in one string, with the value part empty, unlike
    // the lines of the inputs.
    content.header = {
        {Kind::Value, lines.In(DesignationCaption()) + ": " + Designation(design.PEPName), {}},
        {Kind::Value, lines.In({"Дата: ", "Date: "}) + ReportDateText(in.time, in.language), {}},
        {Kind::Value, lines.In({"Программа: Tandem ", "Program: Tandem "}) + in.version, {}}};
    content.inputsHeading = lines.In({"Исходные данные", "Inputs"});
    content.transducersHeading = lines.In({"Преобразователи", "Transducers"});
    content.drawingHeading = lines.In({"Схема", "Drawing"});
    content.tandemHeading = lines.In({"Результаты расчёта", "Results"});
    content.reflectorHeading = lines.In(kReflectorHeading);
    content.planHeading = lines.In({"План зон", "Zone plan"});
    content.inputs = InputLines(design, in.decimalSeparator, in.language);
    Lines legends(in.decimalSeparator, in.language);
    legends.Rows(LegendReport(design, in.decimalSeparator, in.language));
    content.legends = legends.Take();
    Lines tandem(in.decimalSeparator, in.language);
    tandem.Rows(TandemReport(ComputeTandemResults(design, in.targetDepth), in.decimalSeparator,
                             in.language));
    content.tandem = tandem.Take();
    content.reflector = ReflectorLines(in);
    content.zonePlan = ComputeZonePlan(design, in.plan);
    content.plan = PlanLines(in, content.zonePlan);
    // After a refusal the zone table keeps its default state, and the reason stands in the plan's
    // section.
    if (!content.zonePlan.Refusal)
        content.zones = ZoneTableOf(content.zonePlan, in.decimalSeparator, in.language);
    return content;
}

// The count comes from the caller, which decides how many zones the report has room for; the note
// also tells the reader where to get the whole table.
std::string ZonesLeftOutNote(std::size_t left, Language language) {
    const auto text = [language](Texts texts) { return std::string(texts.In(language)); };
    return text({"Ещё зон, не вошедших в отчёт: ", "Zones left out of the report: "}) +
           std::to_string(left) +
           text({" (полная таблица: «Копировать таблицу» или tandem-cli plan)",
                 " (the whole table: “Copy table” or tandem-cli plan)"});
}

}  // namespace tandem
