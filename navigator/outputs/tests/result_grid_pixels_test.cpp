// The result grid's delay pictures: a picture 10 pixels high centred in the 20-pixel band
// from the cell's top, one 30 pixels high drawn from the top, both centred across the cell,
// read back from a PNG capture of the grid.
#include "result_grid_fixture.h"

#include "bmp_samples.h"
#include "window_capture.h"

namespace {

class ResultGridPixels : public ResultGridTest {};

TEST_F(ResultGridPixels, DelayPicturesSitInTheirBand)
{
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    auto picture = [&](const char* name, int height, uint32_t colour) {
        bmp_samples::BmpLayout layout;
        layout.width = 8;
        layout.height = height;
        layout.bitCount = 24;
        layout.pixels.assign(size_t(8 * height), colour);
        bmp_samples::writeFile(at(name), bmp_samples::bmpFile(layout));
        return at(name);
    };
    const std::string small = picture("small.bmp", 10, 0xFF0000), tall = picture("tall.bmp", 30, 0x0000FF);
    settingsFile("", "[DELAY]\r\nVALUE=S,L,MISSING\r\nS=" + small + "\r\nL=" + tall + "\r\nMISSING=" + at("none.bmp") + "\r\n");
    addResult({{"A", 1, 0, 1, "S", "", "small"}});
    addResult({{"B1", 1, 0, 1, "L", "", "tall"}, {"B2", 1, 0, 1, "", "", "x"}, {"B3", 1, 0, 1, "", "", "y"}});
    create(FALSE, TRUE);
    EXPECT_EQ(grid.PictureCount(), 2) << "a file that does not open is skipped";
    ASSERT_EQ(grid.PictureColumn(), 1);
    grid.Remplir();
    grid.SetCurrentCell(3, 2, FALSE);  // the entry row: no result row is drawn selected
    CWordArray none;
    grid.SetSelectedRows(none, TRUE);
    Capture shown(grid.GetSafeHwnd(), "result_delays");
    for (const auto& [row, colour, top, height] : {std::tuple{1u, red, 5, 10}, std::tuple{2u, blue, 0, 30}}) {
        CRect cell;
        grid.GetCellRect(row, 1, &cell);
        cell.OffsetRect(1, 1);  // the view sits inside the grid's border
        const int left = cell.left + (cell.Width() - 8) / 2;
        SCOPED_TRACE(row);
        EXPECT_EQ(shown.at(left, cell.top + top), colour);
        EXPECT_EQ(shown.at(left + 7, cell.top + top + height - 1), colour);
        EXPECT_NE(shown.at(left - 1, cell.top + top), colour);
        EXPECT_NE(shown.at(left + 8, cell.top + top), colour);
        if (top > 0) {
            EXPECT_NE(shown.at(left, cell.top + top - 1), colour);
        }
        EXPECT_EQ(shown.count(cell, colour), 8 * std::min(height, cell.Height() - top));
    }
}

} // namespace
