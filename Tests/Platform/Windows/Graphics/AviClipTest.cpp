/*
 * Composes small AVI files in memory, reads them back as clips and compares the frames pixel by
 * pixel. The samples cover plain frames of several depths, run-length frames that change the one
 * before, and files that must be refused. Palette indices 0, 1 and 2 stand for red, green and
 * blue, in the order in which the palettes list them. Expected pixels are written from the top row
 * down, unlike the stored rows of most samples.
 */
#include <gtest/gtest.h>

#include "Platform/Windows/Graphics/AviClip.h"
#include "Tests/Support/AviFiles.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

std::vector<COLORREF> Pixels(const CBitmap& frame) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) pixels.push_back(frame.GetPixel({x, y}));
    }
    return pixels;
}

using avi::Bytes;

// Rows are stored from the bottom, each padded to four bytes.
TEST(AviClip, ReadsUncompressedFramesOfEveryDepth) {
    struct Case {
        int bitCount;
        std::string frame;
    };
    // All four hold the same picture: red, green above green, blue. In the first, 1, 2 and two
    // padding bytes are the bottom row and 0, 1 the top one. With four bits, 0x12 holds the left
    // pixel in its high half. The deeper ones store blue, green, red; 24 bits need two bytes of
    // padding for two pixels, 32 bits none.
    const Case cases[] = {
        {8, Bytes({1, 2, 0, 0, 0, 1, 0, 0})},
        {4, Bytes({0x12, 0, 0, 0, 0x01, 0, 0, 0})},
        {24, Bytes({0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0})},
        {32, Bytes({0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bitCount);
        const std::optional<AviClip> clip = ReadAviClip(
            avi::File({.bitCount = test.bitCount, .palette = {kRed, kGreen, kBlue}, .frames = {test.frame}}));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->size, CSize(2, 2));
        EXPECT_EQ(clip->frameMicroseconds, 100000);
        ASSERT_EQ(clip->frames.size(), 1u);
        EXPECT_EQ(Pixels(clip->frames[0]), (std::vector{kRed, kGreen, kGreen, kBlue}));
    }
    // A negative height means that rows are stored from the top, so 1, 0 is the upper row here.
    const std::optional<AviClip> fromTop =
        ReadAviClip(avi::File({.height = -2, .palette = {kRed, kGreen}, .frames = {Bytes({1, 0, 0, 0, 0, 1, 0, 0})}}));
    ASSERT_TRUE(fromTop);
    EXPECT_EQ(Pixels(fromTop->frames[0]), (std::vector{kGreen, kRed, kRed, kGreen}));
}

// The second frame changes one pixel and leaves the rest of the first; an empty frame repeats the one before.
TEST(AviClip, RunLengthFramesBuildOnTheFrameBefore) {
    // The pair 4, 0 is a run of four red pixels in the bottom row, and 0, 0 ends the row. Then 0,
    // 3 announces three single pixels 1, 2, 1 with a byte of padding, 1, 2 adds one blue, and 0, 1
    // ends the frame.
    const std::string first = Bytes({4, 0, 0, 0, 0, 3, 1, 2, 1, 0, 1, 2, 0, 1});
    // Here 0, 2 is a jump by 2 to the right and 1 up, and 1, 2 paints one blue pixel there: the
    // third of the top row.
    const std::string second = Bytes({0, 2, 2, 1, 1, 2, 0, 1});
    const std::optional<AviClip> clip = ReadAviClip(avi::File({.width = 4,
                                                               .height = 2,
                                                               .compression = kAviRle8,
                                                               .palette = {kRed, kGreen, kBlue},
                                                               .frames = {first, second, ""}}));
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->frames.size(), 3u);
    EXPECT_EQ(Pixels(clip->frames[0]), (std::vector{kGreen, kBlue, kGreen, kBlue, kRed, kRed, kRed, kRed}));
    EXPECT_EQ(Pixels(clip->frames[1]), (std::vector{kGreen, kBlue, kBlue, kBlue, kRed, kRed, kRed, kRed}));
    EXPECT_EQ(Pixels(clip->frames[2]), Pixels(clip->frames[1]));

    // A run of four-bit pixels alternates the halves of its byte: three from 0x12 are 1, 2, 1. The
    // fourth pixel is never written and stays at index 0.
    const std::optional<AviClip> fourBits = ReadAviClip(avi::File({.width = 4,
                                                                   .height = 1,
                                                                   .bitCount = 4,
                                                                   .compression = kAviRle4,
                                                                   .palette = {kRed, kGreen, kBlue},
                                                                   .frames = {Bytes({3, 0x12, 0, 1})}}));
    ASSERT_TRUE(fourBits);
    EXPECT_EQ(Pixels(fourBits->frames[0]), (std::vector{kGreen, kBlue, kGreen, kRed}));
}

TEST(AviClip, ADamagedOrForeignFileGivesNoClip) {
    // A readable file, from which the damaged ones below are made by changing one thing.
    const std::string sound = avi::File({.palette = {kRed}, .frames = {Bytes({0, 0, 0, 0, 0, 0, 0, 0})}});
    std::string wrongStream = sound;
    wrongStream.replace(wrongStream.find("vids"), 4, "auds");
    std::string compressed = sound;
    // Eight bytes for the chunk's name and length, then sixteen into the bitmap header, where the
    // compression is kept.
    compressed.replace(compressed.find("strf") + 8 + 16, 4, "MJPG");
    const std::string cases[] = {
        "",
        "RIFF",
        sound.substr(0, sound.size() / 2),
        wrongStream,
        compressed,
        avi::File({.width = 0, .frames = {""}}),
        avi::File({.width = 100000, .height = 100000, .frames = {""}}),
        avi::File({.palette = {kRed}, .frames = {}}),
    };
    for (const std::string& file : cases) EXPECT_FALSE(ReadAviClip(file)) << file.size();
    // Runs and jumps that point outside the frame are cut off.
    const std::optional<AviClip> wild = ReadAviClip(avi::File(
        {.compression = kAviRle8, .palette = {kRed, kGreen}, .frames = {Bytes({255, 1, 0, 2, 200, 200, 0, 255, 1})}}));
    ASSERT_TRUE(wild);
    EXPECT_EQ(Pixels(wild->frames[0]), (std::vector{kRed, kRed, kGreen, kGreen}));
}

}  // namespace
