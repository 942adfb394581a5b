/*
 * Runs the built command line program as a user's shell would and checks its exit code, its two
 * streams and the files it leaves for trace, render, save and geometry. RunCli takes the arguments
 * as shell text, then optional shell text to run first, then another program to run in its place,
 * which is how xmllint and a copied binary get in. Tests assert the exit code before reading
 * output where later checks would mean nothing without it. The tables of paper sizes and SVG texts
 * feed one test body each, and U32 and BmpPixel read the BMP files back by hand. Tests that write
 * to fixed names in /tmp remove them at the end, and the others work in a TempDir.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "CliRunner.h"
#include "TestFiles.h"
#include "TestRowName.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// The opening and the ending are matched at their exact place, the lines between only by their
// presence. The first pen line runs down the middle of the sheet: 972 / 2 = 486.
TEST(TraceCommand, PrintsTheWorkedExampleOperations) {
    const CliResult result = RunCli("trace");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& out = result.out;
    EXPECT_TRUE(
        out.starts_with("brush #ffffff\nfill 0 0 972 363\nmoveto 486 0\n"
                        "pen #00ffff solid\nlineto 486 363\n"));
    // A symmetric V: 88 right and 116 down, then 88 right and 116 back up.
    EXPECT_NE(out.find("moveto 195 181\nlineto 283 297\nlineto 371 181\n"), std::string::npos);
    // This row starts at y = 428, below the 363 pixels of the filled area, so trace lists text
    // that a picture of that size would cut off.
    EXPECT_NE(out.find("text 648 428 Сдвиг ПЭП1 в корпусе  10 мм\n"), std::string::npos);
    EXPECT_TRUE(out.ends_with("lineto 0 0\n"));
}

// Each option is looked for by what it changes in the printed operations, since trace echoes no
// options.
TEST(TraceCommand, OptionsReachTheSheet) {
    const CliResult result =
        RunCli("trace --size 1000x400 --font-size 12 --set 'PEPName=  x' --set Naplavka=1");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("fill 0 0 1000 400\n"), std::string::npos);
    // The two blanks typed before x are kept: three stand after the caption, one more than was
    // typed.
    EXPECT_NE(result.out.find("Обозначение   x\n"), std::string::npos);
    // 42 is two rows of 21, the row step that AFullAreaHoldsEveryLegendRow uses for font size 12.
    EXPECT_NE(result.out.find("text 10 42 "), std::string::npos);
    EXPECT_NE(result.out.find("pen #000000 dot\n"), std::string::npos);
}

// Reads four bytes, lowest first, as BMP headers store numbers: CE 3A 00 00 gives 206 + 58 * 256 =
// 15054. The last byte is widened before its shift because a byte of 128 or more would otherwise
// land on the sign bit of an int. The caller must make sure that at + 3 lies inside the vector, as
// the indexing is unchecked.
uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The file is removed first, so that one left by an earlier run cannot make the checks pass.
TEST(RenderCommand, WritesAnUncompressed24BitBmp) {
    const std::string path = "/tmp/tandem-render-test.bmp";
    std::remove(path.c_str());
    const CliResult result = RunCli("render --size 100x50 -o " + path);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Stops the test here on a short file, because the checks below index up to byte 33 without
    // bounds checks.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32(bytes, 2), bytes.size());
    // The pixels start right after the two headers, 14 + 40 = 54 bytes.
    EXPECT_EQ(U32(bytes, 10), 54u);
    EXPECT_EQ(U32(bytes, 18), 100u);
    EXPECT_EQ(U32(bytes, 22), 50u);             // positive: rows run bottom-up
    // This field has two bytes. U32 at 28 would also take in the first half of the compression
    // field at 30.
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);  // bits per pixel
    EXPECT_EQ(U32(bytes, 30), 0u);              // no compression
    EXPECT_EQ(bytes.size(), 54u + 50u * 300u);  // 100 x 3 bytes, already a multiple of 4
    std::remove(path.c_str());
}

// Mistakes in the command exit with 2, a failure while writing with 1; each
// says what in one line.
TEST(RenderCommand, RefusesOtherEndingsAndUnwritablePlaces) {
    // In turn: an ending that names no known format, no output at all, standard output without a
    // format, an unknown format, and a size with no width.
    for (const char* arguments : {"render -o /tmp/x.gif", "render", "render -o -",
                                  "render --format gif -o -", "render --size 0x10 -o /tmp/x.png"}) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    const CliResult unwritable = RunCli("render -o /nonexistent-dir/x.png");
    // The command itself is well formed here, so the code is 1 and not 2.
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err, "tandem-cli: Cannot create file /nonexistent-dir/x.png.\n");
}

// An overlong form of LF in a designation, and a line break in the folder
// the program runs from, must not reach the file as a new line.
TEST(SaveCommand, NothingTypedOrFoundCanStartALineInTheFile) {
    const TempDir dir;
    const std::string path = dir / "d.tnd";
    // The backslashes are doubled for C++, so that the shell's printf makes the bytes C0 8A. Taken
    // leniently they would decode to LF and start a CTSpinEdit line of their own.
    const CliResult refused = RunCli(
        "save --set \"$(printf 'PEPName=x\\300\\212CTSpinEdit=7777')\" --set CT=2345 -o " + path);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("not valid UTF-8"), std::string::npos) << refused.err;
    // One bad value refuses the whole command: the valid CT=2345 beside it does not get a file
    // written.
    EXPECT_FALSE(std::filesystem::exists(path));

    // The folder's name is itself a piece of project file, with a section header and a CT that
    // differs from the one set below.
    const std::string folder = dir / "a\n[Project]\nCTSpinEdit=7777\n";
    std::filesystem::create_directory(folder);
    // The program has to run from inside that folder for its name to matter, so the binary is
    // copied there and started by its full path.
    std::filesystem::copy_file(TANDEM_CLI_PATH, folder + "/tandem-cli");
    std::filesystem::permissions(folder + "/tandem-cli", std::filesystem::perms::owner_all);
    const CliResult saved = RunCli("save --set CT=2345 -o " + path, "", folder + "/tandem-cli");
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '['), 5) << bytes;  // four headers, one folder
    // Reading the file back tells which value won: 2345 is the one set, and 7777 would mean that
    // the folder's name had been read as a section.
    const CliResult loaded = RunCli("geometry --project " + path);
    EXPECT_NE(loaded.out.find("\"CT\": 2345,"), std::string::npos) << loaded.out;
}

// "-" is standard output for -o and standard input for --project.
TEST(SaveCommand, ProjectsThroughPipes) {
    // The second program of the pipe is plain text in the shell command, so its path is quoted
    // here by hand.
    const std::string cli = std::string("'") + TANDEM_CLI_PATH + "'";
    const CliResult piped =
        RunCli("save --set CT=2345 --set 'PEPName=Тандем' --set Naplavka=1 -o - | " + cli +
               " geometry --project -");
    // A shell pipeline normally returns the status of its last command, here geometry. A failure
    // of save would show in the fields checked next.
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_NE(piped.out.find("\"CT\": 2345,"), std::string::npos);
    EXPECT_NE(piped.out.find("\"Naplavka\": true"), std::string::npos);
    EXPECT_NE(piped.out.find("\"PEPName\": \"Тандем\""), std::string::npos);
    // The same bytes as a file written by the same command.
    const TempDir dir;
    // The slash binds tighter than the plus, so the path is joined first and then appended to the
    // arguments.
    ASSERT_EQ(RunCli("save --set CT=2345 -o " + dir / "p.tnd").exitCode, 0);
    EXPECT_EQ(RunCli("save --set CT=2345 -o -").out, ReadBytes(dir / "p.tnd"));
    // A stream with no end is refused once past its bound, not waited for.
    const CliResult endless = RunCli("geometry --project - < /dev/zero");
    EXPECT_EQ(endless.exitCode, 2);
    EXPECT_NE(endless.err.find("more than 64 MiB"), std::string::npos) << endless.err;
}

// A project's zone plan goes wherever the project goes.
TEST(SaveCommand, CarriesTheZonePlanOver) {
    const TempDir dir;
    const std::string from = dir / "from.tnd";
    WriteBytes(from, "[Project]\r\nCTSpinEdit=3000\r\n[Scan_Plan]\r\nKind=auto\r\nOverlap=2\r\n");
    ASSERT_EQ(RunCli("save --project " + from + " --set CT=2345 -o " + dir / "to.tnd").exitCode, 0);
    const std::string saved = ReadBytes(dir / "to.tnd");
    EXPECT_NE(saved.find("CTSpinEdit=2345\r\n"), std::string::npos);
    // The source has no Zones line. The saved plan gains one, with 3, between the two values that
    // were carried over.
    EXPECT_NE(saved.find("\r\n[Scan_Plan]\r\nKind=auto\r\nZones=3\r\nOverlap=2\r\n"),
              std::string::npos)
        << saved;
}

// Under a file-size limit, the write fails as any other: the message, the
// old file whole, no temporary file left.
TEST(SaveCommand, AWritePastTheFileSizeLimitFailsCleanly) {
    const TempDir dir;
    const std::string target = dir / "big.tnd";
    // Save keeps sections it does not know, so the new file would need more than these 300,000
    // bytes. The limit of 200 blocks is 102,400 or 204,800 bytes, depending on whether the shell
    // counts in 512 or 1024, and either is too small.
    const std::string old = "[Extra]\r\nnote=" + std::string(300'000, 'e') + "\r\n";
    WriteBytes(target, old);
    // The limit is set in the command's own shell, after the old file was written, so the test
    // process is not bound by it. Going past it raises SIGXFSZ, which by default ends a process;
    // the exit code and message below need the program to outlive that.
    const CliResult result = RunCli("save -o " + target, "ulimit -f 200");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "tandem-cli: Unable to write to " + target + ".\n");
    EXPECT_EQ(ReadBytes(target), old);
    // Counts the entries of the folder: the target alone may be there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A 100 mm sheet is 100 mm wide on paper: exactly in SVG; in PDF, whose pages
// are whole points, on a page of the next point up (283.465 pt).
TEST(RenderCommand, TrueToScaleDrawings) {
    const TempDir dir;
    for (const int scale : {100, 250}) {
        const std::string svg = dir / ("s" + std::to_string(scale) + ".svg");
        const std::string pdf = dir / ("s" + std::to_string(scale) + ".pdf");
        // At the default size, Scale is the width of the sheet in millimetres once --scale-true is
        // given, which is why it can be compared with the page width below.
        const std::string set = " --set Scale=" + std::to_string(scale) + " --scale-true -o ";
        ASSERT_EQ(RunCli("render" + set + svg).exitCode, 0);
        ASSERT_EQ(RunCli("render" + set + pdf).exitCode, 0);
        EXPECT_NE(ReadBytes(svg).find("<svg width=\"" + std::to_string(scale) + "mm\""),
                  std::string::npos);
        FILE* info = ::popen(("pdfinfo '" + pdf + "'").c_str(), "r");
        ASSERT_NE(info, nullptr);
        char line[256];
        // Stays 0 when pdfinfo prints no page size, and the lower bound below then fails. Lines
        // that do not match leave it unchanged.
        double width = 0;
        while (std::fgets(line, sizeof line, info)) std::sscanf(line, "Page size: %lf", &width);
        ::pclose(info);
        // Millimetres to inches to points: 250 / 25.4 * 72 = 708.66, so a page 709 points wide
        // passes and one of 708 or 710 does not.
        const double exact = scale / 25.4 * 72;
        EXPECT_GE(width, exact) << scale;
        EXPECT_LT(width, exact + 1) << scale;
    }
    const CliResult bitmap = RunCli("render --scale-true -o " + dir / "x.png");
    EXPECT_EQ(bitmap.exitCode, 2);
    EXPECT_NE(bitmap.err.find(".pdf or .svg"), std::string::npos);
}

// One render command and its outcome. The refusal decides which half of the test body the row goes
// through.
struct PaperSizeCase {
    const char* what;
    std::string arguments;
    std::string file;
    std::string refusal;  // the start of the message; empty when drawn
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. It makes a failing row print as its command.
void PrintTo(const PaperSizeCase& c, std::ostream* os) { *os << c.arguments << " -o " << c.file; }

class PaperSizeTest : public testing::TestWithParam<PaperSizeCase> {};

// A sheet that is no page, or has no true scale, is refused: the value is
// named, not the file blamed, and nothing is written.
TEST_P(PaperSizeTest, ASheetThatIsNoPageIsRefused) {
    const PaperSizeCase& row = GetParam();
    const TempDir dir;
    const std::string path = dir / row.file;
    const CliResult result = RunCli("render " + row.arguments + " -o " + path);
    // A row without a refusal must be drawn, and returns before the checks that expect a failure.
    if (row.refusal.empty()) {
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(std::filesystem::exists(path));
        return;
    }
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.starts_with("tandem-cli: " + row.refusal)) << result.err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Sizes come in points as well as pixels: Scale 5080 is 200 inches, or 14400 points, and is drawn,
// while 20000 pixels at 96 an inch are 15000 points and are refused as a PDF. The tall sheet is
// 200 times as high as wide, so it fails at Scale 5000 although its width alone would fit. A
// negative Scale is refused only together with --scale-true, and a PNG of 20000 rows passes
// because it has no page.
INSTANTIATE_TEST_SUITE_P(
    RenderCommand, PaperSizeTest,
    testing::Values(
        PaperSizeCase{"a negative Scale true to scale", "--set Scale=-5 --scale-true", "neg.pdf",
                      "Scale -5: a drawing true to scale"},
        PaperSizeCase{"Scale 0 true to scale", "--set Scale=0 --scale-true", "neg.pdf",
                      "Scale 0: a drawing true to scale"},
        PaperSizeCase{"a negative Scale at 96 pixels an inch", "--set Scale=-5", "nominal.pdf", ""},
        PaperSizeCase{"the largest Scale true to scale", "--set Scale=2147483647 --scale-true",
                      "x.svg", "Scale 2147483647: a drawing true to scale of 972 x 363 pixels"},
        PaperSizeCase{"the largest Scale true to scale in a PDF",
                      "--set Scale=2147483647 --scale-true", "x.pdf",
                      "Scale 2147483647: a drawing true to scale"},
        PaperSizeCase{"Scale 5080 true to scale", "--set Scale=5080 --scale-true", "x.svg", ""},
        PaperSizeCase{"a tall sheet true to scale",
                      "--set Scale=5000 --scale-true --size 100x20000", "x.svg",
                      "Scale 5000: a drawing true to scale of 100 x 20000 pixels"},
        PaperSizeCase{"a sheet too tall at 96 pixels an inch", "--size 1x20000", "x.pdf",
                      "A drawing of 1 x 20000 pixels at 96 an inch"},
        PaperSizeCase{"a PNG as tall has no page", "--size 1x20000", "x.png", ""}),
    RowNameFromWhat());

struct SvgTextCase {
    const char* what;
    std::string project;    // a project file loaded first, when not empty
    std::string arguments;  // shell words
    std::string refused;    // the bytes XML cannot hold
};

// PrintToString escapes control characters, so a failing row does not put raw ones into the test
// log.
void PrintTo(const SvgTextCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.project + c.arguments);
}

class SvgTextTest : public testing::TestWithParam<SvgTextCase> {};

// Whatever the texts hold, the SVG is XML a reader takes (here xmllint, of
// libxml2-utils), with U+FFFD where a character had no place.
TEST_P(SvgTextTest, TheDrawingIsWellFormedXml) {
    const SvgTextCase& row = GetParam();
    const TempDir dir;
    std::string arguments = row.arguments;
    if (!row.project.empty()) {
        WriteBytes(dir / "p.tnd", row.project);
        arguments += " --project " + dir / "p.tnd";
    }
    const std::string svg = dir / "x.svg";
    const CliResult result = RunCli("render " + arguments + " -o " + svg);
    // Characters that XML cannot hold are replaced, not refused, so the render has to succeed.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // With --noout xmllint prints just its complaints, and its exit code tells whether the file
    // parsed.
    const CliResult lint = RunCli("--noout " + svg, "", "xmllint");
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    const std::string bytes = ReadBytes(svg);
    EXPECT_EQ(bytes.find(row.refused), std::string::npos);
    // EF BF BD is U+FFFD in UTF-8. Finding it shows that the character was replaced and not
    // silently dropped.
    EXPECT_NE(bytes.find("\xEF\xBF\xBD"), std::string::npos);
}

// The project row has z after \x01 for a reason: a hex escape takes every hex digit that follows,
// so \x01b would be the single byte 1B. In the command line rows the shell's printf makes the
// bytes from octal, which stops after three digits. EF BF BF is well-formed UTF-8 for U+FFFF, yet
// XML does not allow that character.
INSTANTIATE_TEST_SUITE_P(
    RenderCommand, SvgTextTest,
    testing::Values(SvgTextCase{"a control character in a designation set on the command line", "",
                                "--set \"$(printf 'PEPName=a\\001b')\"", "\x01"},
                    SvgTextCase{"a control character in the designation of a project file",
                                "[Project]\r\nPEPName=a\x01z\r\n", "", "\x01"},
                    SvgTextCase{"a control character as the decimal separator", "",
                                "--decimal-separator \"$(printf '\\001')\"", "\x01"},
                    SvgTextCase{"U FFFF in a designation set on the command line", "",
                                "--set \"$(printf 'PEPName=a\\357\\277\\277b')\"", "\xEF\xBF\xBF"}),
    RowNameFromWhat());

// The red, green and blue of one pixel of a 24-bit bottom-up BMP.
std::vector<int> BmpPixel(const std::string& bytes, int width, int height, int x, int y) {
    // Rows are padded to a multiple of 4 bytes: 972 pixels take 2916 and need no padding, 1 pixel
    // takes 3 and is stored in 4.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The last row comes first in the file, so y is counted from the bottom: y = 239 of 363 is
    // stored row 123.
    const std::size_t at = 54 + static_cast<std::size_t>(height - 1 - y) * row + x * 3;
    // at() throws if the picture is smaller than the caller said. The cast keeps a green of 128
    // from turning negative where char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    // The file stores blue, green, red, so the three are read backwards.
    return {byte(at + 2), byte(at + 1), byte(at)};
}

// L = 9 puts the once-reflected crossing at 6.06 mm; its green cross runs
// from (527, 236) to (534, 243).
TEST(RenderCommand, MarksTheBeamsCrossingWhenAsked) {
    const TempDir dir;
    ASSERT_EQ(RunCli("render --set L=9 --marks -o " + dir / "marked.bmp").exitCode, 0);
    ASSERT_EQ(RunCli("render --set L=9 -o " + dir / "plain.bmp").exitCode, 0);
    const std::vector<int> green{0, 128, 0};
    // (530, 239) lies on the cross's diagonal, 3 right of and 3 below its corner (527, 236). The
    // plain picture shows that the green comes from --marks and not from the sheet itself.
    EXPECT_EQ(BmpPixel(ReadBytes(dir / "marked.bmp"), 972, 363, 530, 239), green);
    EXPECT_NE(BmpPixel(ReadBytes(dir / "plain.bmp"), 972, 363, 530, 239), green);
    const CliResult trace = RunCli("trace --set L=9 --marks");
    EXPECT_NE(trace.out.find("text 535 241 6.06 мм\n"), std::string::npos);
}

// The window's first size cuts the legends; --full makes room for every row.
TEST(TraceCommand, AFullAreaHoldsEveryLegendRow) {
    for (const char* design : {"", "--set DHeight=30 --set Scale=60", "--font-size 12"}) {
        const CliResult result = RunCli(std::string("trace --full ") + design);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::istringstream lines(result.out);
        std::string line;
        long long width = 0, height = 0, rows = 0;
        // The first line is the brush and the second the fill, whose last two numbers are the size
        // of the area.
        std::getline(lines, line);
        std::getline(lines, line);
        ASSERT_EQ(std::sscanf(line.c_str(), "fill 0 0 %lld %lld", &width, &height), 2) << line;
        // The height of a row: 21 at font size 12, otherwise 14. It is chosen by finding "12"
        // anywhere in the design, so a design added above may hold those digits only if it sets
        // that font size.
        const long long step = std::string(design).find("12") != std::string::npos ? 21 : 14;
        while (std::getline(lines, line)) {
            long long x = 0, y = 0;
            if (std::sscanf(line.c_str(), "text %lld %lld", &x, &y) != 2) continue;
            ++rows;
            // A row's y is its top edge, so the whole row fits only if y plus one step stays
            // within the area.
            EXPECT_LE(y + step, height) << design << ": " << line;
        }
        // Without this the test would also pass on a trace with no text lines, as the loop would
        // check nothing.
        EXPECT_GT(rows, 30) << design;
    }
}

// Standard output has no ending to tell the format by, so --format must name it;
// RefusesOtherEndingsAndUnwritablePlaces covers the command without it.
TEST(RenderCommand, PicturesAndDrawingsToStandardOutput) {
    const CliResult png = RunCli("render --format png -o -");
    ASSERT_EQ(png.exitCode, 0) << png.err;
    EXPECT_TRUE(png.out.starts_with("\x89PNG\r\n")) << png.out.substr(0, 8);
    const CliResult pdf = RunCli("render --format pdf -o -");
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    EXPECT_TRUE(pdf.out.starts_with("%PDF"));
}

// The sheet's lines on the smallest picture used to be written past it.
TEST(RenderCommand, ThePictureOfOnePixel) {
    const TempDir dir;
    const CliResult result = RunCli("render --size 1x1 -o " + dir / "x.bmp");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // 54 bytes of headers and one row of 3 bytes padded to 4.
    EXPECT_EQ(ReadBytes(dir / "x.bmp").size(), 58u);
}

}  // namespace
}  // namespace tandem

namespace tandem {
namespace {

TEST(ProjectOption, LoadsBeforeTheSetsAndReportsWhatItRead) {
    const std::string path = "/tmp/tandem-cli-project.tnd";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the program reads it. The designation is in Windows-1251, one byte a letter, and
    // geometry prints it as UTF-8.
    std::ofstream(path, std::ios::binary)
        << "[Font]\r\nSize=12\r\nFontColor=255\r\n[Project]\r\nCTSpinEdit=5000\r\n"
           "Angle1SpinEdit=45\r\nPEPName=\xD2\xE5\xF1\xF2\r\n";
    const CliResult geometry = RunCli("geometry --project " + path + " --set Angle1=50");
    ASSERT_EQ(geometry.exitCode, 0) << geometry.err;
    EXPECT_NE(geometry.out.find("\"CT\": 5000,"), std::string::npos);
    // The project says 45 and --set says 50: the option wins because it is applied after the file.
    EXPECT_NE(geometry.out.find("\"Angle1\": 50,"), std::string::npos);
    EXPECT_NE(geometry.out.find("\"PEPName\": \"Тест\""), std::string::npos);
    // Only the font's size and colour are in the project. The place, the size and the font name
    // are not, and are printed with default values.
    EXPECT_NE(geometry.out.find("\"Top\": 5, \"Left\": 5, \"Width\": 982, \"Height\": 551, "
                                "\"FontName\": \"MS Sans Serif\", \"FontSize\": 12, "
                                "\"FontColor\": 255}"),
              std::string::npos);
    // The project's font spaces the sheet's rows.
    EXPECT_NE(RunCli("trace --project " + path).out.find("text 10 21 "), std::string::npos);
    EXPECT_EQ(RunCli("geometry --project /tmp/does-not-exist.tnd").exitCode, 2);
    // A device or a pipe without a writer would never end or never start.
    const TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.tnd").c_str(), 0600), 0);
    for (const std::string& device : {std::string("/dev/zero"), dir / "pipe.tnd"}) {
        const CliResult refused = RunCli("geometry --project " + device);
        EXPECT_EQ(refused.exitCode, 2);
        // The whole message is compared, so the refusal must name the option and the path as they
        // were given.
        EXPECT_EQ(refused.err, "tandem-cli: --project " + device + ": not a regular file\n");
    }
    std::remove(path.c_str());
}

TEST(SaveCommand, WritesTheProjectAndKeepsOtherSections) {
    const std::string path = "/tmp/tandem-cli-save.tnd";
    std::ofstream(path, std::ios::binary) << "[Mine]\r\nx=1\r\n[Project]\r\nCTSpinEdit=1\r\n";
    const CliResult result = RunCli("save --set CT=99999 --set 'PEPName=Обозн' -o " + path);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string bytes = ReadBytes(path);
    // The unknown section stays first and unchanged, and the program's own sections follow it
    // after a blank line.
    EXPECT_TRUE(bytes.starts_with("[Mine]\r\nx=1\r\n\r\n[Options]\r\nFilesPath=")) << bytes;
    EXPECT_NE(bytes.find("\r\nTop=10\r\nLeft=10\r\nWidth=982\r\nHeight=551\r\n"),
              std::string::npos);
    // The designation arrives as UTF-8 and is stored in Windows-1251, so five letters become five
    // bytes.
    EXPECT_NE(bytes.find("PEPName=\xCE\xE1\xEE\xE7\xED\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("CTSpinEdit=99999\r\n"), std::string::npos);  // typed, not committed
    // Greek omega has no place in Windows-1251, so the value is refused as a mistake in the
    // command, with 2, unlike the failed write below, which gives 1.
    const CliResult refused = RunCli("save --set 'PEPName=ω' -o " + path);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("Windows-1251"), std::string::npos);
    const CliResult unwritable = RunCli("save -o /nonexistent-dir/p.tnd");
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err, "tandem-cli: Unable to write to /nonexistent-dir/p.tnd.\n");
    std::remove(path.c_str());
}

}  // namespace
}  // namespace tandem
