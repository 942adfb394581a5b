#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "DrawScheme.h"
#include "RecordingSurface.h"
#include "TestFiles.h"
#include "base/FileError.h"
#include "design/DesignTexts.h"
#include "files/TempDir.h"
#include "vector/VectorFile.h"

namespace tandem {
namespace {

struct Segment {
    double x0, y0, x1, y1;
};

struct Trace {
    std::vector<std::pair<long long, std::string>> texts;  // x, text
    std::vector<Segment> segments;                         // both ends inside the area
};

// The sheet's operations, as the vector surface is given them.
Trace TraceOf(DesignTexts& design, int width, int height) {
    RecordingSurface surface(width, height, {8, -11});
    DrawScheme(surface, design, ".", Language::Russian);
    Trace trace;
    long long x = 0, y = 0;
    for (const std::string& line : surface.Lines()) {
        std::istringstream in(line);
        std::string op;
        in >> op;
        if (op == "text") {
            long long tx = 0, ty = 0;
            in >> tx >> ty;
            std::string text;
            std::getline(in, text);
            text.erase(0, 1);
            // A text whose cell lies inside the area.
            if (tx >= 0 && tx < width && ty >= 0 && ty + 14 <= height)
                trace.texts.emplace_back(tx, text);
        } else if (op == "moveto" || op == "lineto") {
            long long nx = 0, ny = 0;
            in >> nx >> ny;
            // The end point is never painted: it may lie on the area's edge.
            const auto inside = [&](long long px, long long py) {
                return px >= 0 && px <= width && py >= 0 && py <= height;
            };
            if (op == "lineto" && inside(x, y) && inside(nx, ny) && x < width && y < height &&
                (nx != x || ny != y)) {
                trace.segments.push_back({double(x), double(y), double(nx), double(ny)});
            }
            x = nx;
            y = ny;
        }
    }
    return trace;
}

class VectorFileTest : public testing::Test {
  protected:
    // The default sheet, every legend row inside.
    VectorSheet sheet{972, 531, 972 * 25.4 / 96, {}, false};
    DesignTexts design;
    TempDir dir;
};

// The SVG holds every text of the trace at its x, and a line through the
// pixels of every stroke of it, in the sheet's pixels under one transform.
TEST_F(VectorFileTest, AnSvgHoldsTheSheetsTextsAndLines) {
    const std::string path = dir / "sheet.svg";
    WriteVectorSheet(path, VectorFormat::Svg, design, sheet, ".", Language::Russian);
    const QString svg = QString::fromStdString(ReadBytes(path));
    EXPECT_TRUE(svg.contains("width=\"257.175mm\"") || svg.contains("width=\"257.2mm\""))
        << svg.left(300).toStdString();
    EXPECT_TRUE(svg.contains("transform=\"matrix(2.64583,0,0,2.64583,0,0)\""));

    const Trace trace = TraceOf(design, sheet.width, sheet.height);
    ASSERT_GT(trace.texts.size(), 30u);
    // Qt writes a run of another script (the Latin "c" of "м/c") as a text
    // element of its own on the same baseline: such runs are joined.
    const QRegularExpression textElement(
        "<text [^>]*x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>");
    std::vector<std::pair<double, QString>> texts;
    double lastY = -1;
    for (auto it = textElement.globalMatch(svg); it.hasNext();) {
        const auto match = it.next();
        const double x = match.captured(1).toDouble();
        const double y = match.captured(2).toDouble();
        const QString text = match.captured(3);
        if (!texts.empty() && y == lastY && x > texts.back().first) {
            texts.back().second += text;
        } else {
            texts.emplace_back(x, text);
        }
        lastY = y;
    }
    for (const auto& [x, text] : trace.texts) {
        const bool found = std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
            return std::fabs(t.first - double(x)) < 0.01 &&
                   t.second == QString::fromStdString(text);
        });
        EXPECT_TRUE(found) << x << " " << text;
    }

