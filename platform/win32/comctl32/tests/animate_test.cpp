#include "comctl_fixture.h"

#include <fstream>
#include <iterator>

#include "animate_clip.h"
#include "program_ids.h"

using namespace testwin;

namespace {

std::vector<uint8_t> clipFile() {
    std::ifstream in(std::string(BUSPLAN_TEST_DATA_DIR) + "/wait.clip", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

const COLORREF kFrameColours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(0, 0, 0)};
const COLORREF kKey = RGB(255, 0, 255);

} // namespace

class AnimateTest : public CommonControlTest {
protected:
    HWND makeAnimation(DWORD style, RECT r = {20, 20, 100, 80}) {
        HWND a = common(ANIMATE_CLASS, style, r);
        return a;
    }
    BOOL openClip(HWND a, UINT id = IDC_WAIT_CLIP) {
        return BOOL(SendMessage(a, ACM_OPEN, WPARAM(GetModuleHandle(nullptr)), LPARAM(MAKEINTRESOURCE(id))));
    }
    // Each test captures under its own name: ctest runs the tests side by side.
    COLORREF pixel(int x, int y) {
        return capture(testing::UnitTest::GetInstance()->current_test_info()->name()).at(x, y);
    }
};

TEST_F(AnimateTest, PlaysTheFramesOnATimerRepeatingAndTellsStartAndStop) {
    HWND a = makeAnimation(0);
    EXPECT_FALSE(openClip(a, 999));
    ASSERT_TRUE(openClip(a));
    RECT r;
    GetClientRect(a, &r);
    EXPECT_EQ(r.right, 16); // the window takes the frame's size
    EXPECT_EQ(r.bottom, 12);
    EXPECT_EQ(pixel(28, 26), kFrameColours[0]);
    EXPECT_EQ(pixel(21, 21), kKey); // opaque: the clip's own background
    EXPECT_FALSE(SendMessage(a, ACM_PLAY, UINT(-1), MAKELONG(2, 9))); // no frame 9
    ASSERT_TRUE(SendMessage(a, ACM_PLAY, UINT(-1), MAKELONG(0, -1)));
    EXPECT_EQ(codesOf(WM_COMMAND), (std::vector<UINT>{ACN_START}));
    for (int step = 1; step <= 5; ++step) {
        advance(100);
        EXPECT_EQ(pixel(28, 26), kFrameColours[step % 4]) << "after " << step << " frames";
    }
    SendMessage(a, ACM_STOP, 0, 0);
    EXPECT_EQ(codesOf(WM_COMMAND), (std::vector<UINT>{ACN_START, ACN_STOP}));
    advance(300);
    EXPECT_EQ(pixel(28, 26), kFrameColours[1]); // stopped where it was
    // Frames 1 to 2 twice, then it stops by itself at the next tick.
    events.clear();
    SendMessage(a, ACM_PLAY, 2, MAKELONG(1, 2));
    for (int tick = 0; tick < 3; ++tick) advance(100);
    EXPECT_EQ(codesOf(WM_COMMAND), (std::vector<UINT>{ACN_START}));
    advance(100);
    EXPECT_EQ(codesOf(WM_COMMAND), (std::vector<UINT>{ACN_START, ACN_STOP}));
    EXPECT_EQ(pixel(28, 26), kFrameColours[2]);
    // Closed: an empty window, play refused.
    EXPECT_TRUE(SendMessage(a, ACM_OPEN, 0, 0));
    EXPECT_FALSE(SendMessage(a, ACM_PLAY, 1, MAKELONG(0, -1)));
}

TEST_F(AnimateTest, CentredTransparentAndAutoplayingClips) {
    const COLORREF background = RGB(0x12, 0xFE, 0x80);
    HBRUSH brush = CreateSolidBrush(background);
    auto recording = parentAnswer;
    parentAnswer = [&](UINT m, WPARAM wParam, LPARAM lParam, LRESULT& r) {
        if (m != WM_CTLCOLORSTATIC) return recording(m, wParam, lParam, r);
        r = reinterpret_cast<LRESULT>(brush);
        return true;
    };
    HWND a = makeAnimation(ACS_CENTER | ACS_TRANSPARENT | ACS_AUTOPLAY, {20, 20, 80, 60});
    ASSERT_TRUE(openClip(a));
    RECT r;
    GetClientRect(a, &r);
    EXPECT_EQ(r.right, 60); // centred: the window keeps its size
    // The frame's 16 x 12 in the middle: (22, 14) to (38, 26) in the control.
    EXPECT_EQ(pixel(20 + 30, 20 + 20), kFrameColours[0]);
    EXPECT_EQ(pixel(20 + 23, 20 + 15), background); // the key colour shows the parent's brush
    EXPECT_EQ(pixel(20 + 5, 20 + 5), background);
    EXPECT_EQ(codesOf(WM_COMMAND), (std::vector<UINT>{ACN_START}));
    advance(100);
    EXPECT_EQ(pixel(20 + 30, 20 + 20), kFrameColours[1]);
    DestroyWindow(a);
    DeleteObject(brush);
}

TEST(AnimateClip, ReadsTheFrameStripAndRefusesDamagedClips) {
    std::vector<uint8_t> good = clipFile();
    ASSERT_GT(good.size(), comctl::kClipHeaderBytes + 40);
    comctl::Clip clip;
    ASSERT_TRUE(comctl::readClip(good.data(), good.size(), clip));
    EXPECT_EQ(clip.frameCount, 4);
    EXPECT_EQ(clip.width, 16);
    EXPECT_EQ(clip.height, 12);
    EXPECT_EQ(clip.frameMilliseconds, 100u);
    EXPECT_EQ(clip.pixels.size(), size_t(64 * 12));
    EXPECT_EQ(clip.pixels[0], 0xFF00FFu);
    EXPECT_EQ(clip.pixels[5 * 64 + 16 + 6], 0x00A000u); // frame 1's square
    struct Damage {
        const char* what;
        size_t offset;
        uint8_t value;
        size_t keep; // bytes kept (0: all)
    } damages[] = {
        {"magic", 0, 'X', 0},          {"version", 4, 2, 0},         {"no frames", 6, 0, 0},
        {"frames beyond the strip", 6, 5, 0}, {"frame width", 8, 15, 0}, {"frame height", 10, 11, 0},
        {"too fast", 12, 5, 0},        {"header cut", 0, 'C', 10},   {"rows cut", 0, 'C', good.size() - 1},
        {"DIB header size", 16, 7, 0},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> bad = good;
        bad[d.offset] = d.value;
        if (d.keep) bad.resize(d.keep);
        comctl::Clip refused;
        EXPECT_FALSE(comctl::readClip(bad.data(), bad.size(), refused));
    }
    comctl::Clip none;
    EXPECT_FALSE(comctl::readClip(nullptr, 100, none));
}
