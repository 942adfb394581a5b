#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <string>

#include "TestRowName.h"
#include "model/report/ScopedEnvironment.h"
#include "report/DesignReport.h"
#include "report/PdfDate.h"

namespace tandem {
namespace {

// 14.11.2023 22:13:20 UTC.
constexpr ReportTime kTime{1700000000, 0};

TEST(PdfDate, IsTheMomentInUtc) {
    EXPECT_EQ(PdfDate(kTime), "D:20231114221320Z");
    EXPECT_EQ(PdfDate({kTime.seconds, 3 * 3600}), "D:20231114221320Z");
    EXPECT_EQ(PdfDate({0, 0}), "D:19700101000000Z");
    EXPECT_EQ(PdfDate({253402300799, 0}), "D:99991231235959Z");
}

// A small PDF with a classic cross-reference table: an object before the
// info, the info dated `date` (none when empty), and one after.
QByteArray PdfDatedBy(const QByteArray& date) {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const auto object = [&](const QByteArray& body) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 3 0 R >>");
    object(date.isEmpty() ? "<< /Creator (Tandem) >>"
                          : "<< /Creator (Tandem)\n/CreationDate (" + date + ")\n>>");
    object("<< /Type /Pages /Kids [] /Count 0 >>");
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 4 /Root 1 0 R /Info 2 0 R >>\nstartxref\n" +
           QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

struct DatingCase {
    const char* what;
    QByteArray written;  // the date Qt wrote
};

void PrintTo(const DatingCase& c, std::ostream* os) {
    *os << c.what << " (" << c.written.toStdString() << ")";
}

class DateTheFileTest : public testing::TestWithParam<DatingCase> {};

// Whatever length the written date takes, the file comes out as if it had
// been written with the report's date: the info object and every offset past
// it move by the difference, those before it stay.
TEST_P(DateTheFileTest, GivesTheFileOfTheReportsDate) {
    QByteArray pdf = PdfDatedBy(GetParam().written);
    ASSERT_TRUE(DateTheFile(pdf, kTime));
    EXPECT_EQ(pdf.toStdString(), PdfDatedBy("D:20231114221320Z").toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateTheFileTest,
    testing::Values(DatingCase{"in UTC", "D:20231114221320Z"},
                    DatingCase{"three hours east", "D:20231115011320+03'00'"},
                    DatingCase{"fourteen hours east", "D:20231115121320+14'00'"},
                    DatingCase{"nine and a half hours west", "D:20231114124320-09'30'"},
                    DatingCase{"shorter than the report's", "D:2023"}),
    RowNameFromWhat());

struct DamageCase {
    const char* what;
    QByteArray pdf;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }

QByteArray Replaced(QByteArray pdf, const QByteArray& what, const QByteArray& with) {
    return pdf.replace(what, with);
}

// The same file with its startxref giving `offset`.
QByteArray WithTableAt(QByteArray pdf, qsizetype offset) {
    const qsizetype key = pdf.lastIndexOf("startxref\n") + 10;
    return pdf.replace(key, pdf.indexOf('\n', key) - key, QByteArray::number(offset));
}

class DateTheFileRefuses : public testing::TestWithParam<DamageCase> {};

// A file whose date cannot be set without breaking it is left as Qt wrote
// it, and the caller is told.
TEST_P(DateTheFileRefuses, LeavesTheFileUntouched) {
    QByteArray pdf = GetParam().pdf;
    EXPECT_FALSE(DateTheFile(pdf, kTime));
    EXPECT_EQ(pdf.toStdString(), GetParam().pdf.toStdString());
}

const QByteArray kEast = "D:20231115011320+03'00'";

INSTANTIATE_TEST_SUITE_P(
    Damage, DateTheFileRefuses,
    testing::Values(
        DamageCase{"no creation date", PdfDatedBy("")},
        DamageCase{"a date never closed", "%PDF-1.4\n/CreationDate (D:2023"},
        DamageCase{"no startxref", Replaced(PdfDatedBy(kEast), "startxref", "startref")},
        DamageCase{"a cross-reference stream",
                   Replaced(PdfDatedBy(kEast), "xref\n0 4", "4 0 obj\n")},
        DamageCase{"an entry neither used nor free",
                   Replaced(PdfDatedBy(kEast), "00000 n \ntrailer", "00000 x \ntrailer")},
        DamageCase{"an entry cut short",
                   Replaced(PdfDatedBy(kEast), "00000 n \ntrailer", "0 n \ntrailer")},
        DamageCase{"the table before the date", WithTableAt(PdfDatedBy(kEast), 9)},
        DamageCase{"the table past its start", WithTableAt(PdfDatedBy(kEast), 100000)}),
    RowNameFromWhat());

QByteArray ReportBytes(const ReportInputs& inputs) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteDesignReport(buffer, inputs));
    return buffer.data();
}

// Qt dates the file by the local clock, in more bytes far from UTC than in
// it; the report comes out the same in every zone.
TEST(DateTheFile, AReportIsTheSameInEveryTimeZone) {
    ReportInputs inputs;
    inputs.time = kTime;
    inputs.version = "1.2.3";
    QByteArray utc;
    {
        const ScopedEnvironment zone("TZ", "UTC0");
        utc = ReportBytes(inputs);
    }
    for (const auto& [zone, offset] : {std::pair{"XYZ-14", 14 * 3600}, {"ABC+9:30", -34200}}) {
        const ScopedEnvironment tz("TZ", zone);
        ASSERT_EQ(QDateTime::currentDateTime().offsetFromUtc(), offset)
            << "Qt does not date by the zone " << zone;
        EXPECT_EQ(ReportBytes(inputs), utc) << zone;
    }
    EXPECT_TRUE(utc.contains("/CreationDate (D:20231114221320Z)"));
}

}  // namespace
}  // namespace tandem
