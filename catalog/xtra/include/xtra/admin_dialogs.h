// The part list management forms: the user's hierarchy of manufacturers, product groups
// and directories with the part numbers filed under them. The hierarchy form shows a
// catalogue of any depth in a hierarchy list; the three-list form one list per level of a
// three-level catalogue. Both edit through the item dialogs and the part-number form, each
// change in one transaction of the catalogue's task.
#pragma once

#include <windows.h>

#include <afxwin.h>

#include "prdx/vista.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/caption_table.h"
#include "xtra/db_record.h"

class CAddCatalogue;
class CListHier;

// The part-number grid of the management forms: nothing is edited in place; asking to
// change a cell posts the form's Modify command; rows carry a mark in the narrow column 0.
class BUSPLAN_EXPORT CRefAdminGrid : public CDataGridWnd {
public:
    void SetCommandId(UINT id) { m_nCommandId = id; }
    UINT GetCommandId() const { return m_nCommandId; }

    // Every cell reports the edit kind of a dialog cell, so no cell is edited in place.
    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;
    // The base drawing, then the row mark (bitmap 312, inverting) at x 4, y top + 3.
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;

private:
    UINT m_nCommandId = 0;
};

// What both management forms share: the catalogue of the calling process, whether its
// manufacturers and groups have data fields (which chooses their forms), the part-number
// grid, and the running of the item dialogs, the part-number form and the deletions.
class BUSPLAN_EXPORT CRefAdminBase : public CDialog {
public:
    ~CRefAdminBase() override;
    CRefAdminGrid* GetGrid() const { return m_pGrid; }
    BOOL FabrHasFields() const { return m_bFabrFields; }
    BOOL FamHasFields() const { return m_bFamFields; }

    enum Control : UINT {
        summaryBox = 1050,
        partsBox = 1051,
        gridPlace = 800,
    };

protected:
    CRefAdminBase(UINT resource, const CMapStringToString* captions, CWnd* parent);
    // The calling process's catalogue and its database; false without them.
    bool findCatalogue();
    // The part-number grid over the template's grid frame: `rows` rows, columns mark, part number and
    // description; false after "Error !" when it cannot be created.
    bool createGrid(UINT commandId, UINT rows);
    void message(const CString& text, UINT type);
    int ask(const char* key, UINT id, const CString& name);
    VistaAppTask* task() const;
    // Enables or disables the control `id` when the template has it.
    void enable(UINT id, BOOL on);

    // The item dialog of level `level` for a create (record 0) or a modify; the parent of a
    // new item is the current owner of its sets. Answers the record stored, 0 when none.
    RdmAddr runItemDialog(WORD level, RdmAddr record, RdmAddr insertAfter, const CString& prefix,
                          RdmAddr manufacturer);
    // Deletes the item and everything below it after asking, then the article base's
    // manufacturer or family when no item carries its code any more. True when deleted.
    bool removeItem(RdmAddr item, WORD level, const CString& fabrOfGroup);
    // The part-number form on the current owner's part numbers; the record stored or 0.
    RdmAddr runPartDialog(RdmAddr record, RdmAddr manufacturer, RdmAddr group);
    // Deletes one part number after asking; true when deleted.
    bool removePart(RdmAddr ref);
    // The part number on grid row `row` (from 1) of `owner`'s part numbers; 0 when none.
    RdmAddr partAtRow(RdmAddr owner, UINT row) const;
    // The grid's rows 1 on show `owner`'s part numbers (at most `limit`, 0: no limit);
    // answers the row of `select` (0 when not among them), -1 when `owner` cannot be read.
    int fillParts(RdmAddr owner, RdmAddr select, UINT limit);
    UINT currentRow();

    CCaptionTable m_captions;
    CAddCatalogue* m_pCatalogue = nullptr;
    VistaDb* m_pDb = nullptr;
    LONG m_nNumber = 0;
    BOOL m_bFabrFields = FALSE;
    BOOL m_bFamFields = FALSE;
    CRefAdminGrid* m_pGrid = nullptr;
};

// The hierarchy form (107): the tree loaded one level at each expansion, moves by drag and
// drop, the part numbers of the selected item in a grid that grows with them.
class BUSPLAN_EXPORT CRefAdminHierDlg : public CRefAdminBase {
public:
    CRefAdminHierDlg(const CMapStringToString* captions, CWnd* parent);
    ~CRefAdminHierDlg() override;
    CListHier* GetList() const { return m_pList; }

    enum Control : UINT {
        listId = 1001,
        createItem = 1200,
        modifyItem = 1201,
        deleteItem = 1202,
        createPart = 1204,
        modifyPart = 1205,
        deletePart = 1206,
    };

