// The main view of the navigator frame: what lies at the position chosen in the hierarchy
// view (the children of a node, search hits, a favourites folder, the part numbers of a
// code, the results chosen so far) in one of four grids, and what an activation of an entry
// does (a document, a guide, an assistant, a new or changed result).
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <cstdint>
#include <memory>

#include "cnavi/grille_icone.h"
#include "cnavi/grille_liste.h"
#include "cnavi/hierarchy_panes.h"
#include "cnavi/output_windows.h"
#include "cnavi/data_symbol.h"
#include "cnavi/prod_tables.h"
#include "cnavi/program_launch.h"

class CConfigur;
class CMMBase;
class CMMNode;
class CResult;
class CStdQueryDialog;

namespace cnavi {

class CGestResult;
class CHierView;

class CMainView : public CView, public IHierarchyPanes, public ResultGridHost, public DrawingViewerHost {
    DECLARE_DYNCREATE(CMainView)
public:
    // Control ids of the four grids.
    static constexpr UINT kIconGridId = 1009;
    static constexpr UINT kListGridId = 129;
    static constexpr UINT kResultGridId = 513;
    static constexpr UINT kReferenceGridId = 1045;
    // Display styles (message 1036 also carries them).
    static constexpr int kStyleList = 12;
    static constexpr int kStyleIcons = 13;

    CMainView();
    ~CMainView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // ---- Operations of other panes and of the navigator window ----
    CMMNode* GetCurrentNode() const { return m_pCurrentNode; }
    CMMNode* GetResultNode() const { return m_pResultNode; }
    void SelectIndex(int index, BOOL activate);
    int GetCurrentIndex() const;
    void SelectNodeById(int32_t nodeNumber, BOOL activate = FALSE);
    void RefreshGrid();
    void ShowSymbolNodes();
    int ImportText(LPCSTR path);
    int ExportText(LPCSTR path);
    int ExportXml(LPCSTR path);
    int ExportBom(LPCSTR folder, LPCSTR firstName, LPCSTR secondName);
    void RenameFavourite();
    void NewFavourite();
    void DeleteFavourite();
    // Result editing.
    int AddReference(LPCSTR brandCode, LPCSTR partNumber, int kind, BOOL modify, int index);
    void ModifyResult() override;
    int ValidateResult(CResult* result, int index, CGestResult* builder = nullptr);
    // An entry chosen in the drawing dialog.
    void AddComposedEntry(LPCSTR baseCodes, LPCSTR entryText) override;
    // The access key of the current node (labels with flag 1); empty without node or base.
    CString GetNodePath(BOOL withLabels);
    // Opens a node without model in the hierarchy view.
    void OpenFolderNode(CMMNode& node);

    // ---- Activation and program launching ----
    int ActivateNode(CMMNode* node, int index, int resultIndex);
    void OpenStdTable(LPCSTR tableName);
    void OpenPdf(LPCSTR documentText);
    // The index of the first base holding a node of that code (its model code copied out); -1.
    int FindNodeInBases(LPCSTR code, CString& modelCode);

    // ---- State other panes and tests read ----
    DWORD GetMode() const { return m_dwMode; }
    int GetDisplayStyle() const { return m_nStyle; }
    CWnd* GetShownGrid() const { return m_pShownGrid; }
    CObArray* GetNodeList() const { return m_pNodes; }
    CResult* GetSelectedResult() const { return m_pSelectedResult; }
    int GetSelectedResultRow() const { return m_nResultRow; }
    CMMBase* GetCurrentBase() const { return m_pCurrentBase; }
    CConfigur* GetSettings() const { return m_pSettings; }
    CGrilleIcone& GetIconGrid() { return m_gridIcons; }
    CGrilleListe& GetListGrid() { return m_gridList; }
    ResultGrid* GetResultGrid() const { return m_resultGrid.get(); }
    ReferenceGrid* GetReferenceGrid() const { return m_referenceGrid.get(); }
    const CStringArray& GetComposedEntries() const { return m_arrComposed; }
    const ProgramLaunch& GetPendingLaunch() const { return m_pendingLaunch; }
    CStdQueryDialog* GetStdTableWindow() const { return m_pStdTable; }
    BOOL IsStdTableInUse() const { return m_bStdTableInUse; }

    // ---- What the node grids ask of the view around them ----
    DWORD GetNavigationMode() override { return m_dwMode; }
    int GetCurrentBaseIndex() override;
    CWnd* GetResultView() override { return this; }
    int GetResultRow() override { return m_nResultRow; }
    CListFavoris* GetFavourites() override;
    void AddFavourite(const CString& accessKey) override;
    BOOL DeleteFavourite(int index) override;
    BOOL RenameFavourite(int index, LPCSTR name) override;
    BOOL AddNewFavourite() override;

    // ---- What the result grid asks: the window above answers the status ----
    void UpdateStatusTotals(LPCSTR text) override;
    void ResetResultCommands() override;
    void RecordResult(int index) override;
    void SetStatusText(LPCSTR text) override;
    CString GetTotalText() const override;

