#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "CliRunner.h"
#include "TestFiles.h"

namespace tandem {
namespace {

TEST(TraceCommand, PrintsTheWorkedExampleOperations) {
    const CliResult result = RunCli("trace");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& out = result.out;
    EXPECT_TRUE(
        out.starts_with("brush #ffffff\nfill 0 0 972 363\nmoveto 486 0\n"
                        "pen #00ffff solid\nlineto 486 363\n"));
    EXPECT_NE(out.find("moveto 195 181\nlineto 283 297\nlineto 371 181\n"), std::string::npos);
    EXPECT_NE(out.find("text 648 428 Сдвиг ПЭП1 в корпусе  10 мм\n"), std::string::npos);
    EXPECT_TRUE(out.ends_with("lineto 0 0\n"));
}

TEST(TraceCommand, OptionsReachTheSheet) {
    const CliResult result =
        RunCli("trace --size 1000x400 --font-size 12 --set 'PEPName=  x' --set Naplavka=1");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("fill 0 0 1000 400\n"), std::string::npos);
    EXPECT_NE(result.out.find("Обозначение   x\n"), std::string::npos);
    EXPECT_NE(result.out.find("text 10 42 "), std::string::npos);
    EXPECT_NE(result.out.find("pen #000000 dot\n"), std::string::npos);
}

uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(RenderCommand, WritesAnUncompressed24BitBmp) {
    const std::string path = "/tmp/tandem-render-test.bmp";
    std::remove(path.c_str());
    const CliResult result = RunCli("render --size 100x50 -o " + path);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32(bytes, 2), bytes.size());
    EXPECT_EQ(U32(bytes, 10), 54u);
    EXPECT_EQ(U32(bytes, 18), 100u);
    EXPECT_EQ(U32(bytes, 22), 50u);             // positive: rows run bottom-up
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);  // bits per pixel
    EXPECT_EQ(U32(bytes, 30), 0u);              // no compression
    EXPECT_EQ(bytes.size(), 54u + 50u * 300u);  // 100 x 3 bytes, already a multiple of 4
    std::remove(path.c_str());
}

TEST(RenderCommand, RefusesOtherEndingsAndUnwritablePlaces) {
    for (const char* arguments :
         {"render -o /tmp/x.gif", "render", "render -o /nonexistent-dir/x.png",
          "render --size 0x10 -o /tmp/x.png"}) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
}  // namespace tandem

namespace tandem {
namespace {

TEST(ProjectOption, LoadsBeforeTheSetsAndReportsWhatItRead) {
    const std::string path = "/tmp/tandem-cli-project.tnd";
    std::ofstream(path, std::ios::binary)
        << "[Font]\r\nSize=12\r\nFontColor=255\r\n[Project]\r\nCTSpinEdit=5000\r\n"
           "Angle1SpinEdit=45\r\nPEPName=\xD2\xE5\xF1\xF2\r\n";
    const CliResult geometry = RunCli("geometry --project " + path + " --set Angle1=50");
    ASSERT_EQ(geometry.exitCode, 0) << geometry.err;
    EXPECT_NE(geometry.out.find("\"CT\": 5000,"), std::string::npos);
    EXPECT_NE(geometry.out.find("\"Angle1\": 50,"), std::string::npos);
    EXPECT_NE(geometry.out.find("\"PEPName\": \"Тест\""), std::string::npos);
    EXPECT_NE(geometry.out.find("\"Top\": 5, \"Left\": 5, \"Width\": 982, \"Height\": 551, "
                                "\"FontName\": \"MS Sans Serif\", \"FontSize\": 12, "
                                "\"FontColor\": 255}"),
              std::string::npos);
    // The project's font spaces the sheet's rows.
    EXPECT_NE(RunCli("trace --project " + path).out.find("text 10 21 "), std::string::npos);
    EXPECT_EQ(RunCli("geometry --project /tmp/does-not-exist.tnd").exitCode, 2);
    std::remove(path.c_str());
}

TEST(SaveCommand, WritesTheProjectAndKeepsOtherSections) {
    const std::string path = "/tmp/tandem-cli-save.tnd";
    std::ofstream(path, std::ios::binary) << "[Mine]\r\nx=1\r\n[Project]\r\nCTSpinEdit=1\r\n";
    const CliResult result = RunCli("save --set CT=99999 --set 'PEPName=Обозн' -o " + path);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.starts_with("[Mine]\r\nx=1\r\n\r\n[Options]\r\nFilesPath=")) << bytes;
    EXPECT_NE(bytes.find("\r\nTop=10\r\nLeft=10\r\nWidth=982\r\nHeight=551\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("PEPName=\xCE\xE1\xEE\xE7\xED\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("CTSpinEdit=99999\r\n"), std::string::npos);  // typed, not committed
    const CliResult refused = RunCli("save --set 'PEPName=ω' -o " + path);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("Windows-1251"), std::string::npos);
    EXPECT_EQ(RunCli("save -o /nonexistent-dir/p.tnd").exitCode, 2);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace tandem
