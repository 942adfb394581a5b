/*
 * Each test drives one picture output function and judges it by its result: the rectangle
 * returned, the bytes read back from the written file, or the text of the error thrown. The file
 * tests write under /tmp and delete their output at the end.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestFiles.h"
#include "base/FileError.h"
#include "picture/PictureOutput.h"

namespace tandem {
namespace {

// Assembles four bytes, lowest first, so 36 00 00 00 in hex gives 54. Going through unsigned char
// keeps a byte above 127 from being sign-extended into the higher bytes. The caller makes sure
// that at + 3 is inside the string.
uint32_t U32(const std::string& b, std::size_t at) {
    const auto u = [&](std::size_t k) {
        return static_cast<uint32_t>(static_cast<unsigned char>(b[k]));
    };
    return u(at) | u(at + 1) << 8 | u(at + 2) << 16 | u(at + 3) << 24;
}

// Colours depend on position, so a flipped image or swapped channels show up: in a 13 by 7 sample,
// pixel (12, 6) is red 12, green 6, blue 18.
QImage Sample(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    return image;
}

TEST(DestinationRect, TheShorterSideInTheTopLeftCorner) {
    for (const QRect page : {QRect(0, 0, 4960, 7016), QRect(0, 0, 7016, 4960)}) {
        const QRect r = DestinationRect(page, 972, 363);
        EXPECT_EQ(r.x(), 0);
        EXPECT_EQ(r.y(), 0);
        EXPECT_EQ(r.width(), 4960);
        // 4960 * 363 / 972 is about 1852.3, in either page orientation.
        EXPECT_EQ(r.height(), 1852);
    }
    EXPECT_EQ(DestinationRect(QRect(30, 40, 100, 200), 10, 5), QRect(30, 40, 100, 50));
}

TEST(WriteBmp, AnyNameGetsAnUncompressed24BitBmpOfThePixels) {
    const QImage image = Sample(13, 7);  // rows of 39 bytes, padded to 40
    for (const std::string name : {"/tmp/tandem-picture.wmf", "/tmp/tandem-picture"}) {
        WriteBmp(image, name);
        const std::string bytes = ReadBytes(name);
        // Stops here on a short file, since the header checks below index up to byte 33.
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(U32(bytes, 2), bytes.size());
        EXPECT_EQ(U32(bytes, 10), 54u);
        EXPECT_EQ(U32(bytes, 14), 40u);
        EXPECT_EQ(U32(bytes, 18), 13u);
        EXPECT_EQ(U32(bytes, 22), 7u);
        EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
        EXPECT_EQ(U32(bytes, 30), 0u);
        EXPECT_EQ(bytes.size(), 54u + 7u * 40u);
        // Bottom-up rows of blue, green, red.
        const auto pixel = [&](int x, int y) {
            // The last row comes first in the file: pixel (12, 6) starts at 54 + 0 + 36 = 90,
            // pixel (0, 0) at 54 + 240 = 294.
            const std::size_t at = 54 + static_cast<std::size_t>(6 - y) * 40 + x * 3;
            return qRgb(static_cast<unsigned char>(bytes[at + 2]),
                        static_cast<unsigned char>(bytes[at + 1]),
                        static_cast<unsigned char>(bytes[at]));
        };
        EXPECT_EQ(pixel(0, 0), image.pixel(0, 0));
        EXPECT_EQ(pixel(12, 6), image.pixel(12, 6));
        EXPECT_EQ(pixel(5, 3), image.pixel(5, 3));
        std::remove(name.c_str());
    }
}

TEST(WriteBmp, AFileThatCannotBeCreatedIsReportedAndNothingIsLeft) {
    try {
        WriteBmp(Sample(4, 4), "/nonexistent-dir/x.bmp");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file /nonexistent-dir/x.bmp");
    }
}

TEST(PrintSnapshot, APdfPageHoldsThePicture) {
    const std::string pdf = "/tmp/tandem-print-test.pdf";
    // Clears a leftover file, so the bytes read below can only come from this print.
    std::remove(pdf.c_str());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    PrintSnapshot(printer, Sample(972, 363));
    const std::string bytes = ReadBytes(pdf);
    EXPECT_TRUE(bytes.starts_with("%PDF"));
    // The sample's own dimensions show that the picture is embedded at its pixel size, not
    // resampled to the printer's resolution.
    EXPECT_NE(bytes.find("/Width 972"), std::string::npos);
    EXPECT_NE(bytes.find("/Height 363"), std::string::npos);
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos);  // one page
    std::remove(pdf.c_str());
}

}  // namespace
}  // namespace tandem
