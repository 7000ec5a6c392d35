// The settings of one navigator session: the name of its settings file (a private profile
// in the Windows folder, "CNAVI.INI" unless the caller names another), the values read
// from it on demand and cached, the options the caller sets through the exports, the
// multi-brand bases of the configured markets, the user reference table and the assistant
// data of each result group. The session embeds one; every window of the session reads it.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include "cnavi/ref_utl.h"

class CListResult;
class CMMBase;
class CRequestList;
class CWnd;

// Quantity-visibility codes (the first six have names in the catalogue interface).
enum : DWORD {
    VIS_QTY_NAMEFONC = 1370,
    VIS_QTY = 1371,
    VIS_NAMEFONC_QTY = 1372,
    VIS_NAMEFONC = 1373,
    VIS_QTY_FIXED = 1374,
    VIS_NAMEFONC_FIXED = 1375,
    VIS_LAST = 1376,
};
// Catalogue interface modes.
enum : DWORD { CATX_STANDARD = 1280, CATX_DISCOVER = 1281, CATX_NEWLOG = 1282, CATX_STD_NEWLOG = 1283 };

namespace cnavi {
// The elements of a comma-separated list of the settings, each cut at "," or a line end and
// trimmed of blanks; empty elements are skipped.
void SplitSettingsList(const CString& text, CStringArray& elements);
} // namespace cnavi

class CConfigur : public CObject {
    DECLARE_SERIAL(CConfigur)
public:
    CConfigur();
    // Writes GRID_ICON/SIZE back when it was read or set, deletes what the settings own and,
    // for a result file the caller never named in navigation mode 2, the result file.
    ~CConfigur() override;
    CConfigur(const CConfigur&) = delete;
    CConfigur& operator=(const CConfigur&) = delete;

    // ---- Settings file ----
    void GetIniFile(CString& name) const { name = m_strIniFile; }
    const CString& GetIniFile() const { return m_strIniFile; }
    // Replaces the name; forgets the cached task name, bitmap folder and brand codes (the
    // cached integers keep their values).
    void SetIniFile(LPCSTR name);

    // ---- Cached texts of the file ----
    const CString& GetTask();
    void GetTask(CString& task) { task = GetTask(); }
    const CString& GetPathBmp();
    const CString& GetPathDxf();
    const CString& GetPathWmf();
    const CString& GetPathPdf();
    // The bitmap folder followed by PARAM/LOGO.
    CString GetLogoPath();

    // ---- Cached integers of section PARAM (read once, kept across SetIniFile) ----
    int IsAdmin() { return cachedParam(m_nAdmin, "ADMIN"); }
    int IsVisuEan() { return cachedParam(m_nVisuEan, "VISUEAN"); }
    int IsInternational() { return cachedParam(m_nInternational, "INTERNATIONAL"); }
    int IsQuotation() { return cachedParam(m_nQuotation, "QUOTATION"); }
    int IsRefUtl() { return cachedParam(m_nRefUtl, "REFUTL"); }
    int IsVisuDelai() { return cachedParam(m_nVisuDelai, "VISUDELAI"); }
    // Read at every call.
    int IsVisuPriceSearch() const;
    int IsVisuDelaySearch() const;

    // ---- Grid icons: GRID_ICON/SIZE, its low byte ----
    BYTE GetGridIconSize();
    void SetGridIconSize(BYTE size) { m_nGridIconSize = size; }

    // ---- Multi-brand bases of the markets ----
    // Opens a base for every code of BASES/CODES; -1 at the first that does not open (the
    // bases opened so far stay), else 1.
    int LoadBases();
    int OpenMarketBases() { return LoadBases(); }
    // Opens the bases of the listed market codes equal to `code` (upper-cased), unfiltered.
    int LoadBase(LPCSTR code);
    // Closes and deletes every base; empties the bases and the market codes. 1, or 0 when
    // a base did not close (it is deleted all the same).
    int CloseBases();
    CObArray* GetBases() { return &m_arrBases; }
    int GetBaseCount() const { return int(m_arrBases.GetSize()); }
    BOOL HasOpenBases() const { return m_arrBases.GetSize() > 0; }
    CStringArray& GetBaseCodes() { return m_arrMarketCodes; }
    // BASES/<code> for each market code, built once.
    CStringArray& GetBaseNames();
    // The handle of the base of the first market code equal to `code` (exact case); 0 when none.
    int32_t GetBaseHandle(LPCSTR code) const;

    // ---- Brands, built once ----
    CStringArray& GetBrandCodes();
    CStringArray& GetBrandNames();
    // The EAN company prefix of the brand at `index`; empty out of range.
    CString GetDebEan(int index);
    void GetDebEan(CString& prefix, int index) { prefix = GetDebEan(index); }
    CStringArray& GetEanPrefixes();
    CStringArray& GetDebEanList() { return GetEanPrefixes(); }

