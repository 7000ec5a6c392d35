// The page-by-page print engine shared by TBFPrintEx and TBFRtfEx: one job laid out at
// a time (its lists, measured widths and heights and font), and the pages cut from it.
#pragma once

#include "print_common.h"

#include <string>
#include <vector>

namespace tbx {

struct JobLayout {
    const TBFPRINTJOB* owner = nullptr;
    Table* table = nullptr;
    std::vector<int> cols, rows;          // printed data columns and rows
    std::vector<int> hdrCols, hdrRows;    // header columns (-1: row headers), header rows (-1: column headers)
    std::vector<int> colWidths, hdrColWidths, rowHeights, hdrRowHeights, titleHeights;
    std::vector<bool> colWraps;
    int fontHeight = 0;
    HFONT font = nullptr;
};

// One row of a page: a title row, a header row or a data row.
struct PageRow {
    enum Kind { Title, Header, Data } kind;
    int index;   // title index, header row number or data row number
    int height;
};

struct PageLayout {
    std::vector<PageRow> rows;
    size_t firstCol = 0, lastCol = 0;  // page columns: positions [firstCol, lastCol) of the job's columns
    size_t nextRow = 0;                // first data row position not on the page
};

// The engine's one job. Busy with another job record: nullptr.
JobLayout* engineFor(const TBFPRINTJOB* job);
void releaseEngine();
// Lays the job out with the font height given, on the reference DC; false when it cannot.
bool layoutJob(JobLayout& l, Table* t, HDC dc, TBFPRINTJOB* job, int fontHeight);
// The font height a job is laid out with first: four times its point size, 32 below 5.
int firstFontHeight(const TBFPRINTJOB* job);
// Lays the job out from `fontHeight`; with TBFPJ_FITFONT it then lowers the height, down to
// 5, until the columns fit the job's width. `fontHeight` ends as the height laid out with.
// False when the first layout fails.
bool layoutJobFitting(JobLayout& l, Table* t, HDC dc, TBFPRINTJOB* job, int& fontHeight);
// The columns from `firstCol` and the rows from `firstRow` that fit the printable
// rectangle (always at least one of each).
PageLayout pageFrom(const JobLayout& l, const TBFPRINTJOB* job, size_t firstCol, size_t firstRow, bool withTitles);
// The text of one place of the job (a header row -1 with a header column -1: corner button 1).
std::string jobText(const JobLayout& l, int row, int col);
HFONT jobFont(const TBFPRINTJOB* job, int height);

} // namespace tbx
