/*
 * Checks how pictures are found, decoded and taken of windows, and how the layout check judges a
 * dialog. Decoded pictures are compared by size, single pixels and counts of one colour, with
 * CLR_NONE for pixels that nothing covers.
 */
#include <gtest/gtest.h>

#include "Platform/Os/Files.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Qt/Toolkit.h"
#include "Platform/Windows/Graphics/PictureDecoder.h"
#include "Platform/Windows/PictureResources.h"
#include "Tests/Platform/Qt/SampleDialog.h"
#include "Tests/Support/LayoutCheck.h"
#include "Tests/Support/TestHome.h"

namespace {

using namespace std::string_view_literals;

constexpr COLORREF kRed = RGB(255, 0, 0);

class Pictures : public testing::Test {
protected:
    Pictures() { InstallPictureDecoder(); }

    // Members are built before the constructor's body runs, so the home is there when the decoder
    // is installed.
    TestHome home;
};

int CountPixels(const CBitmap& bitmap, COLORREF color) {
    return static_cast<int>(std::ranges::count(bitmap.Pixels(), CBitmap::ToPixel(color)));
}

TEST_F(Pictures, AnEmbeddedSvgIsFoundByItsNumberInItsOwnModuleOnly) {
    const CBitmap picture = LoadPicture(SampleDialog::kPictureNumber);
    EXPECT_EQ(picture.Size(), CSize(64, 32));
    EXPECT_EQ(CountPixels(picture, kRed), 16 * 16);
    EXPECT_EQ(picture.GetPixel({0, 0}), CLR_NONE);
    // The cropped part has 32 * 14 = 448 pixels; fewer uncovered ones mean that something was
    // drawn there.
    EXPECT_LT(CountPixels(picture.Cropped({32, 0, 64, 14}), CLR_NONE), 32 * 14) << "the text is missing";

    EXPECT_TRUE(LoadPicture(8).IsEmpty());
    EXPECT_TRUE(LoadPicture(SampleDialog::kPictureNumber, os::ModuleInfo{}).IsEmpty());
}

TEST_F(Pictures, AGifFrameLiesAtItsPlaceOnItsScreen) {
    // A screen of 3 x 2 with the colours black and red, and one red pixel at (2, 1).
    const CBitmap frame = DecodePicture(
        "GIF89a\3\0\2\0\x80\0\0\0\0\0\xFF\0\0"
        "\x2C\2\0\1\0\1\0\1\0\0\2\2\x4C\1\0\x3B"sv);
    // The picture takes the size of the screen, not of the 1 x 1 frame.
    EXPECT_EQ(frame.Size(), CSize(3, 2));
    EXPECT_EQ(frame.GetPixel({2, 1}), kRed);
    EXPECT_EQ(CountPixels(frame, kRed), 1);
}

TEST_F(Pictures, DamagedDataGivesNoPicture) {
    // Empty and cut-off data, and an SVG whose 90000 x 90000 would come to 8.1 billion pixels.
    for (const std::string_view data :
         {""sv, "GIF89a"sv, "BM123"sv, "<svg"sv, "<svg width='90000' height='90000'/>"sv}) {
        EXPECT_TRUE(DecodePicture(data).IsEmpty()) << data;
    }
}

TEST_F(Pictures, APictureOfAWindowShowsItsVisibleControls) {
    SampleDialog dialog;
    ASSERT_TRUE(dialog.CreateHidden());
    ASSERT_TRUE(SaveWindowPicture(dialog, L"C:\\окно.png"));
    const CBitmap whole = DecodePicture(os::ReadFile(L"C:\\окно.png").value());
    EXPECT_EQ(whole.Width(), dialog.GetClientRect().Width() + 2);

    dialog.ShowDlgItem(SampleDialog::kPicture, false);
    // `whole` was taken before the control was hidden. The difference leaves out red that other
    // controls may show: exactly the 256 pixels of the picture's square must go.
    EXPECT_EQ(CountPixels(whole, kRed) - CountPixels(TakeWindowPicture(dialog), kRed), 16 * 16);
    EXPECT_FALSE(SaveWindowPicture(dialog, L"C:\\нет такой папки\\окно.png"));
}

TEST_F(Pictures, TheLayoutCheckFindsWhatWouldLookWrong) {
    SampleDialog dialog;
    ASSERT_TRUE(dialog.CreateHidden());
    // The untouched dialog has no faults, so each one reported below comes from the three changes.
    EXPECT_EQ(FindLayoutFaults(dialog), L"");
    SaveForReview(dialog, L"Sample");

    // One fault each: OK goes 100 pixels below Cancel and out of the dialog, kLevel covers kCount,
    // and kFromBase gets too small for its caption.
    dialog.Item(IDOK).MoveWindow(dialog.Item(IDCANCEL).GetRectInParent() + CPoint{0, 100});
    dialog.Item(SampleDialog::kLevel).MoveWindow(dialog.Item(SampleDialog::kCount).GetRectInParent());
    dialog.Item(SampleDialog::kFromBase).SetWindowSize({60, 18});
    EXPECT_EQ(FindLayoutFaults(dialog),
              L"100 overlaps 101\n105 \"От базового уровня\" is too small for its caption\n1 \"OK\" sticks out\n");
}

}  // namespace