    // The state of the selected item (or of list line `line`); false when it cannot be read.
    struct ItemState {
        int key = -1;
        RdmAddr address = 0;
        int level = 0;
        int children = 0;
        int expanded = 0;
        bool aboveLast = false;
        RdmAddr fabr = 0;
        RdmAddr fam = 0;
        CString prefix;
        bool hasChildren = false;
        bool hasParts = false;
    };
    bool SelectItem(int line);
    const ItemState& GetState() const { return m_state; }
    // Whether the line `source` may be dropped on the line `target`.
    BOOL CanMove(int source, int target);
    // Moves the item of line `source` under (or beside) the item of line `target`: the
    // database first, in one transaction, then the list.
    BOOL DoMove(int source, int target);
    BOOL FillPartGrid(RdmAddr item, RdmAddr select);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnCreateItem();
    afx_msg void OnModifyItem();
    afx_msg void OnDeleteItem();
    afx_msg void OnCreatePart();
    afx_msg void OnModifyPart();
    afx_msg void OnDeletePart();
    afx_msg void OnSelChange();
    afx_msg LRESULT OnMoveNotify(WPARAM code, LPARAM lines);
    afx_msg LRESULT OnExpand(WPARAM key, LPARAM list);
    afx_msg LRESULT OnCollapse(WPARAM key, LPARAM list);
    DECLARE_MESSAGE_MAP()

private:
    void insertTopItem();
    void insertChildren(int key, RdmAddr item, int level);
    bool insertChild(int parentKey, int parentLevel, CFabrRecord& child);
    // The codes of the manufacturer and group above the item of line `line`.
    bool codesOf(int line, CString& fabr, CString& fam);
    void restoreState();
    void UpdateButtons(int level);
    void UpdatePartButtons();
    // Reloads the children of the item of `key` from the database.
    void reloadChildren(int key);

    CListHier* m_pList = nullptr;
    ItemState m_state;
};

// The three-list forms: one sorted list per level of a three-level catalogue (lists 1001
// to 1003, each with its Create, Modify and Delete buttons 1200 + 3 (level - 1) on), each
// list showing the children of the selection of the list on its left; the selections are
// kept by the catalogue between two showings.
class BUSPLAN_EXPORT CThreeListDlg : public CRefAdminBase {
public:
    enum : UINT { firstList = 1001, firstHeading = 1052, firstItemButton = 1200, selectionCount = 3 };
    CListBox& GetListBox(int level) { return m_lists[level - 1]; }
    // The item data of the selection of list `level` (1 to 3); 0 without one.
    RdmAddr Selection(int level) const;

    // Reads the selections and makes the record of `level` (1 the top record, 2 to 4 the
    // selection of the list on its left) the owner of its sets; false when it cannot be read.
    bool SelectLevel(int level);
    void FillList(RdmAddr parent, int level, int line, int top = 0);
    void EditItem(int level, bool modify);
    void DeleteItem(int level);
    void RefreshLists(int level, bool modify);

protected:
    CThreeListDlg(UINT resource, const CMapStringToString* captions, CWnd* parent);
    // The lists, their headings and their first filling; then the saved selections, the part
    // row kept with the third (0 when none).
    bool initLists();
    int restoreSelections();
    // Saves the three selections (the part row with the third); false when the item of the
    // third cannot be read.
    bool saveSelections(int partRow);
    void onListChange(int level);
    // Disables the buttons from the first item button to `last`, then enables the item
    // commands the selections allow: Create of the first list, and the three commands of
    // each list below a selection (the third list's Create and Modify); true when all
    // three lists have a selection.
    bool enableItemButtons(UINT last);
    // Closes the form with OK once the selections are saved (the part row with the
    // third); stays open when they cannot be.
    void closeSavingSelections(int partRow);
    virtual void UpdateButtons() = 0;
    // The selection of list 3 changed to `item`.
    virtual void onThirdSelection(RdmAddr item) { (void)item; }

    afx_msg void OnItemCommand(UINT id);
    afx_msg void OnListChange(UINT id);
    afx_msg void OnListDoubleClick(UINT id);
    DECLARE_MESSAGE_MAP()

    CListBox m_lists[selectionCount];
    RdmAddr m_kept[selectionCount] = {};
    struct LevelState {
        RdmAddr selection[selectionCount] = {};
        RdmAddr record = 0;
        bool hasChildren = false;
        bool hasParts = false;
        CString prefix;
    } m_level;
};

// The three-list form of the part list management (143): the part numbers of the level-3
// selection in a grid of 500 rows (499 part numbers and the title row).
class BUSPLAN_EXPORT CRefAdminDlg : public CThreeListDlg {
public:
    CRefAdminDlg(const CMapStringToString* captions, CWnd* parent);
    enum : UINT { createPart = 1209, modifyPart = 1210, deletePart = 1211, gridRows = 500 };
    BOOL FillPartGrid(RdmAddr item, RdmAddr select);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void UpdateButtons() override;
    void onThirdSelection(RdmAddr item) override;
    void UpdatePartButtons();

    afx_msg void OnCreatePart();
    afx_msg void OnModifyPart();
    afx_msg void OnDeletePart();
    DECLARE_MESSAGE_MAP()
};

// The import management (152): the three lists without part numbers, and the defaults that
// imported lines naming no manufacturer receive.
class BUSPLAN_EXPORT CImportMgmtDlg : public CThreeListDlg {
public:
    CImportMgmtDlg(const CMapStringToString* captions, CWnd* parent);
    enum : UINT { selectFabr = 1209, selectFam = 1210, selectChap = 1211 };
    // Manufacturer name, group name, manufacturer code, group code, directory name.
    const CString& GetDefault(int index) const { return m_defaults[index]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void UpdateButtons() override;

    afx_msg void OnSelectFabr();
    afx_msg void OnSelectFam();
    afx_msg void OnSelectChap();
    DECLARE_MESSAGE_MAP()

private:
    void showDefaults();
    CString m_defaults[5];
};
