// The benchmark program: every benchmark of the kit, then the table of
// medians and ratios to the fill of this same run, with the goals each must
// meet.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <array>
#include <cstdio>

#include "RatioTable.h"
#include "font/FontSubstitutes.h"

namespace {

using tandem::BenchGoal;
using tandem::BenchRow;

constexpr BenchGoal Floor(double times) { return {BenchGoal::Kind::TimesFloor, times, {}}; }
constexpr BenchGoal AtMost(double times, std::string_view other) {
    return {BenchGoal::Kind::TimesOther, times, other};
}
constexpr BenchGoal OtherAtMost(double times, std::string_view other) {
    return {BenchGoal::Kind::OtherAtMost, times, other};
}

// Two benchmarks that do the same work measure a few per cent apart; the
// sheet as the window draws it counts as no slower than drawn apart within
// that.
constexpr double kSameWork = 1.05;

constexpr std::array kRows{
    BenchRow{"BM_FillOnly", "fill only, 972 × 363", {}},
    BenchRow{"BM_RedrawDefault", "default sheet", Floor(2)},
    BenchRow{"BM_RedrawDefaultCold", "default sheet, cold", {}},
    BenchRow{"BM_RedrawEachKey", "default sheet, a field changed each time", Floor(2)},
    BenchRow{"BM_RedrawDensest", "densest grid (Scale 500, Net 1)", Floor(3)},
    BenchRow{"BM_RedrawCap", "both at the refraction cap", Floor(2.5)},
    BenchRow{"BM_RedrawFont72", "72-point font", Floor(5)},
    BenchRow{"BM_RedrawFont72Cold", "72-point font, cold", Floor(10)},
    BenchRow{"BM_RedrawFont300", "300-point font", Floor(5)},
    BenchRow{"BM_RedrawFont300Cold", "300-point font, cold", Floor(10)},
    BenchRow{"BM_RedrawLongDesignation", "2047-character designation, 20 points", {}},
    BenchRow{"BM_RedrawQPainter", "default sheet through QPainter", {}},
    BenchRow{"BM_RedrawDefaultApart", "default sheet, drawn apart",
             OtherAtMost(kSameWork, "BM_RedrawDefault")},
    BenchRow{"BM_FillLarge", "fill only, 3888 × 1452", {}},
    BenchRow{"BM_RedrawLarge", "default sheet, 3888 × 1452", {}},
    BenchRow{"BM_RedrawLargeApart", "default sheet, 3888 × 1452, drawn apart",
             OtherAtMost(kSameWork, "BM_RedrawLarge")},
    BenchRow{"BM_FillHuge", "fill only, 7776 × 2904", {}},
    BenchRow{"BM_RedrawHuge", "default sheet, 7776 × 2904", {}},
    BenchRow{"BM_RedrawHugeApart", "default sheet, 7776 × 2904, drawn apart",
             OtherAtMost(kSameWork, "BM_RedrawHuge")},
    BenchRow{"BM_ResultsRefresh", "results window, a field changed", AtMost(1, "BM_RedrawEachKey")},
    BenchRow{"BM_ResultsRefreshPainted", "results window, a field changed, painted", {}},
    BenchRow{"BM_PlanPageRefresh", "zone plan page, a field changed", {}},
    BenchRow{"BM_PlanPageReplanned", "zone plan page, the thickness changed", {}},
    BenchRow{"BM_AutomaticPlan", "automatic zone plan, 60 mm", Floor(10)},
    BenchRow{"BM_CoverageChart", "its coverage chart, 300 × 360, cold", {}},
};

// The offscreen platform says, each time the results window is shown, what
// it cannot do for a window; the rest is printed as ever.
void PrintMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(PrintMessage);
    tandem::InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tandem::RatioTable table("BM_FillOnly", kRows);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
