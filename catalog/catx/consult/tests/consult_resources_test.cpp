// The consultation dialogs' pictures as the library loads them: the list pictures 16 x 15
// with the light-grey mask colour around them, the grid's mark, and the four paging
// buttons in their four states.
#include "catx_module.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Picture {
    int width = 0, height = 0, bits = 0;
    COLORREF corner = 0;
};

Picture load(LPCSTR name)
{
    Picture p;
    HBITMAP bitmap = ::LoadBitmap(catx::moduleInstance(), name);
    if (bitmap == NULL) return p;
    BITMAP info{};
    ::GetObject(bitmap, sizeof info, &info);
    p.width = info.bmWidth, p.height = info.bmHeight, p.bits = info.bmBitsPixel;
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    p.corner = ::GetPixel(dc, 0, 0);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    return p;
}

TEST(ConsultResourcesTest, ListPicturesAre16By15OnTheMaskColour)
{
    for (int id : {132, 133, 134, 135, 136, 304, 305, 306, 400, 401, 403}) {
        const Picture p = load(MAKEINTRESOURCE(id));
        EXPECT_EQ(p.width, 16) << id;
        EXPECT_EQ(p.height, 15) << id;
        EXPECT_EQ(p.corner, RGB(192, 192, 192)) << id << ": the corner is transparent";
    }
    const Picture mark = load(MAKEINTRESOURCE(137));
    EXPECT_GT(mark.width, 0);
    EXPECT_EQ(mark.corner, RGB(255, 255, 255)) << "the mark inverts where it is white";
}

TEST(ConsultResourcesTest, PagingButtonsHaveFourStates)
{
    for (std::string button : {"BEGIN", "PREV", "NEXT", "END"})
        for (char state : std::string("UDFX")) {
            const Picture p = load((button + state).c_str());
            EXPECT_EQ(p.width, 20) << button << state;
            EXPECT_EQ(p.height, 20) << button << state;
        }
}

TEST(ConsultResourcesTest, KeyNamesAndTextsAreInTheStringTable)
{
    const struct {
        UINT id;
        const char* text;
    } strings[] = {
        {2625, "BUT_QUIT"}, {2626, "GRP_INFO"},  {2627, "BUT_CONNECT_CAT"}, {2628, "BUT_DISCON_CAT"},
        {2658, "LIB_DATE"}, {2663, "LIB_PATH"},  {2675, "LIB_YES"},         {2676, "LIB_NO"},
        {5029, "LIB_CAT_STD"}, {5002, "&Catalogues"}, {5032, "MS Sans Serif"},
        // The library's own strings beside them are still found.
        {2624, "CATX"},     {5016, "Consult catalogues"},
    };
    for (const auto& s : strings) EXPECT_EQ(catx::loadString(s.id), s.text) << s.id;
}

} // namespace