    const QRegularExpression polyline("points=\"([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+) \"");
    std::vector<Segment> lines;
    for (auto it = polyline.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        lines.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    ASSERT_GT(trace.segments.size(), 100u) << "few strokes in the trace";
    for (const Segment& s : trace.segments) {
        // Through the pixel centres, each end within a pixel of the trace's.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const Segment& l) {
            return std::hypot(l.x0 - (s.x0 + 0.5), l.y0 - (s.y0 + 0.5)) <= 1 &&
                   std::hypot(l.x1 - (s.x1 + 0.5), l.y1 - (s.y1 + 0.5)) <= 1;
        });
        EXPECT_TRUE(found) << s.x0 << "," << s.y0 << " -> " << s.x1 << "," << s.y1;
    }
}

// The PDF's texts are text: a viewer (here pdftotext) reads every one.
TEST_F(VectorFileTest, APdfsTextsCanBeSelected) {
    const std::string path = dir / "sheet.pdf";
    WriteVectorSheet(path, VectorFormat::Pdf, design, sheet, ".", Language::Russian);
    const std::string text = WithoutBlanks(CommandOutput("pdftotext '" + path + "' -"));
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) read nothing";
    for (const auto& [x, row] : TraceOf(design, sheet.width, sheet.height).texts) {
        EXPECT_NE(text.find(WithoutBlanks(row)), std::string::npos) << row;
    }
    EXPECT_NE(CommandOutput("pdfinfo '" + path + "'").find("729 x 399 pts"), std::string::npos);
}

// At the refraction cap the rays end some 10^17 pixels away: the files stay
// small and whole.
TEST_F(VectorFileTest, FarCoordinatesNeverReachTheFile) {
    design.Type(NumericField::Angle1, "89");
    design.Type(NumericField::Angle2, "89");
    for (const auto format : {VectorFormat::Pdf, VectorFormat::Svg}) {
        const std::string path = dir / (format == VectorFormat::Pdf ? "cap.pdf" : "cap.svg");
        WriteVectorSheet(path, format, design, sheet, ".", Language::Russian);
        EXPECT_LT(std::filesystem::file_size(path), 200'000u) << path;
        EXPECT_EQ(ReadBytes(path).find("e+"), std::string::npos) << path;
    }
    EXPECT_NE(CommandOutput("pdfinfo '" + dir / "cap.pdf" + "'").find("Pages:           1"),
              std::string::npos);
}

// Whoever asks, no page past the largest a PDF reader takes is written: far
// past it, the SVG's size used to overflow and leave the file without one.
TEST_F(VectorFileTest, NoSheetPastTheLargestPageIsWritten) {
    struct Sheet {
        double widthMm;
        int height;
    };
    for (const Sheet& refused : {Sheet{5081, 531}, Sheet{2147483647, 531},
                                 Sheet{std::numeric_limits<double>::infinity(), 531},
                                 Sheet{std::nan(""), 531}, Sheet{5080, 972 * 2}}) {
        for (const auto format : {VectorFormat::Pdf, VectorFormat::Svg}) {
            sheet.widthMm = refused.widthMm;
            sheet.height = refused.height;
            EXPECT_THROW(WriteVectorSheet(dir / "x", format, design, sheet, ".", Language::Russian),
                         FileError)
                << refused.widthMm << " mm, " << refused.height << " pixels high";
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
    sheet.widthMm = 5080;
    sheet.height = 972;
    WriteVectorSheet(dir / "largest.svg", VectorFormat::Svg, design, sheet, ".", Language::Russian);
    EXPECT_NE(ReadBytes(dir / "largest.svg").find("<svg width=\"5080mm\" height=\"5080mm\""),
              std::string::npos);
}

TEST_F(VectorFileTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    EXPECT_THROW(WriteVectorSheet(dir / "no-such-folder/x.pdf", VectorFormat::Pdf, design, sheet,
                                  ".", Language::Russian),
                 FileError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
    EXPECT_EQ(VectorFormatOf("a.PDF"), VectorFormat::Pdf);
    EXPECT_EQ(VectorFormatOf("a.svg"), VectorFormat::Svg);
    EXPECT_EQ(VectorFormatOf("a.svgz"), std::nullopt);
}

}  // namespace
}  // namespace tandem