    // ---- The session's current result list and its request list, owned ----
    CListResult* GetListResult() const { return m_pListResult; }
    CRequestList* GetResultHelper() const { return m_pRequestList; }

    // ---- Standard attributes of the context dialog ----
    CStringArray& GetStdLabels() { return m_arrStdLabels; }
    CStringArray& GetStdValueLabels() { return m_arrStdValueLabels; }
    // Empties the seven lists (market codes and names, brand codes and names, the two
    // standard-attribute lists, the EAN prefixes).
    void ResetLists();

    // ---- User references ----
    CRefUtl& GetRefUtl() { return m_refUtl; }
    CRefUtl& GetUserRefList() { return m_refUtl; }
    void SetRefUtlLoaded(int loaded) { m_nRefUtlLoaded = loaded; }
    int IsRefUtlLoaded() const { return m_nRefUtlLoaded; }

    // ---- Group map: the assistant data of each result group, owned ----
    CObject* GetGroupData(WORD group) const;
    // 0 and nothing stored when the group has an object already; else 1.
    int AddGroupData(WORD group, CObject* data);
    // Deletes the group's object.
    void RemoveGroupData(WORD group);
    // Removes the group's entry without deleting its object, which the caller then owns.
    CObject* DetachGroupData(WORD group);
    // Deletes every group object and the standard-attribute selection.
    void FreeGroupData();
    // The group map in a list file of version 2 and later (nothing before).
    void Serialize(CArchive& ar) override;

    // ---- Caller options ----
    void SetContext(LPCSTR text) { m_strContext = text != nullptr ? text : ""; }
    const CString& GetContext() const { return m_strContext; }
    // Stores the text CNAVIM_GetContext returns; whether it is not empty.
    BOOL SetContextText(LPCSTR text);
    void SetContextSet(BOOL set) { m_bContextSet = set ? 1 : 0; }
    BOOL IsContextSet() const { return m_bContextSet != 0; }
    // The context the user chose, as the context panel shows it: the items' labels and the
    // chosen values' labels, parallel; filled by the navigator window after its context dialog.
    CStringArray& GetContextLabels() { return m_arrContextLabels; }
    CStringArray& GetContextValues() { return m_arrContextValues; }
    // Marks the result file as named by the caller.
    void SetResFile(LPCSTR path);
    const CString& GetResFile() const { return m_strResFile; }
    BOOL IsResFileSet() const { return m_bResFileSet != 0; }
    // A null label takes string 32766 of the satellite library.
    void SetHierarchyFile(LPCSTR path, LPCSTR code, LPCSTR label);
    void GetHierarchyFile(CString& path, CString& code, CString& label) const;
    void SetConfigureMode(DWORD mode) { m_dwConfigureMode = mode; }
    DWORD IsConfigureMode() const { return m_dwConfigureMode; }
    void SetModeInterface(DWORD flags) { m_dwModeInterface = flags; }
    DWORD GetModeInterface() const { return m_dwModeInterface; }
    // 1, or -1 for a code outside 1370..1376 (nothing changed).
    int SetQtyVisMode(DWORD code);
    DWORD GetQtyVisMode() const { return m_dwQtyVis; }
    void SetViewQty(BOOL visible) { m_dwQtyVis = visible ? VIS_QTY : VIS_QTY_FIXED; }
    BOOL IsQtyVisible() const;
    // 1, or -1 for a code outside 1280..1283.
    int SetCatInterfaceMode(DWORD code);
    DWORD GetCatInterfaceMode() const { return m_dwCatInterface; }
    DWORD GetCatxModeInterface() const { return m_dwCatInterface; }
    void SetUseFctLabel(DWORD use) { m_dwUseFctLabel = use; }
    DWORD GetUseFctLabel() const { return m_dwUseFctLabel; }
    void SetUseValidation(DWORD use) { m_dwUseValidation = use; }
    DWORD GetUseValidation() const { return m_dwUseValidation; }
    void SetUseStandard(DWORD use) { m_dwUseStandard = use; }
    DWORD GetUseStandard() const { return m_dwUseStandard; }
    // The caller's standard attributes: the address of its records (kept, never copied)
    // and their count.
    void SetStdAttr(ULONG_PTR records, DWORD count);
    void GetStdAttr(ULONG_PTR& records, DWORD& count) const;
    // The standard-attribute selection of the main window's dialog (68-byte entries), owned.
    void SetStdSelection(BYTE* entries, DWORD count);
    const BYTE* GetStdSelection() const { return m_pStdSelection; }
    DWORD GetStdSelectionCount() const { return m_dwStdSelectionCount; }
    void SetNoteName(LPCSTR text) { m_strNote = text != nullptr ? text : ""; }
    const CString& GetNoteName() const { return m_strNote; }

