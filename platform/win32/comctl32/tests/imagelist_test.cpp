// Image lists: strips cut into images with a mask bitmap or a mask colour, drawing
// opaque, transparent, blended and with overlays (read back pixel by pixel), icons in and
// out, removal and moves, merging, and the drag image over a window.
#include "notify_fixture.h"

using namespace testwin;

namespace {

constexpr COLORREF kMaskKey = RGB(255, 0, 255);

// A memory DC over a 32-bit bitmap filled with `fill`, for drawing and reading back.
class Canvas {
public:
    Canvas(int w, int h, COLORREF fill) : dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateBitmap(w, h, 1, 32, nullptr)) {
        old_ = SelectObject(dc_, bitmap_);
        RECT r{0, 0, w, h};
        HBRUSH brush = CreateSolidBrush(fill);
        FillRect(dc_, &r, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        if (bitmap_) DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
    // Hands the bitmap over (for adding it to a list); the canvas draws no more.
    HBITMAP bitmap() {
        SelectObject(dc_, old_);
        HBITMAP b = bitmap_;
        bitmap_ = nullptr;
        return b;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// A strip of `count` 4 x 4 images: image i is colour[i] with its top-left pixel in the key
// colour, so that a mask colour makes exactly that pixel transparent.
HBITMAP strip(std::initializer_list<COLORREF> colours) {
    Canvas c(int(colours.size()) * 4, 4, kMaskKey);
    int i = 0;
    for (COLORREF colour : colours) {
        RECT r{i * 4, 0, i * 4 + 4, 4};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(c.dc(), &r, brush);
        DeleteObject(brush);
        SetPixel(c.dc(), i * 4, 0, kMaskKey);
        ++i;
    }
    return c.bitmap();
}

class ImageListTest : public NotifyTest {
protected:
    void TearDown() override {
        for (HIMAGELIST l : lists) ImageList_Destroy(l);
        NotifyTest::TearDown();
    }
    HIMAGELIST make(UINT flags, std::initializer_list<COLORREF> colours) {
        HIMAGELIST l = ImageList_Create(4, 4, flags, 1, 1);
        lists.push_back(l);
        HBITMAP b = strip(colours);
        EXPECT_EQ(ImageList_AddMasked(l, b, kMaskKey), 0);
        DeleteObject(b);
        return l;
    }
    std::vector<HIMAGELIST> lists;
};

TEST_F(ImageListTest, StripsBecomeImagesAndHandlesAreChecked) {
    HIMAGELIST l = make(ILC_MASK | ILC_COLOR24, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)});
    EXPECT_EQ(ImageList_GetImageCount(l), 3);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(l, &cx, &cy));
    EXPECT_EQ(cx, 4);
    IMAGEINFO info{};
    ASSERT_TRUE(ImageList_GetImageInfo(l, 2, &info));
    EXPECT_EQ(info.rcImage.right - info.rcImage.left, 4);
    EXPECT_NE(info.hbmMask, nullptr);
    EXPECT_FALSE(ImageList_GetImageInfo(l, 3, &info));
    // A bitmap narrower than one image adds nothing; bad sizes and handles are refused.
    Canvas narrow(3, 4, RGB(1, 2, 3));
    HBITMAP n = CreateBitmap(3, 4, 1, 32, nullptr);
    EXPECT_EQ(ImageList_Add(l, n, nullptr), -1);
    DeleteObject(n);
    EXPECT_EQ(ImageList_Create(0, 4, 0, 1, 1), nullptr);
    EXPECT_EQ(ImageList_Create(4, 100000, 0, 1, 1), nullptr);
    HIMAGELIST roomy = ImageList_Create(64, 64, ILC_MASK, 1 << 20, 4);
    EXPECT_NE(roomy, nullptr) << "an initial count too large for the bitmaps is cut";
    ImageList_Destroy(roomy);
    HIMAGELIST gone = ImageList_Create(4, 4, 0, 1, 1);
    EXPECT_TRUE(ImageList_Destroy(gone));
    EXPECT_FALSE(ImageList_Destroy(gone));
    EXPECT_EQ(ImageList_GetImageCount(gone), 0);
    EXPECT_FALSE(ImageList_Draw(gone, 0, narrow.dc(), 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(reinterpret_cast<HIMAGELIST>(0x12345678), 0, narrow.dc(), 0, 0, ILD_NORMAL));
    // Growing past the initial size keeps what was there.
    for (int i = 0; i < 20; ++i) {
        HBITMAP more = strip({RGB(9, 9, 9)});
        ImageList_AddMasked(l, more, kMaskKey);
        DeleteObject(more);
    }
    EXPECT_EQ(ImageList_GetImageCount(l), 23);
    Canvas c(8, 8, RGB(255, 255, 255));
    ImageList_Draw(l, 2, c.dc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(c.at(1, 1), RGB(0, 0, 255));
}

TEST_F(ImageListTest, DrawingStylesFollowMaskAndBackground) {
    HIMAGELIST l = make(ILC_MASK | ILC_COLOR24, {RGB(255, 0, 0), RGB(0, 128, 0)});
    struct Case {
        const char* what;
        COLORREF listBackground;
        UINT style;
        COLORREF corner, inside;
    };
    const COLORREF paper = RGB(10, 20, 30);
    const Case cases[] = {
        {"no background: transparent", CLR_NONE, ILD_NORMAL, paper, RGB(255, 0, 0)},
        {"a background fills the mask", RGB(200, 200, 0), ILD_NORMAL, RGB(200, 200, 0), RGB(255, 0, 0)},
        {"transparent ignores the background", RGB(200, 200, 0), ILD_TRANSPARENT, paper, RGB(255, 0, 0)},
        {"the mask alone", CLR_NONE, ILD_MASK, RGB(255, 255, 255), RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        ImageList_SetBkColor(l, c.listBackground);
        Canvas canvas(6, 6, paper);
        EXPECT_TRUE(ImageList_Draw(l, 0, canvas.dc(), 1, 1, c.style)) << c.what;
        EXPECT_EQ(canvas.at(1, 1), c.corner) << c.what;
        EXPECT_EQ(canvas.at(3, 3), c.inside) << c.what;
        EXPECT_EQ(canvas.at(5, 5), paper) << c.what << ": nothing outside the image";
    }
    // A list without a mask copies the key colour as it is.
    HIMAGELIST plain = make(ILC_COLOR24, {RGB(255, 0, 0)});
    Canvas canvas(4, 4, paper);
    ImageList_Draw(plain, 0, canvas.dc(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(canvas.at(0, 0), kMaskKey);
    // DrawEx draws a part of the image and takes its own background.
    Canvas part(6, 6, paper);
    ImageList_DrawEx(l, 1, part.dc(), 0, 0, 2, 3, RGB(1, 1, 1), CLR_DEFAULT, ILD_NORMAL);
    EXPECT_EQ(part.at(0, 0), RGB(1, 1, 1));
    EXPECT_EQ(part.at(1, 2), RGB(0, 128, 0));
    EXPECT_EQ(part.at(2, 2), paper);
    EXPECT_EQ(part.at(1, 3), paper);
}

TEST_F(ImageListTest, BlendsDitherAndOverlaysCoverTheImage) {
    HIMAGELIST l = make(ILC_MASK | ILC_COLOR24, {RGB(255, 0, 0), RGB(0, 0, 0)});
    const COLORREF paper = RGB(255, 255, 255);
    Canvas blended(4, 4, paper);
    ImageList_DrawEx(l, 0, blended.dc(), 0, 0, 0, 0, CLR_NONE, RGB(0, 0, 200), ILD_BLEND50);
    EXPECT_EQ(blended.at(0, 0), paper) << "transparent pixels stay so";
    EXPECT_EQ(blended.at(1, 1), RGB(0, 0, 200));
    EXPECT_EQ(blended.at(2, 1), RGB(255, 0, 0));
    Canvas selected(4, 4, paper);
    ImageList_Draw(l, 0, selected.dc(), 0, 0, ILD_SELECTED);
    EXPECT_EQ(selected.at(1, 1), GetSysColor(COLOR_HIGHLIGHT)) << "the default blend colour";

    // Image 1 as overlay 1: black covers the red image except its own transparent corner.
    EXPECT_TRUE(ImageList_SetOverlayImage(l, 1, 1));
    EXPECT_FALSE(ImageList_SetOverlayImage(l, 1, 5));
    Canvas overlaid(4, 4, paper);
    ImageList_Draw(l, 0, overlaid.dc(), 0, 0, ILD_TRANSPARENT | INDEXTOOVERLAYMASK(1));
    EXPECT_EQ(overlaid.at(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(overlaid.at(0, 0), paper);
    Canvas unset(4, 4, paper);
    ImageList_Draw(l, 0, unset.dc(), 0, 0, ILD_TRANSPARENT | INDEXTOOVERLAYMASK(3));
    EXPECT_EQ(unset.at(2, 2), RGB(255, 0, 0)) << "an overlay number never set draws nothing over";
}

TEST_F(ImageListTest, RemoveReplaceCopyAndIconsKeepImagesInStep) {
    HIMAGELIST l = make(ILC_MASK | ILC_COLOR24, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)});
    auto colourOf = [&](int i) {
        Canvas c(4, 4, RGB(0, 0, 0));
        ImageList_Draw(l, i, c.dc(), 0, 0, ILD_NORMAL);
        return c.at(2, 2);
    };
    EXPECT_TRUE(ImageList_Copy(l, 0, l, 2, ILCF_SWAP));
    EXPECT_EQ(colourOf(0), RGB(0, 0, 255));
    EXPECT_EQ(colourOf(2), RGB(255, 0, 0));
    EXPECT_TRUE(ImageList_Remove(l, 0));
    EXPECT_EQ(ImageList_GetImageCount(l), 2);
    EXPECT_EQ(colourOf(0), RGB(0, 255, 0)) << "later images move down";
    EXPECT_FALSE(ImageList_Remove(l, 2));

    // An icon out and back in keeps its pixels and its transparent corner.
    HICON icon = ImageList_GetIcon(l, 1, ILD_NORMAL);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(ImageList_ReplaceIcon(l, 0, icon), 0);
    EXPECT_EQ(ImageList_AddIcon(l, icon), 2);
    DestroyIcon(icon);
    EXPECT_EQ(colourOf(0), RGB(255, 0, 0));
    Canvas c(4, 4, RGB(7, 7, 7));
    ImageList_Draw(l, 2, c.dc(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(c.at(0, 0), RGB(7, 7, 7));
    EXPECT_EQ(c.at(3, 3), RGB(255, 0, 0));

    HIMAGELIST copy = ImageList_Duplicate(l);
    lists.push_back(copy);
    EXPECT_EQ(ImageList_GetImageCount(copy), 3);
    EXPECT_TRUE(ImageList_RemoveAll(l));
    EXPECT_EQ(ImageList_GetImageCount(l), 0);
    EXPECT_EQ(ImageList_GetImageCount(copy), 3) << "a duplicate is a list of its own";
}

// A copy draws each image as its source does, in every row of the grid, with its
// transparent corner; and keeps doing so once it grows past the size it was made with.
TEST_F(ImageListTest, DuplicateDrawsTheSourcesImagesAlsoAfterGrowing) {
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(90, 90, 0),
                                RGB(0, 90, 90), RGB(90, 0, 90)};
    HIMAGELIST source = make(ILC_MASK | ILC_COLOR24, {colours[0], colours[1], colours[2], colours[3], colours[4], colours[5]});
    HIMAGELIST copy = ImageList_Duplicate(source);
    ASSERT_NE(copy, nullptr);
    lists.push_back(copy);
    auto expectDrawn = [&](const char* when) {
        for (int i = 0; i < int(std::size(colours)); ++i) {
            Canvas c(4, 4, RGB(7, 7, 7));
            ASSERT_TRUE(ImageList_Draw(copy, i, c.dc(), 0, 0, ILD_TRANSPARENT));
            EXPECT_EQ(c.at(0, 0), RGB(7, 7, 7)) << when << ": image " << i << "'s corner is transparent";
            EXPECT_EQ(c.at(2, 2), colours[i]) << when << ": image " << i;
        }
    };
    expectDrawn("copied");
    for (int i = 0; i < 12; ++i) {
        HBITMAP more = strip({RGB(9, 9, 9)});
        ImageList_AddMasked(copy, more, kMaskKey);
        DeleteObject(more);
    }
    EXPECT_EQ(ImageList_GetImageCount(copy), 18);
    expectDrawn("grown");
}

TEST_F(ImageListTest, MergeLaysTheSecondImageOverTheFirst) {
    HIMAGELIST a = make(ILC_MASK | ILC_COLOR24, {RGB(255, 0, 0)});
    HIMAGELIST b = make(ILC_MASK | ILC_COLOR24, {RGB(0, 0, 255)});
    HIMAGELIST m = ImageList_Merge(a, 0, b, 0, 2, -1);
    ASSERT_NE(m, nullptr);
    lists.push_back(m);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(m, &cx, &cy);
    EXPECT_EQ(cx, 6);
    EXPECT_EQ(cy, 5);
    Canvas c(6, 5, RGB(255, 255, 255));
    ImageList_Draw(m, 0, c.dc(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(c.at(0, 1), RGB(255, 255, 255)) << "the first image's transparent corner";
    EXPECT_EQ(c.at(1, 2), RGB(255, 0, 0));
    EXPECT_EQ(c.at(3, 2), RGB(0, 0, 255)) << "the second is on top";
    EXPECT_EQ(c.at(5, 4), RGB(255, 255, 255)) << "neither covers the corner";
    EXPECT_EQ(ImageList_Merge(a, 0, b, 3, 0, 0), nullptr);
}

TEST_F(ImageListTest, ListsLoadFromABitmapResourceWithAMaskColour) {
    HIMAGELIST l = ImageList_LoadBitmap(GetModuleHandle(nullptr), "strip", 8, 1, kMaskKey);
    ASSERT_NE(l, nullptr);
    lists.push_back(l);
    EXPECT_EQ(ImageList_GetImageCount(l), 3);
    Canvas c(8, 8, RGB(1, 2, 3));
    ImageList_Draw(l, 2, c.dc(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(c.at(0, 0), RGB(1, 2, 3)) << "the key colour is transparent";
    EXPECT_EQ(c.at(4, 4), RGB(0, 0, 255));
    HIMAGELIST square = ImageList_LoadImage(GetModuleHandle(nullptr), "strip", 0, 1, CLR_NONE, IMAGE_BITMAP, 0);
    ASSERT_NE(square, nullptr);
    lists.push_back(square);
    EXPECT_EQ(ImageList_GetImageCount(square), 3) << "no width: images as wide as the bitmap is high";
    Canvas opaque(8, 8, RGB(1, 2, 3));
    ImageList_Draw(square, 0, opaque.dc(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(opaque.at(0, 0), kMaskKey) << "without a mask colour nothing is transparent";
    EXPECT_EQ(ImageList_LoadBitmap(GetModuleHandle(nullptr), "nosuch", 8, 1, kMaskKey), nullptr);
    EXPECT_EQ(ImageList_LoadImage(GetModuleHandle(nullptr), "strip", 8, 1, kMaskKey, IMAGE_ICON, 0), nullptr);
    EXPECT_EQ(ImageList_LoadBitmap(GetModuleHandle(nullptr), "strip", 25, 1, kMaskKey), nullptr) << "wider than the strip";
}

TEST_F(ImageListTest, DragImageShowsOverTheWindowAndRestoresIt) {
    HIMAGELIST l = make(ILC_MASK | ILC_COLOR24, {RGB(255, 0, 0)});
    COLORREF paper = capture("drag_before").at(50, 50);
    ASSERT_TRUE(ImageList_BeginDrag(l, 0, 1, 1));
    ASSERT_TRUE(ImageList_DragEnter(parent, 50, 50));
    CapturedImage shown = capture("drag_shown");
    EXPECT_EQ(shown.at(50, 50), RGB(255, 0, 0)) << "the hot spot is at the drag position";
    EXPECT_EQ(shown.at(49, 49), paper) << "the transparent corner";
    POINT at{}, hot{};
    EXPECT_EQ(ImageList_GetDragImage(&at, &hot) != nullptr, true);
    EXPECT_EQ(at.x, 50);
    EXPECT_EQ(hot.x, 1);
    ImageList_DragMove(100, 20);
    CapturedImage moved = capture("drag_moved");
    EXPECT_EQ(moved.at(50, 50), paper) << "what was under the image comes back";
    EXPECT_EQ(moved.at(101, 21), RGB(255, 0, 0));
    ImageList_DragShowNolock(FALSE);
    EXPECT_EQ(capture("drag_hidden").at(101, 21), paper);
    ImageList_DragShowNolock(TRUE);
    ImageList_DragLeave(parent);
    ImageList_EndDrag();
    EXPECT_EQ(capture("drag_after").at(101, 21), paper);
    EXPECT_EQ(ImageList_GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_FALSE(ImageList_DragMove(0, 0));
}

} // namespace
