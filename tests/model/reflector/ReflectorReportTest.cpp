/*
 * Fixes the wording, the order and the kinds of the rows that the reflector's results turn into. A
 * design and a longitudinal speed go in with a decimal separator and a language, and the rows that
 * come out are compared as whole strings, so a changed digit, unit or separator fails. The Russian
 * text is the reference; the English is held to it row by row. The messages for a refused speed
 * are checked apart, as they take a fault and not a design.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CyrillicText.h"
#include "model/tandem/TandemResultsChecks.h"
#include "reflector/ReflectorReport.h"
#include "tandem/TandemReport.h"

namespace tandem {

// Stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace of
// ReportRow. It shows a failed row as its kind's number and its text.
void PrintTo(const ReportRow& row, std::ostream* os) {
    *os << static_cast<int>(row.kind) << " " << row.text;
}

namespace {

using Kind = ReportRow::Kind;

// Every other field keeps its default.
DesignParameters Design(int32_t thickness, int32_t angle1, int32_t angle2) {
    DesignParameters design;
    design.DHeight = thickness;
    design.Angle1 = angle1;
    design.Angle2 = angle2;
    return design;
}

// The whole report is compared, so an added, lost or moved row fails too. The values come first
// and the warnings last. Trailing zeros are dropped: an incidence of 37.250 reads 37,25. That
// angle lies above the third critical 33.413, so the reflections are 1 and the losses 0 dB.
TEST(ReflectorReport, TheTiltedFaceOfUnequalAngles) {
    const std::vector<ReportRow> expected = {
        {Kind::Heading, "Отражатель"},
        {Kind::Value,
         "Наклон отражателя, который пара видит лучше всего: 7,539 град от вертикали, нижним "
         "краем от ПЭП"},
        {Kind::Value, "Наклоны, которые пара видит по уровню -6 дБ: 5,777 … 9,301 град"},
        {Kind::Value, "Угол падения на отражатель 37,25 град"},
        {Kind::Value, "Третий критический угол 33,413 град"},
        {Kind::Value, "Коэффициент отражения от отражателя 1"},
        {Kind::Value, "Коэффициент отражения луча ПЭП 2 от поверхностей изделия 1"},
        {Kind::Value, "Потери на отражениях, луч ПЭП 2 с одним отражением от дна: 0 дБ"},
        {Kind::Value, "Потери на отражениях, луч ПЭП 2 с двумя отражениями от дна: 0 дБ"},
        {Kind::Value, "Уровень от вертикального отражателя (лучшая пара лучей) -20,833 дБ"},
        {Kind::Value, "Скорость продольной волны в изделии 5920 м/с"},
        {Kind::Warning,
         "Вертикальный отражатель пара видит слабее уровня -6 дБ: лучшая пара лучей даёт "
         "-20,833 дБ"},
        {Kind::Warning,
         "Пара лучше всего видит не вертикальный отражатель, а наклонённый на 7,539 град от "
         "вертикали, нижним краем от ПЭП"},
    };
    EXPECT_EQ(ReflectorReport(Design(100, 46, 36), 5920, ",", Language::Russian), expected);
}

// Equal angles give a tilt of 0, which the row also calls vertical. The loss is the face's alone:
// 20 log10 of about 0.1164 is -18.68 dB.
TEST(ReflectorReport, AVerticalFaceBelowTheThirdCriticalAngle) {
    const auto rows = ReflectorReport(Design(60, 46, 46), 5920, ".", Language::Russian);
    const auto has = [&rows](Kind kind, const std::string& text) {
        return std::find(rows.begin(), rows.end(), ReportRow{kind, text}) != rows.end();
    };
    EXPECT_TRUE(has(Kind::Value,
                    "Наклон отражателя, который пара видит лучше всего: 0 град "
                    "(вертикальный)"));
    EXPECT_TRUE(has(Kind::Value, "Коэффициент отражения от отражателя 0.116"));
    EXPECT_TRUE(
        has(Kind::Value, "Потери на отражениях, луч ПЭП 2 с одним отражением от дна: -18.68 дБ"));
    EXPECT_TRUE(has(Kind::Warning,
                    "Угол падения на отражатель 29.711 град меньше третьего критического 33.413 "
                    "град: большая часть поперечной волны переходит в продольную"));

    // This pair gives three warnings, the bounce first among them, hence the third row from the
    // end.
    const auto bounce = ReflectorReport(Design(60, 46, 20), 5920, ".", Language::Russian);
    EXPECT_EQ(bounce[bounce.size() - 3],
              (ReportRow{Kind::Warning,
                         "Луч ПЭП 2 отражается от поверхностей изделия под углом меньше третьего "
                         "критического 33.413 град: при каждом отражении поперечная волна "
                         "теряет энергию"}));
}

// Without a pair the rows that depend on the speeds alone remain.
TEST(ReflectorReport, WhatCannotBeWorkedOutIsSaid) {
    const std::vector<ReportRow> noPair = {
        {Kind::Heading, "Отражатель"},
        {Kind::Value, "Пары ПЭП нет: отражатель не рассчитывается"},
        {Kind::Value, "Третий критический угол 33.413 град"},
        {Kind::Value, "Скорость продольной волны в изделии 5920 м/с"},
    };
    EXPECT_EQ(ReflectorReport(Design(12, 60, 30), 5920, ".", Language::Russian), noPair);

    // 3000 is below the shear speed, so there is no third critical angle. Its row stays in place
    // at index 4 with the reason, while the four rows of reflections and losses after it fall
    // away: the vertical reflector's level moves from index 9 to index 5.
    const auto slow = ReflectorReport(DesignParameters{}, 3000, ".", Language::Russian);
    EXPECT_EQ(slow[4], (ReportRow{Kind::Value,
                                  "Третий критический угол: нет (скорость продольной волны не "
                                  "больше скорости поперечной), отражения не рассчитываются"}));
    EXPECT_TRUE(UnreadableRows(slow).empty());
    EXPECT_EQ(slow[5], (ReportRow{Kind::Value,
                                  "Уровень от вертикального отражателя (лучшая пара лучей) 0 дБ"}));
}

// In English the same rows of the same kinds, each warning among them, and
// not one Russian word.
TEST(ReflectorReport, InEnglish) {
    for (const auto& [design, speed] :
         std::vector<std::pair<DesignParameters, double>>{{Design(100, 46, 36), 5920},
                                                          {Design(60, 46, 46), 5920},
                                                          {Design(60, 46, 20), 5920},
                                                          {Design(12, 60, 30), 5920},
                                                          {DesignParameters{}, 3000}}) {
        const auto russian = ReflectorReport(design, speed, ",", Language::Russian);
        const auto english = ReflectorReport(design, speed, ",", Language::English);
        // Must stop the test on a mismatch, as the loop below indexes both reports by the same i.
        ASSERT_EQ(english.size(), russian.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(english[i].kind, russian[i].kind) << english[i].text;
            EXPECT_EQ(CyrillicIn(english[i].text), "");
        }
    }
    const auto rows = ReflectorReport(Design(100, 46, 36), 5920, ",", Language::English);
    EXPECT_EQ(rows.back(), (ReportRow{Kind::Warning,
                                      "The pair sees best not a vertical reflector but one tilted "
                                      "7,539 deg from vertical, lower end away from the probes"}));
    EXPECT_EQ(LongitudinalSpeedFaultText(LongitudinalSpeedFault::NotAboveShear, 3260, ",",
                                         Language::English),
              "The longitudinal wave velocity must be above the shear wave velocity (3260 m/s)");
}

// The range message needs no shear speed and leaves the given 3260 out; the other one quotes it.
TEST(ReflectorReport, WhyATypedSpeedIsRefused) {
    EXPECT_EQ(LongitudinalSpeedFaultText(LongitudinalSpeedFault::OutOfRange, 3260, ",",
                                         Language::Russian),
              "Скорость продольной волны должна лежать в пределах 1000 … 20000 м/с");
    EXPECT_EQ(LongitudinalSpeedFaultText(LongitudinalSpeedFault::NotAboveShear, 3260, ",",
                                         Language::Russian),
              "Скорость продольной волны должна быть больше скорости поперечной (3260 м/с)");
}

}  // namespace
}  // namespace tandem
