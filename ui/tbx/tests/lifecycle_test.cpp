#include "tbx_fixture.h"

#include "handles.h"
#include "tbx_internal.h"

#include <cstring>

namespace tbxtest {
namespace {

TEST_F(TableTest, ATemplateStyleBecomesTheTableStyle) {
    makeDialog(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(TBFGetStyle(table), DWORD(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP));
    EXPECT_EQ(TBFGetColHdrHeight(table), 0) << "low 16 bits 0: no headers";
    EXPECT_EQ(TBFGetRowCount(table), 0);
    EXPECT_EQ(TBFGetColCount(table), 0);
}

TEST_F(TableTest, StaleAndForeignHandlesAreRefused) {
    makeDialog();
    HTBF stale = TBFNew();
    TBFDelete(stale);
    HTBF fresh = freeTable();
    EXPECT_NE(fresh, stale) << "a reused slot gets a new generation";
    for (HTBF bad : {stale, static_cast<HTBF>(nullptr), reinterpret_cast<HTBF>(uintptr_t(0x12345678))}) {
        EXPECT_EQ(TBFGetRowCount(bad), -1);
        EXPECT_EQ(TBFAppendRows(bad, 1, 0), 0);
        EXPECT_EQ(TBFSetCurrentCell(bad, 0, 0, 0), TBF_REFUSE);
        EXPECT_EQ(TBFStopEditCell(bad, TBFU_EDITOK), TBF_REFUSE);
        EXPECT_EQ(TBFAttach(bad, grid), 0);
        TBFDelete(bad);  // nothing happens
    }
    EXPECT_EQ(TBFGetHandle(dialog), nullptr) << "a window of another class";
    EXPECT_EQ(TBFGetRowCount(reinterpret_cast<HTBF>(ContainerNew())), -1) << "a container is no table";
}

TEST_F(TableTest, AttachReplacesAndDeletesTheFirstTable) {
    makeDialog();
    HTBF first = table;
    HTBF second = TBFNew();
    TBFAppendCols(second, 2, 50);
    EXPECT_EQ(TBFAttach(second, grid), 1);
    EXPECT_EQ(TBFGetHandle(grid), second);
    EXPECT_EQ(TBFGetRowCount(first), -1) << "the first table was deleted";
    EXPECT_EQ(TBFAttach(second, dialog), 0) << "not a table window";
    TBFDelete(second);
    EXPECT_EQ(TBFGetHandle(grid), nullptr) << "the window holds no table after the delete";
    // The window still answers messages without a table.
    win32PumpMessages();
    InvalidateRect(grid, nullptr, TRUE);
    UpdateWindow(grid);
}

TEST_F(TableTest, TheTableOutlivesItsWindow) {
    makeDialog();
    HTBF kept = table;
    TBFAppendCols(kept, 1, 40);
    DestroyWindow(dialog);
    dialog = nullptr;
    EXPECT_EQ(TBFGetColCount(kept), 1);
    EXPECT_EQ(TBFSetTopLeftCell(kept, 0, 0, 0, 0), TBF_REFUSE) << "no window";
    tables.push_back(kept);
}

TEST_F(TableTest, DeletingReleasesValuesStylesAndAnOpenEdit) {
    makeDialog();
    TBFAppendCols(table, 1, 80);
    TBFAppendRows(table, 2, 14);
    TBFSetCellValue(table, 1, 0, TBFT_TEXT, "value", FALSE);
    TBFSetCellEdit(table, TBFS_COL, 0, 0, TBFE_EDIT, 0);
    tbx::Table* t = tbx::findTable(table);
    const uint32_t value = tbx::tableHandle(t->cell(1, 0).value);
    const uint32_t style = tbx::tableHandle(t->cols[0].lineStyle);
    ASSERT_NE(tbx::objectHandles().find(value), nullptr);
    ASSERT_EQ(TBFStartEditCell(table, 0, 0), TBF_OK);
    HWND edit = TBFGetEditWnd(table);
    TBFDelete(table);
    EXPECT_EQ(tbx::objectHandles().find(value), nullptr) << "the value was released";
    EXPECT_EQ(tbx::objectHandles().find(style), nullptr) << "the style was released";
    EXPECT_FALSE(IsWindow(edit)) << "the open edit went with the table";
    table = nullptr;
    win32PumpMessages();
}

TEST(TbxContainer, PutGetReplaceAndDelete) {
    HCTN c = ContainerNew();
    ASSERT_NE(c, nullptr);
    HCTNOBJECT a = ContainerPut(c, "abcdef", 6, nullptr);
    ASSERT_NE(a, nullptr);
    char small[4] = {};
    EXPECT_EQ(ContainerGet(c, small, 3, a), 6) << "the full size answered";
    EXPECT_EQ(std::string(small), "abc");
    EXPECT_EQ(ContainerPut(c, "xyzuvw", 6, a), a) << "same size: rewritten in place";
    HCTNOBJECT b = ContainerPut(c, "longer text", 11, a);
    EXPECT_NE(b, a) << "another size: a new object";
    EXPECT_EQ(ContainerGetSize(c, a), 0) << "the old object is gone";
    EXPECT_EQ(ContainerGetSize(c, b), 11);
    HCTN other = ContainerNew();
    EXPECT_EQ(ContainerGetSize(other, b), 0) << "an object of another container";
    ContainerDelete(c);
    EXPECT_EQ(ContainerGetSize(c, b), 0);
    EXPECT_EQ(ContainerPut(c, "x", 1, nullptr), nullptr) << "a deleted container";
    ContainerDelete(other);
    ContainerDelete(other);
}

} // namespace
} // namespace tbxtest
