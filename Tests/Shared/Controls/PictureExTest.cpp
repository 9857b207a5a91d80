#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/PictureEx.h"
#include "Tests/Support/HostTest.h"

namespace {

using namespace std::literals;

// A screen of 2 x 1 pixels; colour 0 is red and colour 1 blue.
const std::string kHeader = "GIF89a\2\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"s;

// One pixel at `x`, in colour `x`.
std::string Image(char x) {
    return ","s + x + "\0\0\0\1\0\1\0\0\2\2"s + (x == 0 ? '\x44' : '\x4C') + "\1\0"s;
}

std::string Delay(int hundredths) {
    return "!\xF9\4\0"s + static_cast<char>(hundredths) + static_cast<char>(hundredths >> 8) + "\0\0"s;
}

struct PictureEx : HostTest {
    COLORREF Shown(int x) {
        CBitmap bitmap({2, 1});
        CDC dc(bitmap);
        picture.Paint(dc);
        return bitmap.GetPixel({x, 0});
    }

    CPictureEx picture;
};

TEST_F(PictureEx, FramesLastWithinLimits) {
    const std::string gif =
        kHeader + Image(0) + Delay(4) + Image(1) + Delay(5) + Image(0) + Delay(2000) + Image(1) + ";";
    std::vector<std::chrono::milliseconds> times;
    for (const PictureFrame& frame : ReadGifFrames(gif).frames) times.push_back(frame.Duration());
    EXPECT_THAT(times, ElementsAre(0ms, 100ms, 50ms, 10s));
}

TEST_F(PictureEx, AnimationPlaysUntilTheWindowGoes) {
    picture.Create(WS_POPUP, {0, 0, 50, 50}, nullptr);
    ASSERT_TRUE(picture.LoadFromMemory(kHeader + Delay(5) + Image(0) + Delay(2000) + Image(1) + ";"));
    EXPECT_EQ(picture.GetClientRect().Size(), (CSize{2, 1}));
    ASSERT_TRUE(picture.Draw());
    EXPECT_EQ(Shown(0), RGB(255, 0, 0));
    for (int i = 0; i < 1000 && Shown(1) != RGB(0, 0, 255); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Shown(1), RGB(0, 0, 255));
    EXPECT_EQ(Shown(0), RGB(255, 0, 0));
    picture.DestroyWindow();
    EXPECT_FALSE(picture.IsPlaying());
}

TEST_F(PictureEx, StillPictureNeedsNoThreadAndDamagedOnesAreRefused) {
    const std::string still = kHeader + Image(0);
    EXPECT_TRUE(picture.LoadFromMemory(still + ";") && picture.Draw());
    EXPECT_FALSE(picture.IsPlaying());
    for (size_t length = 0; length < still.size(); ++length) {
        EXPECT_FALSE(picture.LoadFromMemory(still.substr(0, length)) || picture.Draw()) << length;
    }
    EXPECT_FALSE(picture.LoadFromFile(L"C:\\absent.gif"));
}

}  // namespace
