// The favourites tree of the hierarchy view's FAVORITE mode: catalogue nodes the user keeps
// (favourites, under the my-favourites folder and folders of his own) and the last products
// chosen (last choices, under their own folder, at most 12). Each entry stands for one node of
// a multi-brand base through its access key; the tree keeps a resolved copy of each entry
// (`CDataFavoris`) and the whole tree lives in FAV00.BIN of the temporary folder, read when
// the tree is made and written when its window goes.
//
// Rules the callers rely on:
// - An entry's kind (1 favourite, 2 last choice) is written and read back.
// - An access key names its base by number (see data_favoris.h). An entry whose market has
//   no open base in this session stays in the file, unshown, in its folder (after the shown
//   nodes); an entry of an open base whose path no longer resolves is dropped.
// - The last-choices folder holds at most 12 nodes: adding a 13th removes its first (oldest)
//   child; no node outside it is ever removed for that.
#pragma once

#include <afxcoll.h>

#include <widgetry/list_hier.h>

class CConfigur;
class CDataFavoris;
class CMMNode;

class CListFavoris : public CListHier {
public:
    // What the grids and the result view hear.
    static constexpr UINT kFolderChangedCommand = 1035;   // WM_COMMAND to the parent
    static constexpr UINT kSelectResultMessage = WM_USER + 17;  // to the result view
    static constexpr int kMaxLastChoices = 12;
    static constexpr UINT kRenameTimer = 2;

    CListFavoris();
    ~CListFavoris() override;

    using CListHier::Create;
    // Creates the list (flag word 0xF0A, the eight images, dragging with the shared cursors)
    // and fills it from FAV00.BIN. 1, or 0 when the window cannot be made.
    BOOL Create(CConfigur* settings, const RECT& rect, CWnd* parent, UINT id);

    // ---- Adding ----
    void AddFavourite(LPCSTR accessKey);
    void AddLastChoice(LPCSTR accessKey);
    // 1 when an entry of that key and kind (favourite flag set: 1, else 2) is in the tree.
    int IsAlreadyPresent(LPCSTR accessKey, BOOL favourite) const;

    // ---- Selection and the result view ----
    void SelectNode(int nodeId);
    void GoUp();
    // The base position of the node on the result view's current row; -1 when none.
    int GetSelectedBase();
    // The nodes of the folder shown: entries as base nodes, folders as heading nodes (type
    // 106); null without a selection. The tree keeps the list.
    CObArray* GetFolderContent();
    void NotifySelection(BOOL doubleClick);

    // ---- Editing ----
    void NewFolder(BOOL rename);
    void DeleteSelected();
    void RenameSelected();
    void RenameChild(int index, LPCSTR text);
    void DeleteChildAt(int index);
    void ExpandAll();

    // ---- Questions on lines ----
    BOOL IsFolderLine(int line) const;
    BOOL IsFavouriteLine(int line) const;
    BOOL IsLastChoiceLine(int line) const;
    void UpdateCommandState(int line);
    BOOL CanDelete() const { return m_bCanDelete; }
    BOOL IsFolderState() const { return m_bIsFolder; }
    CRect GetLabelRect(int line, LPCSTR text);
    int GetLastChoicesFolder() const { return validFolder(m_nLastChoicesId); }
    int GetFavouritesFolder() const { return validFolder(m_nFavouritesId); }
    // The kept copy of an entry node; null for a folder.
    CDataFavoris* GetEntry(int nodeId) const;
    // The bitmap an entry shows, by its node's type.
    static UINT ImageForNode(const CMMNode& node);

    // ---- The file ----
    // Writes FAV00.BIN with the tree and the selected line.
    void SaveFile();

    // Moves of one line onto a folder (no copies).
    LRESULT NotifyParent(WPARAM code, LPARAM lines) override;

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT id);
    afx_msg void OnExpandSelected();
    afx_msg void OnCollapseSelected();
    afx_msg void OnExpandAll() { ExpandAll(); }
    afx_msg void OnDeleteSelected() { DeleteSelected(); }
    afx_msg void OnRenameSelected() { RenameSelected(); }
    afx_msg void OnNewFolder() { NewFolder(TRUE); }
    DECLARE_MESSAGE_MAP()

private:
    // Filling from and saving to the file's tree.
    void Fill(const CDataFavoris& data, int parentId);
    void BuildData(CDataFavoris& data, int nodeId) const;
    void loadFile();
    // Resolves a stored entry in the open base of its market: the kept copy, or null (with
    // `keep` telling whether the entry stays in the file unshown).
    CDataFavoris* resolveEntry(const CDataFavoris& stored, bool& keep) const;
    int insertEntry(CDataFavoris* entry, int parentId);
    void addEntry(LPCSTR accessKey, WORD kind);
    int specialFolder(int& id, UINT labelId, UINT expandFlags);
    int validFolder(int id) const;
    BOOL isSpecialFolder(int nodeId) const;

    // Nodes of the tree.
    void childKeys(int nodeId, CWordArray& keys) const;
    void collectSubtree(int nodeId, CWordArray& keys) const;
    void removeNode(int nodeId);
    int selectedFolder() const;
    CString nodeText(int nodeId) const;
    int lineOf(int nodeId) const;
    void freeEntries();
    void freeUnshown();
    CObArray* unshownOf(int folderId, bool make);
    void runRenameEditor(int line);

    CConfigur* m_pSettings = nullptr;
    int m_nStartLine = 0xFFFF;
    int m_nCurrentFolder = -1;
    CMapPtrToPtr m_mapEntries;     // node id -> kept CDataFavoris, owned
    CObArray m_arrFolderContent;   // CMMNode, owned
    CMapPtrToPtr m_mapUnshown;     // folder id (-1 root) -> CObArray of CDataFavoris, owned
    int m_nLastChoicesId = -1;
    int m_nFavouritesId = -1;
    BOOL m_bClickOnSelection = FALSE;
    BOOL m_bDoubleClick = FALSE;
    BOOL m_bCanDelete = FALSE;
    BOOL m_bIsFolder = FALSE;
};
