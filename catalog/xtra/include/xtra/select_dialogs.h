// The part selection dialogs: the user walks down the catalogue's tree (in a hierarchy
// list, or in three lists for a three-level catalogue), picks a part number of the chosen
// directory with a quantity or a product-group text, and the choice is written into the
// caller's records: all of them, or none when a record cannot be read.
#pragma once

#include <windows.h>

#include <afxwin.h>

#include <vector>

#include "prdx/vista.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/caption_table.h"
#include "xtra/db_record.h"
#include "xtra/quantity_choice_dialog.h"

class CAddCatalogue;
class CListHier;

// What a dialog holding a part-number grid is told by it.
class BUSPLAN_EXPORT CPartGridOwner {
public:
    virtual ~CPartGridOwner() = default;
    virtual void OnGridRowChanged(UINT row) = 0;
};

// The part-number grid of the selection dialogs: it tells its dialog when the current row
// changes, and a double click is OK.
class BUSPLAN_EXPORT CPartSelectGrid : public CDataGridWnd {
public:
    explicit CPartSelectGrid(CPartGridOwner& owner) : m_owner(owner) {}
    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;

protected:
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CPartGridOwner& m_owner;
    UINT m_nRow = 0;
};

// What both selection dialogs share: the inputs and outputs, the quantity controls, the
// grid of part numbers and the building of the caller's records.
class BUSPLAN_EXPORT CPartSelectBase : public CQuantityChoiceDlg, public CPartGridOwner {
public:
    ~CPartSelectBase() override;

    void SetPathCapacity(short capacity) { m_nPathCapacity = capacity; }
    // Outputs; each may be null. Level names are 32 bytes each, the quantity record 24
    // bytes, the part reference record 116.
    void SetLevelCountOutput(WORD* count) { m_pLevelCount = count; }
    void SetLevelNamesOutput(char* names) { m_pLevelNames = names; }
    void SetQuantityRecord(BYTE* record) { m_pQuantityRecord = record; }
    void SetPartRecord(BYTE* record) { m_pPartRecord = record; }
    void SetResultMode(WORD mode) { m_nResultMode = mode; }
    CPartSelectGrid* GetGrid() const { return m_pGrid; }

    enum : UINT {
        quantityEdit = 1250,
        groupEdit = 1251,
    };

    // The grid's current row changed (the quantity range follows its part number).
    void OnGridRowChanged(UINT row) override;

protected:
    CPartSelectBase(UINT resource, const CMapStringToString* captions, CWnd* parent, UINT gridRows);
    // The catalogue, the captions, the grid and the quantity controls; false when the
    // dialog can show nothing.
    bool initCommon(bool oneList);
    // The part numbers of `directory` from row 1 (at most `m_nGridRows` - 1), the row of
    // `position` (from 0) current; 0 clears the grid.
    void fillGrid(RdmAddr directory, int position);
    // The directory whose part numbers the grid shows, and the manufacturer above it.
    virtual RdmAddr chosenDirectory() = 0;
    virtual RdmAddr chosenManufacturer() = 0;
    // Writes the names of the chosen path into `names` (32 bytes each); false when a
    // record cannot be read.
    virtual bool chosenPath(std::vector<BYTE>& names, WORD& levelCount) = 0;
    virtual void saveState(int position) = 0;
    // The chosen part number, or 0 when the current row holds none.
    RdmAddr chosenPart();
    UINT currentRow();

    void OnOK() override;
    DECLARE_MESSAGE_MAP()

    CCaptionTable m_captions;
    CAddCatalogue* m_pCatalogue = nullptr;
    VistaDb* m_pDb = nullptr;
    CPartSelectGrid* m_pGrid = nullptr;
    UINT m_nGridRows;
    RdmAddr m_gridDirectory = 0;

    short m_nPathCapacity = -1;
    WORD* m_pLevelCount = nullptr;
    char* m_pLevelNames = nullptr;
    BYTE* m_pQuantityRecord = nullptr;
    BYTE* m_pPartRecord = nullptr;
    WORD m_nResultMode = 1540;
};

