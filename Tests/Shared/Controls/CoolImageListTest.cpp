/*
 * Checks a masked image list and the bitmap helpers around it by drawing onto tiny bitmaps and
 * reading single pixels back. Strip and ListOf build the lists, Drawn reads them, and later tests
 * hand them over to a common image list or an ImageListSlot. The resource tests register pictures
 * under module records and look them up by number, so the chosen resource module is shared state
 * that a test has to put back. The table near the end sends boundary cases through one
 * parameterised test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Controls/BitmapResources.h"
#include "Shared/Controls/Bitmaps.h"
#include "Shared/Controls/ControlDrawing.h"
#include "Shared/Controls/CoolImageList.h"
#include "Shared/Controls/ImageListSlot.h"
#include "Tests/Support/Environment.h"
#include "Tests/Support/HostTest.h"

namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(250, 240, 200);

// One row of 2 × 1 images, each of the given colour on its left and magenta on its right.
CBitmap Strip(std::initializer_list<COLORREF> colors) {
    // The ground is magenta, the colour later given as the mask, so painting the left pixels is
    // enough. For three colours the strip is 6 pixels wide and they land on x 0, 2 and 4, while x
    // 1, 3 and 5 stay magenta.
    CBitmap strip({static_cast<int>(colors.size()) * 2, 1}, kMagenta);
    CDC dc(strip);
    int x = 0;
    for (const COLORREF color : colors) dc.SetPixel({x++ * 2, 0}, color);
    return strip;
}

CoolImageListPtr ListOf(std::initializer_list<COLORREF> colors) {
    CoolImageListPtr list(CCoolImageList::Create(2, 1));
    // Each colour goes in as a strip of one image, so an image's index is the position of its
    // colour among the arguments.
    for (const COLORREF color : colors) CCoolImageList::AddMasked(list.get(), Strip({color}), kMagenta);
    return list;
}

// The colours of the images' left pixels, as drawn on paper.
std::vector<COLORREF> Drawn(const CCoolImageList* list) {
    std::vector<COLORREF> colors;
    // A refused record reports -1 images, so the loop is not entered and the result is empty.
    for (int index = 0; index < CCoolImageList::GetImageCount(list); ++index) {
        // Fresh paper for each image, so that a pixel left by the one before cannot pass for a
        // drawn one.
        CBitmap paper({2, 1}, kPaper);
        CDC dc(paper);
        CCoolImageList::Draw(list, index, dc, 0, 0, 0);
        EXPECT_EQ(paper.GetPixel({1, 0}), kPaper) << "the mask colour lets the paper through";
        colors.push_back(paper.GetPixel({0, 0}));
    }
    return colors;
}

TEST(CoolImageList, ReplacesAppendsAndRemovesImagesInTheirPlaces) {
    const CoolImageListPtr list = ListOf({kRed, kGreen, kBlue});
    ASSERT_EQ(Drawn(list.get()), (std::vector{kRed, kGreen, kBlue}));

    // A black mask is opaque, so the new image covers both of its pixels. The list goes from red,
    // green, blue to red, white, blue, and without image 0 to white, blue. The image added next
    // therefore gets index 2, and the strip ends up 3 × 2 = 6 pixels wide.
    EXPECT_TRUE(CCoolImageList::Replace(list.get(), 1, CBitmap({2, 1}, kWhite), CBitmap({2, 1}, kBlack)));
    EXPECT_TRUE(CCoolImageList::Remove(list.get(), 0));
    EXPECT_EQ(CCoolImageList::Add(list.get(), CBitmap({2, 1}, kRed), CBitmap({2, 1}, kBlack)), 2);
    EXPECT_EQ(list->imageStrip.Width(), 6);
    CBitmap paper({6, 1}, kPaper);
    CDC dc(paper);
    // The images are drawn side by side: image 0 on x 0 and 1, image 1 on 2 and 3, image 2 on 4
    // and 5. Pixel 3 is the masked half of the blue image, so it shows that Remove moved the mask
    // along with the picture.
    for (int index = 0; index < 3; ++index) CCoolImageList::Draw(list.get(), index, dc, index * 2, 0, 0);
    EXPECT_EQ(paper.GetPixel({0, 0}), kWhite);
    EXPECT_EQ(paper.GetPixel({1, 0}), kWhite) << "an opaque mask covers the paper";
    EXPECT_EQ(paper.GetPixel({2, 0}), kBlue);
    EXPECT_EQ(paper.GetPixel({3, 0}), kPaper);
    EXPECT_EQ(paper.GetPixel({4, 0}), kRed);
}

TEST(CoolImageList, DrawsADisabledImageEngravedInTheHighlightAndShadowColours) {
    CoolImageListPtr list(CCoolImageList::Create(2, 2));
    // A red pixel and a white one; the rest is the mask colour.
    CBitmap picture({2, 2}, kMagenta);
    CDC(picture).SetPixel({0, 0}, kRed);
    CDC(picture).SetPixel({1, 0}, kWhite);
    CCoolImageList::AddMasked(list.get(), picture, kMagenta);

    CBitmap paper({4, 4}, kPaper);
    CDC dc(paper);
    // Image pixel (0, 0) lands on paper (1, 1) in the shadow colour, and its highlight on (2, 2).
    // The white image pixel (1, 0) would have landed on (2, 1), which must still be paper.
    EXPECT_TRUE(CCoolImageList::Draw(list.get(), 0, dc, 1, 1, CCoolImageList::kDisabledLook));
    EXPECT_EQ(paper.GetPixel({1, 1}), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(paper.GetPixel({2, 2}), GetSysColor(COLOR_BTNHIGHLIGHT)) << "the highlight lies one pixel lower right";
    EXPECT_EQ(paper.GetPixel({2, 1}), kPaper) << "white parts of the image are not engraved";
    EXPECT_FALSE(CCoolImageList::Draw(list.get(), 1, dc, 0, 0, 0));
}

TEST(CoolImageList, KeepsAnIconsHalfTransparentEdgeAndHandsItOverToACommonList) {
    CBitmap icon({2, 1});
    CDC(icon).SetPixel({0, 0}, kBlue);
    // The colour is stored already multiplied by its opacity: alpha 0x80 is 128 of 255 and red
    // 0x40 is 64. White shows through with 127, so red comes to 64 + 127 = 191 and green and blue
    // to 127, the value checked at the end.
    icon.MutablePixels()[1] = 0x80400000;  // red at half opacity
    CoolImageListPtr list(CCoolImageList::Create(2, 1));
    ASSERT_EQ(CCoolImageList::AddIcon(list.get(), icon), 0);
    EXPECT_EQ(CCoolImageList::GetIcon(list.get(), 0), icon);

    // With false the source list stays alive and still belongs to the pointer; the last check
    // needs it again.
    std::optional<CImageList> common = CCoolImageList::ToImageList(list.get(), false);
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetImage(0), icon);
    // The round trip has to keep the alpha of the right pixel, which a mask of one bit per pixel
    // would lose.
    const CoolImageListPtr back(CCoolImageList::FromImageList(*common));
    EXPECT_EQ(CCoolImageList::GetIcon(back.get(), 0), icon);

    CBitmap paper({2, 1}, kWhite);
    CDC dc(paper);
    CCoolImageList::Draw(back.get(), 0, dc, 0, 0, 0);
    EXPECT_EQ(paper.GetPixel({1, 0}), RGB(191, 127, 127));
    // With true the conversion destroys the source, so the pointer must let go of it first.
    // Otherwise its deleter would run on a list that is already gone.
    EXPECT_EQ(CCoolImageList::ToImageList(list.release(), true)->GetImageCount(), 1) << "and the source is gone";
}

TEST(CoolImageList, SplitsByTheCornerColourAndGivesTheGreysTheSchemesColours) {
    CBitmap picture({3, 1}, RGB(192, 192, 192));
    CDC(picture).SetPixel({1, 0}, RGB(128, 128, 128));
    CDC(picture).SetPixel({2, 0}, kWhite);
    // The mask colour is taken from pixel (0, 0), here the light grey. That pixel turns white in
    // the mask and black in the image. The darker grey becomes the button shadow, and white
    // becomes the window colour under an opaque, black mask.
    const SplitImage split = SplitBitmap(picture, kCornerColor, kSystemGreys);
    EXPECT_EQ(split.mask.GetPixel({0, 0}), kWhite);
    EXPECT_EQ(split.image.GetPixel({0, 0}), kBlack) << "the mask colour is compared before the greys change";
    EXPECT_EQ(split.image.GetPixel({1, 0}), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(split.image.GetPixel({2, 0}), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(split.mask.GetPixel({2, 0}), kBlack);
}

TEST(CoolImageList, JoinsBitmapsInARowOrAColumnOnWhite) {
    // The empty bitmap takes no room. The row is 2 + 0 + 1 = 3 wide and as high as its tallest
    // bitmap, 3; the column is 2 wide and 1 + 0 + 3 = 4 high. What the smaller bitmaps leave
    // uncovered is white.
    const CBitmap bitmaps[] = {CBitmap({2, 1}, kRed), CBitmap(), CBitmap({1, 3}, kBlue)};
    const CBitmap row = JoinBitmaps(bitmaps, false);
    EXPECT_EQ(row.Size(), (CSize{3, 3}));
    EXPECT_EQ(row.GetPixel({1, 0}), kRed);
    EXPECT_EQ(row.GetPixel({1, 2}), kWhite);
    EXPECT_EQ(row.GetPixel({2, 2}), kBlue);
    const CBitmap column = JoinBitmaps(bitmaps, true);
    EXPECT_EQ(column.Size(), (CSize{2, 4}));
    EXPECT_EQ(column.GetPixel({0, 3}), kBlue);
    EXPECT_EQ(column.GetPixel({1, 3}), kWhite);
}

// Three images 2 pixels wide on a magenta ground: red, green, blue.
constexpr std::string_view kStripFile = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="2">
  <rect width="6" height="2" fill="#ff00ff"/>
  <rect width="1" height="2" fill="#c80000"/><rect x="2" width="1" height="2" fill="#00a000"/>
  <rect x="4" width="1" height="2" fill="#0000c8"/></svg>)";
// The numbers just after this one are in use too: one up is missing in the first resource test and
// a still picture in the second, where two up is missing.
constexpr int kStripPicture = 9001;

// The host brings the toolkit that decodes pictures.
using BitmapResource = HostTest;

TEST_F(BitmapResource, ImageListsComeFromThePictureOfTheResourceModuleOrOfAnyModuleThatHasIt) {
    const os::ModuleInfo other{L"C:\\Quorin\\App\\Other.grx", L"1.0.0.0"};
    // The picture is registered for the other module, which is declared first and so outlives it.
    // The lookups below that pass null have to search for it.
    const PictureResource strip(kStripPicture, kStripFile, other);
    EXPECT_EQ(FindPictureModule(kStripPicture, nullptr), &other) << "the calling module lacks it";
    EXPECT_EQ(GetBitmapCornerColour(nullptr, kStripPicture), kRed);

    const CoolImageListPtr cool(CreateCoolImageListFromResource(nullptr, kStripPicture, 2, kMagenta));
    ASSERT_TRUE(cool);
    EXPECT_EQ(Drawn(cool.get()), (std::vector{kRed, kGreen, kBlue}));
    // 6 / 4 gives one whole image; the remaining 2 pixels are cut off, so the strip is 4 wide and
    // not 6.
    const CoolImageListPtr wide(CreateCoolImageListFromResource(nullptr, kStripPicture, 4, kMagenta));
    EXPECT_EQ(CCoolImageList::GetImageCount(wide.get()), 1);
    EXPECT_EQ(wide->imageStrip.Width(), 4) << "what is left over is no image";
    // A width of 0 makes the whole picture one image, so blue is found at x 4 of image 0 and the
    // masked pixel beside it reads CLR_NONE. A negative width gives no list.
    const std::optional<CImageList> common = CreateImageListFromResource(&other, kStripPicture, 0, kMagenta);
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetImageCount(), 1);
    EXPECT_EQ(common->GetImage(0).GetPixel({4, 1}), kBlue);
    EXPECT_EQ(common->GetImage(0).GetPixel({5, 1}), CLR_NONE);
    EXPECT_FALSE(CreateImageListFromResource(nullptr, kStripPicture, -2, kMagenta));
    EXPECT_EQ(CreateCoolImageListFromResource(nullptr, kStripPicture + 1, 2, kMagenta), nullptr);

    const os::ModuleInfo third{L"C:\\Quorin\\App\\Third.grx", L"1.0.0.0"};
    const PictureResource red(kStripPicture, R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1">
        <rect width="1" height="1" fill="#c80000"/></svg>)",
                              third);
    // Two modules now have a picture of the same number. With no module named, the one registered
    // first answers, 6 wide, until SetResourceModule puts the third module in front with its
    // picture 1 wide. Naming a module outright passes over that setting.
    EXPECT_EQ(LoadBitmapResource(nullptr, kStripPicture).Width(), 6) << "the module loaded first wins";
    EXPECT_EQ(&SetResourceModule(&third), &ThisModule());
    EXPECT_EQ(LoadBitmapResource(nullptr, kStripPicture).Width(), 1);
    EXPECT_EQ(LoadBitmapResource(&other, kStripPicture).Width(), 6);
    // The setting outlives the test but the third module does not, so it has to be taken back.
    // Null stands for ThisModule.
    SetResourceModule(nullptr);
    EXPECT_EQ(&GetResourceModule(), &ThisModule());
}

TEST_F(BitmapResource, AnAnimatedCursorHasTheFramesOfAGifAtTheirTimes) {
    using namespace std::literals;
    // A screen of 2 x 1 pixels, colour 0 red and colour 1 blue; a red pixel at x 0 for 0.1 s, then a blue one at
    // x 1 for 0.25 s.
    const std::string header = "GIF89a\2\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"s;
    // The s suffix keeps the zero bytes inside the pieces; a plain literal would end at the first
    // one. The delay counts hundredths of a second, so 10 gives the 100 ms and 25 the 250 ms
    // checked below.
    const auto delay = [](char hundredths) { return "!\xF9\4\0"s + hundredths + "\0\0\0"s; };
    const std::string red = ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
    const std::string blue = ",\1\0\0\0\1\0\1\0\0\2\2\x4C\1\0"s;
    const std::string gif = header + delay(10) + red + delay(25) + blue + ";";
    const os::ModuleInfo other{L"C:\\Quorin\\App\\Other.grx", L"1.0.0.0"};
    const PictureResource animation(kStripPicture, gif, other);
    const PictureResource still(kStripPicture + 1, kStripFile, other);

    const HCURSOR cursor = LoadAnimatedCursor(nullptr, kStripPicture);
    ASSERT_TRUE(cursor);
    ASSERT_EQ(cursor->frames.size(), 2u);
    // The screen's 2 pixels are enlarged to a width of 32, so x 8 looks at the left one and x 24
    // at the right one. Frame 0 has painted just the left, and the right is still clear; frame 1
    // adds the right.
    EXPECT_EQ(cursor->frames[0].picture.Size(), (CSize{32, 32}));
    EXPECT_EQ(cursor->frames[0].duration, 100ms);
    EXPECT_EQ(cursor->frames[1].duration, 250ms);
    EXPECT_EQ(cursor->frames[0].picture.GetPixel({8, 16}), RGB(255, 0, 0));
    EXPECT_EQ(cursor->frames[0].picture.GetPixel({24, 16}), CLR_NONE);
    EXPECT_EQ(cursor->frames[1].picture.GetPixel({8, 16}), RGB(255, 0, 0)) << "the first frame stays beneath";
    EXPECT_EQ(cursor->frames[1].picture.GetPixel({24, 16}), RGB(0, 0, 255));
    EXPECT_EQ(cursor->hotSpot, (CPoint{0, 0}));

    // A picture without animation still gives a cursor, of one frame, while a number that no
    // module has gives null.
    const HCURSOR stillCursor = LoadAnimatedCursor(&other, kStripPicture + 1);
    ASSERT_TRUE(stillCursor);
    EXPECT_EQ(stillCursor->frames.size(), 1u);
    EXPECT_EQ(LoadAnimatedCursor(nullptr, kStripPicture + 2), nullptr);
}

TEST(ControlDrawing, FontsTakeShiftJisOnlyForJapanese) {
    // Empty variables count as not set, so LANG decides. In the second case LC_ALL is filled and
    // goes before LANG, which still says Japanese.
    const Environment japanese({{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}});
    EXPECT_EQ(GetDefaultCharset(), SHIFTJIS_CHARSET);
    const Environment russian({{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "ja_JP.UTF-8"}});
    EXPECT_EQ(GetDefaultCharset(), DEFAULT_CHARSET);
}

TEST(ImageListSlot, HoldsEitherKindAndDestroysOnlyWhatItOwns) {
    // A raw pointer, because the slot below only borrows the list: it is passed false, and the
    // test destroys the list itself.
    CCoolImageList* lent = CCoolImageList::Create(2, 1);
    CCoolImageList::AddMasked(lent, Strip({kRed}), kMagenta);
    {
        ImageListSlot slot(lent, false);
        EXPECT_TRUE(slot.IsCool() && !slot.IsOwned());
        EXPECT_EQ(slot.GetImageCount(), 1);
        // The assignment lets go of the lent list without destroying it. The common list cuts the
        // strip of 4 pixels at width 2, so image 1 is the green one.
        slot = ImageListSlot(CImageList(Strip({kRed, kGreen}), 2, kMagenta));
        EXPECT_EQ(slot.Cool(), nullptr);
        EXPECT_EQ(slot.GetImageCount(), 2);
        CBitmap paper({2, 1}, kPaper);
        CDC dc(paper);
        EXPECT_TRUE(slot.Draw(dc, 1, {0, 0}));
        EXPECT_EQ(paper.GetPixel({0, 0}), kGreen);
        // With true the slot owns this list, and destroys it when the block ends.
        slot = ImageListSlot(CCoolImageList::Create(4, 4), true);
        EXPECT_EQ(slot.GetImageSize(), (CSize{4, 4}));
    }
    EXPECT_TRUE(CCoolImageList::Destroy(lent)) << "the lent list outlives the slot";
}

// Where the image list and its helpers meet the limits of what they take, one row each.
struct EdgeCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    std::function<void()> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EdgeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EdgeCase& edgeCase, std::ostream* out) {
    *out << edgeCase.name;
}

const EdgeCase kEdgeCases[] = {
    {"RemovingTheOnlyImageEmptiesTheList",
     [] {
         const CoolImageListPtr list = ListOf({kRed});
         // Index 1 is one past the end, and the count is read again to show that the refused call
         // removed nothing.
         EXPECT_FALSE(CCoolImageList::Remove(list.get(), 1));
         EXPECT_EQ(CCoolImageList::GetImageCount(list.get()), 1);
         EXPECT_TRUE(CCoolImageList::Remove(list.get(), 0));
         EXPECT_EQ(CCoolImageList::GetImageCount(list.get()), 0);
         EXPECT_TRUE(list->imageStrip.IsEmpty() && list->maskStrip.IsEmpty());
     }},
    {"AnImageReplacedIntoAnEmptyListBecomesImage0",
     [] {
         // In an empty list the index does not matter: 5, 0 and -1 alike make image 0. Once the
         // list has an image, -1 is refused.
         for (const int index : {5, 0, -1}) {
             const CoolImageListPtr list(CCoolImageList::Create(2, 1));
             EXPECT_TRUE(CCoolImageList::Replace(list.get(), index, CBitmap({2, 1}, kRed), CBitmap({2, 1}, kBlack)));
             EXPECT_EQ(CCoolImageList::GetImageCount(list.get()), 1) << index;
             EXPECT_EQ(CCoolImageList::GetIcon(list.get(), 0).GetPixel({0, 0}), kRed) << index;
             const CoolImageListPtr icons(CCoolImageList::Create(2, 1));
             EXPECT_TRUE(CCoolImageList::ReplaceIcon(icons.get(), index, CBitmap({2, 1}, kRed)));
             EXPECT_EQ(CCoolImageList::GetImageCount(icons.get()), 1) << index;
         }
         const CoolImageListPtr list = ListOf({kRed});
         EXPECT_FALSE(CCoolImageList::Replace(list.get(), -1, CBitmap({2, 1}, kRed), CBitmap({2, 1}, kBlack)))
             << "a list with images has no image -1";
     }},
    {"AForgedRecordIsRefusedByEveryOperation",
     [] {
         const CoolImageListPtr original = ListOf({kRed});
         // The copy must be made before the check word is spoiled. It then fails by its self field
         // alone, and the original by its check word; the third record is null.
         CCoolImageList copy = *original;  // its self field names the original
         original->checkWord = 47;
         for (CCoolImageList* list : {&copy, original.get(), static_cast<CCoolImageList*>(nullptr)}) {
             CBitmap paper({2, 1}, kPaper);
             CDC dc(paper);
             int width = 0;
             EXPECT_EQ(CCoolImageList::GetImageCount(list), -1);
             EXPECT_FALSE(CCoolImageList::GetImageSize(list, &width, nullptr));
             EXPECT_EQ(CCoolImageList::Add(list, CBitmap({2, 1}, kRed), CBitmap({2, 1}, kBlack)), -1);
             EXPECT_EQ(CCoolImageList::AddIcon(list, CBitmap({2, 1}, kRed)), -1);
             EXPECT_EQ(CCoolImageList::AddMasked(list, Strip({kRed}), kMagenta), -1);
             EXPECT_FALSE(CCoolImageList::Replace(list, 0, CBitmap({2, 1}, kRed), CBitmap({2, 1}, kBlack)));
             EXPECT_FALSE(CCoolImageList::ReplaceIcon(list, 0, CBitmap({2, 1}, kRed)));
             EXPECT_FALSE(CCoolImageList::Draw(list, 0, dc, 0, 0, 0));
             EXPECT_TRUE(CCoolImageList::GetIcon(list, 0).IsEmpty());
             // This call and Destroy would free a valid list. They must leave a refused one alone,
             // since the checks after the loop still read the original.
             EXPECT_FALSE(CCoolImageList::ToImageList(list, true));
             EXPECT_FALSE(CCoolImageList::Remove(list, 0));
             EXPECT_FALSE(CCoolImageList::RemoveAll(list));
             EXPECT_FALSE(CCoolImageList::Destroy(list));
             EXPECT_FALSE(ImageListSlot(list, true).IsCool());
             EXPECT_EQ(paper.GetPixel({0, 0}), kPaper);
             EXPECT_EQ(width, 0);
         }
         EXPECT_EQ(original->count, 1);
         EXPECT_EQ(original->imageStrip.Width(), 2) << "nothing was changed through the forged records";
         original->checkWord = CCoolImageList::kCheckWord;  // so that it is freed
     }},
    {"OfTwoColoursAtTheSameDistanceTheFirstIsNearest",
     [] {
         // The fields run blue, green, red, so these are reds of 100, 120, 140 and 100. For 130
         // the distances are 30, 10, 10 and 30, and 120 comes first; for 110 they are 10, 10, 30
         // and 10, and 100 comes first.
         const PaletteEntry table[] = {{0, 0, 100}, {0, 0, 120}, {0, 0, 140}, {0, 0, 100}};
         EXPECT_EQ(FindNearestColour(RGB(130, 0, 0), table), RGB(120, 0, 0));
         EXPECT_EQ(FindNearestColour(RGB(110, 0, 0), table), RGB(100, 0, 0));
     }},
    {"NoMaskColourGivesAnAllBlackMaskAndTheImageUnchanged",
     [] {
         const CBitmap picture = Strip({kRed, kWhite});
         const SplitImage split = SplitBitmap(picture, CLR_NONE);
         EXPECT_EQ(split.image, picture);
         EXPECT_EQ(split.mask, CBitmap(picture.Size(), kBlack));
     }},
    {"AllThreeAmpersandsGo", [] { EXPECT_EQ(StripAmpersands(L"&Файл && правка"), L"Файл  правка"); }},
    {"AShownChildOfAHiddenDialogIsNotVisible",
     [] {
         // The child keeps WS_VISIBLE throughout and just its parent changes, so the answer has to
         // come from the chain of parents as well.
         CWnd dialog;
         CWnd child;
         dialog.Create(WS_POPUP, {0, 0, 100, 100}, nullptr);
         child.Create(WS_CHILD | WS_VISIBLE, {10, 10, 20, 20}, &dialog);
         EXPECT_FALSE(IsWindowVisibleChain(child.GetSafeHwnd()));
         dialog.ShowWindow(SW_SHOW);
         EXPECT_TRUE(IsWindowVisibleChain(child.GetSafeHwnd()));
         // Taken before the window is destroyed, so that the last check is made with a handle
         // whose window is gone.
         const HWND gone = child.GetSafeHwnd();
         child.DestroyWindow();
         EXPECT_FALSE(IsWindowVisibleChain(gone));
     }},
};

struct CoolImageListEdge : testing::TestWithParam<EdgeCase> {};

TEST_P(CoolImageListEdge, Holds) {
    GetParam().check();
}

// The function at the end names each case after its row, as in
// Cases/CoolImageListEdge.Holds/RemovingTheOnlyImageEmptiesTheList, so that a single row can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, CoolImageListEdge, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

}  // namespace
