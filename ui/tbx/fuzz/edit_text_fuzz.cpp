// Edit texts through the default type detection, stored, then read back through every cast.
#include "fuzz_input.h"
#include "tbx_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    static HTBF table = [] {
        HTBF t = TBFNew();
        TBFAppendCols(t, 1, 50);
        TBFAppendRows(t, 1, 14);
        return t;
    }();
    const std::string text = in.text(4096);
    const LONG answer = tbx::detectValueType(text.c_str());
    if (LOWORD(answer) != TBF_OK) __builtin_trap();
    tbx::setCellText(tbx::findTable(table), 0, 0, HIWORD(answer), text.c_str(), false, 0);
    if (HIWORD(answer) == TBFT_TEXT && TBFGetCellValueLength(table, 0, 0) != LONG(text.size())) __builtin_trap();
    for (int wanted : {TBFT_TEXT, TBFT_DOUBLE, TBFT_FLOAT, TBFT_LONG, TBFT_SHORT, TBFT_CHAR, TBFT_DATE, 3}) {
        const int sizeWanted = in.take<uint8_t>();
        char buffer[256];
        TBFGetCellValueCast(table, 0, 0, wanted, buffer, sizeWanted ? sizeWanted : 1);
    }
    char buffer[64];
    TBFGetCellValue(table, 0, 0, buffer, sizeof buffer);
    return 0;
}