    // ---- The three texts of a configure call ----
    void SetMarketFilter(LPCSTR code) { m_strMarketFilter = code != nullptr ? code : ""; }
    const CString& GetMarketFilter() const { return m_strMarketFilter; }
    void SetDialogText(LPCSTR text) { m_strDialogText = text != nullptr ? text : ""; }
    const CString& GetDialogText() const { return m_strDialogText; }
    void SetModelText(LPCSTR text) { m_strModelText = text != nullptr ? text : ""; }
    const CString& GetModelText() const { return m_strModelText; }

    // ---- Session words ----
    // The launch flags (navigation-mode word): bits 0 and 1 tell how the consultation list
    // persists, bit 2 a modeless window.
    void SetFlags(WORD flags) { m_wNavigationMode = flags; }
    WORD GetFlags() const { return m_wNavigationMode; }
    void SetSessionNumber(WORD number) { m_wSession = number; }
    WORD GetSessionNumber() const { return m_wSession; }
    // The state word the navigator window ends with (1 at construction).
    void SetEndCode(WORD code) { m_wEndCode = code; }
    WORD GetEndCode() const { return m_wEndCode; }
    void SetOwnerWindow(CWnd* window) { m_pOwnerWindow = window; }
    CWnd* GetOwnerWindow() const { return m_pOwnerWindow; }
    // The last result file written (returned by GetInterfaceFile).
    void SetLastResFile(LPCSTR path) { m_strLastResFile = path != nullptr ? path : ""; }
    const CString& GetLastResFile() const { return m_strLastResFile; }
    // The list file the navigator window's save writes (PARAM/RESULT at start, then the
    // file last opened or saved as).
    void SetListFile(LPCSTR path) { m_strListFile = path != nullptr ? path : ""; }
    const CString& GetListFile() const { return m_strListFile; }

private:
    int cachedParam(int& cache, LPCSTR key);
    const CString& cachedPath(CString& cache, LPCSTR key);
    // Opens one base and appends it; false when it did not open (it stays appended).
    // `keyNumber` names it in access keys: its market's position in BASES/CODES, from 1.
    bool openBase(const CString& folder, const CString& code, const CString& filter, BOOL visibleKind,
                  int keyNumber);
    // Hands each market listed in <section>/CODES its list file <section>/<code>.
    void loadMarks(LPCSTR section, int (CMMBase::*load)(LPCSTR, LPCSTR));
    void deleteBases();
    void deleteGroupObjects();

    CRequestList* m_pRequestList;
    CObArray m_arrBases;
    CListResult* m_pListResult;
    CStringArray m_arrMarketCodes;
    CStringArray m_arrMarketNames;
    CStringArray m_arrBrandCodes;
    CStringArray m_arrBrandNames;
    CStringArray m_arrStdLabels;
    CStringArray m_arrStdValueLabels;
    CStringArray m_arrEanPrefixes;
    CRefUtl m_refUtl;
    CMapWordToOb m_mapGroups{10};
    DWORD m_dwQtyVis = VIS_QTY;
    DWORD m_dwCatInterface = CATX_STANDARD;
    DWORD m_dwConfigureMode = 0;
    DWORD m_dwUseFctLabel = 0;
    DWORD m_dwUseValidation = 0;
    DWORD m_dwUseStandard = 0;
    DWORD m_bContextSet = 0;
    DWORD m_bResFileSet = 0;
    // -1: not read yet.
    int m_nVisuEan = -1;
    int m_nInternational = -1;
    int m_nQuotation = -1;
    int m_nRefUtl = -1;
    int m_nVisuDelai = -1;
    int m_nAdmin = -1;
    CString m_strContext;
    CStringArray m_arrContextLabels;
    CStringArray m_arrContextValues;
    CString m_strResFile;
    CString m_strHierarchyFile;
    CString m_strHierarchyCode;
    CString m_strHierarchyLabel;
    CString m_strIniFile;
    CString m_strTask;
    CString m_strPathBmp;
    CString m_strPathWmf;
    CString m_strPathDxf;
    CString m_strPathPdf;
    CString m_strNote;
    DWORD m_dwModeInterface = 0x8FFFFFFF;
    WORD m_wNavigationMode = 1;
    // -1: never read nor set.
    int m_nGridIconSize = -1;
    BYTE* m_pStdSelection = nullptr;
    DWORD m_dwStdSelectionCount = 0;
    ULONG_PTR m_stdAttrRecords = 0;
    DWORD m_dwStdAttrCount = 0;
    // Beyond the stored fields: what the exports and the windows keep in the settings.
    CString m_strMarketFilter;
    CString m_strDialogText;
    CString m_strModelText;
    CString m_strLastResFile;
    CString m_strListFile;
    WORD m_wSession = 0;
    WORD m_wEndCode = 1;
    int m_nRefUtlLoaded = 0;
    CWnd* m_pOwnerWindow = nullptr;
};