// The one-list form (114): the tree in a hierarchy list of any depth.
class BUSPLAN_EXPORT CPartSelectDlg : public CPartSelectBase {
public:
    CPartSelectDlg(const CMapStringToString* captions, CWnd* parent);
    ~CPartSelectDlg() override;
    CListHier* GetList() const { return m_pList; }
    enum : UINT { listId = 1001, gridRows = 50 };

protected:
    BOOL OnInitDialog() override;
    RdmAddr chosenDirectory() override;
    RdmAddr chosenManufacturer() override;
    bool chosenPath(std::vector<BYTE>& names, WORD& levelCount) override;
    void saveState(int position) override;

    afx_msg void OnSelChange();
    afx_msg LRESULT OnExpand(WPARAM key, LPARAM list);
    afx_msg LRESULT OnCollapse(WPARAM key, LPARAM list);
    DECLARE_MESSAGE_MAP()

private:
    void insertChildren(int key);
    CListHier* m_pList = nullptr;
};

// The three-list form (147): one sorted list per level of a three-level catalogue, and the
// part list management opened from its "&Modify..." button.
class BUSPLAN_EXPORT CPartSelect3Dlg : public CPartSelectBase {
public:
    CPartSelect3Dlg(const CMapStringToString* captions, CWnd* parent);
    enum : UINT { firstList = 1001, modifyButton = 1200, gridRows = 500 };
    CListBox& GetListBox(int level) { return m_lists[level - 1]; }
    RdmAddr Selection(int level) const;

protected:
    BOOL OnInitDialog() override;
    RdmAddr chosenDirectory() override { return Selection(3); }
    RdmAddr chosenManufacturer() override { return Selection(1); }
    bool chosenPath(std::vector<BYTE>& names, WORD& levelCount) override;
    void saveState(int position) override;

    afx_msg void OnListChange(UINT id);
    afx_msg void OnModify();
    DECLARE_MESSAGE_MAP()

private:
    void fillList(RdmAddr parent, int level);
    void onListChange(int level);
    int restoreState();
    CListBox m_lists[3];
};

// The part-number grid of the search dialog: the selection dialogs' grid.
class BUSPLAN_EXPORT CPartSearchGrid : public CPartSelectGrid {
public:
    using CPartSelectGrid::CPartSelectGrid;
};

// The part-number search (131): every part number equal to the typed text, one line per
// manufacturer, its neighbours in key order by "&+" and "&-", and a quantity or a
// product-group text taken with the line chosen.
class BUSPLAN_EXPORT CPartSearchDlg : public CQuantityChoiceDlg, public CPartGridOwner {
public:
    CPartSearchDlg(const CMapStringToString* captions, CWnd* parent);
    ~CPartSearchDlg() override;
    enum : UINT {
        referenceEdit = 1250,
        quantityEdit = 1251,
        groupEdit = 1252,
        nextButton = 1200,
        previousButton = 1201,
        modifyButton = 1202,
        gridRows = 50,
    };
    // 24-byte quantity record and 116-byte part reference record (its part number is the
    // first search text).
    void SetQuantityRecord(BYTE* record) { m_pQuantityRecord = record; }
    void SetPartRecord(BYTE* record) { m_pPartRecord = record; }
    CPartSearchGrid* GetGrid() const { return m_pGrid; }
    void OnGridRowChanged(UINT row) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnReferenceChange();
    afx_msg void OnNext();
    afx_msg void OnPrevious();
    afx_msg void OnModify();
    DECLARE_MESSAGE_MAP()

private:
    void fill();
    void step(bool forward);
    RdmAddr lineRecord(UINT row);

    CCaptionTable m_captions;
    CAddCatalogue* m_pCatalogue = nullptr;
    VistaDb* m_pDb = nullptr;
    CPartSearchGrid* m_pGrid = nullptr;
    CString m_strReference;
    BYTE* m_pQuantityRecord = nullptr;
    BYTE* m_pPartRecord = nullptr;
};