    // Message handlers other panes and tests call directly.
    afx_msg LRESULT OnSelChange(WPARAM gridId, LPARAM cell);
    afx_msg LRESULT OnCellChange(WPARAM gridId, LPARAM cell);
    afx_msg LRESULT OnSetMode(WPARAM, LPARAM value);
    afx_msg LRESULT OnStdTableNotify(WPARAM code, LPARAM);
    afx_msg LRESULT OnSelectFavourite(WPARAM index, LPARAM activate);
    afx_msg LRESULT OnActivateCurrent(WPARAM, LPARAM);
    afx_msg void FillNodes();
    afx_msg void OnRunCommand();
    afx_msg void OnCopyPath();
    afx_msg void OnAddFavourite();

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Strings of the satellite library the view shows.
    static constexpr UINT kEmptyStdCodesText = 173;
    static constexpr UINT kCaptionText = 1018;
    static constexpr UINT kRefusedNodeText = 1053;
    // The activation code of a cross-reference search.
    static constexpr int kCrossRefRan = 3;
    // Node types of the headings of search hits and favourites.
    static constexpr WORD kFavouriteHeadingType = 106;
    static constexpr WORD kSearchHeadingType = 107;

    bool IsNodeMode() const;
    CHierView* HierView() const;
    CString ReadSetting(LPCSTR section, LPCSTR key, LPCSTR fallback) const;
    CString SettingsFolder(LPCSTR key) const;
    int ShowMessage(UINT textId, UINT style, LPCSTR argument = nullptr);
    // Grids and selection.
    void ShowGrid(CWnd* grid);
    CWnd* StyleGrid();
    CWnd* StyleGridWnd();
    void PutNodesInGrid();
    CMMNode* NodeAt(int index) const;
    int NodeIndexOfCell(UINT gridId, UINT row, UINT col);
    void NotifySelection(int index);
    void SelectResultRow(int row);
    CMMNode* FindResultNode(const CResult& result) const;
    // The result and part-number grids of the outputs.
    void CreateOutputGrids();
    CWnd* ResultGridWnd() const;
    CWnd* ReferenceGridWnd() const;
    void RefillResultsIfStale();
    void RedrawResults();
    void RefillResults();
    int ResultGridCurrentRow() const;
    void SetResultGridCurrentCell(UINT row, UINT col);
    void ShowReferenceOfSelectedRow();
    void ActivateReferenceRow(int index);
    int RunRangeGuide(const CString& task, const CString& script);
    int RunDrawingDialog(CMMNode& node, CStringArray& labels, CStringArray& files, CWordArray& types);
    // Activation.
    void ActivateEntry(CMMNode& node, int index);
    void AfterChoice(CMMNode& node);
    void EndOrSendChoice();
    int ChooseModel(CMMNode& node, CResult* result, int index, int resultIndex);
    void ReadCatalogueData(CResult& result);
    void OpenSingleDataSheet(CMMNode& node);
    int OpenLinkedFile(CMMNode& node);
    static CString StdTableNameOf(const CString& file, const CString& label);
    void OpenFilm(const CString& file);
    void OpenGuideProgram(const CString& file, const CString& label);
    void LaunchLater(ProgramLaunch launch);
    // Result editing.
    void ModifyComposedResult(int row, const CString& code);
    void NoteLastChoice(const CString& modelCode, short modelNumber);
    CMMNode* FindNodeOfCode(const CString& code) const;

    // The four grids, children of the view, one shown at a time.
    CGrilleIcone m_gridIcons;
    CGrilleListe m_gridList;
    std::unique_ptr<ResultGrid> m_resultGrid;
    std::unique_ptr<ReferenceGrid> m_referenceGrid;
    DWORD m_dwMode = 1;
    int m_nStyle = kStyleList;
    int m_nIconIndex = -1;
    int m_nListIndex = -1;
    int m_nResultRow = -1;
    CWnd* m_pShownGrid = nullptr;
    CObArray* m_pNodes = nullptr;       // its producer's
    CMMNode* m_pCurrentNode = nullptr;  // into m_pNodes
    CMMNode* m_pResultNode = nullptr;   // owned
    CResult* m_pSelectedResult = nullptr;
    CMMBase* m_pCurrentBase = nullptr;
    CConfigur* m_pSettings = nullptr;
    CString m_strIniFile;
    std::unique_ptr<CGestResult> m_pBuilder;
    CProdEnv m_prodEnv;
    // The start a launcher prepared; run on command 1025.
    ProgramLaunch m_pendingLaunch;
    CStringArray m_arrComposed;
    CStdQueryDialog* m_pStdTable = nullptr;  // owned
    BOOL m_bStdTableInUse = FALSE;
    BOOL m_bFirstFill = FALSE;
    // The symbol index that gives the nodes of a configure call's model text.
    CDataSymbol m_symbolData;
};

} // namespace cnavi
