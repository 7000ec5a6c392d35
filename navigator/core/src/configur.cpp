// The session's settings: construction and end, the caller's options, the group map and
// its place in a saved list file.
#include "cnavi/configur.h"

#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"
#include "cnavi/request_list.h"
#include "cnavi/mm_base.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "navres_ids.h"
#include "mfc/owned_object.h"

#include <afxwin.h>

IMPLEMENT_SERIAL(CConfigur, CObject, 0)

namespace {

constexpr char kDefaultIniFile[] = "CNAVI.INI";
constexpr WORD kGroupMapFromVersion = 2;
constexpr WORD kDeleteResultFileMode = 2;

// The platform's temporary folder followed by the default result file's name.
CString defaultResultFile()
{
    char folder[MAX_PATH] = {};
    ::GetTempPath(sizeof folder, folder);
    return CString(folder) + "CNAVI00.TMP";
}

bool fileExists(LPCSTR path)
{
    CFile probe;
    if (!probe.Open(path, CFile::modeRead)) return false;
    probe.Close();
    return true;
}

} // namespace

CConfigur::CConfigur()
    : m_pRequestList(new CRequestList), m_pListResult(new CListResult), m_strResFile(defaultResultFile()), m_strIniFile(kDefaultIniFile)
{
}

CConfigur::~CConfigur()
{
    // Only a size read or set is written back: a session that never showed a grid leaves
    // the file as it found it.
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    if (m_nGridIconSize != -1 && fileExists(CString(windows) + "\\cnavi.ini"))
        cnavi::IniWriteInt(m_strIniFile, m_nGridIconSize, "GRID_ICON", "SIZE");
    deleteBases();
    delete m_pListResult;
    delete m_pRequestList;
    deleteGroupObjects();
    delete[] m_pStdSelection;
    if (!m_bResFileSet && m_wNavigationMode == kDeleteResultFileMode) ::DeleteFile(m_strResFile);
}

void CConfigur::SetIniFile(LPCSTR name)
{
    m_strIniFile = name != nullptr ? name : "";
    m_strTask.Empty();
    m_strPathBmp.Empty();
    m_arrBrandCodes.RemoveAll();
}

BOOL CConfigur::SetContextText(LPCSTR text)
{
    SetContext(text);
    return !m_strContext.IsEmpty();
}

void CConfigur::SetResFile(LPCSTR path)
{
    m_strResFile = path != nullptr ? path : "";
    m_bResFileSet = 1;
}

void CConfigur::SetHierarchyFile(LPCSTR path, LPCSTR code, LPCSTR label)
{
    m_strHierarchyFile = path != nullptr ? path : "";
    m_strHierarchyCode = code != nullptr ? code : "";
    if (label != nullptr) {
        m_strHierarchyLabel = label;
        return;
    }
    char text[256] = {};
    if (HINSTANCE resources = cnavi::NavigatorResources())
        ::LoadString(resources, IDS_NAV_DEFAULT_HIERARCHY, text, sizeof text);
    m_strHierarchyLabel = text;
}

void CConfigur::GetHierarchyFile(CString& path, CString& code, CString& label) const
{
    path = m_strHierarchyFile;
    code = m_strHierarchyCode;
    label = m_strHierarchyLabel;
}

int CConfigur::SetQtyVisMode(DWORD code)
{
    if (code < VIS_QTY_NAMEFONC || code > VIS_LAST) return -1;
    m_dwQtyVis = code;
    return 1;
}

BOOL CConfigur::IsQtyVisible() const
{
    return m_dwQtyVis == VIS_QTY_NAMEFONC || m_dwQtyVis == VIS_QTY || m_dwQtyVis == VIS_NAMEFONC_QTY;
}

int CConfigur::SetCatInterfaceMode(DWORD code)
{
    if (code < CATX_STANDARD || code > CATX_STD_NEWLOG) return -1;
    m_dwCatInterface = code;
    return 1;
}

void CConfigur::SetStdAttr(ULONG_PTR records, DWORD count)
{
    m_dwUseStandard = 1;
    m_stdAttrRecords = records;
    m_dwStdAttrCount = count;
}

void CConfigur::GetStdAttr(ULONG_PTR& records, DWORD& count) const
{
    records = m_stdAttrRecords;
    count = m_dwStdAttrCount;
}

void CConfigur::SetStdSelection(BYTE* entries, DWORD count)
{
    if (entries != m_pStdSelection) delete[] m_pStdSelection;
    m_pStdSelection = entries;
    m_dwStdSelectionCount = entries != nullptr ? count : 0;
}

void CConfigur::ResetLists()
{
    for (CStringArray* list : {&m_arrMarketCodes, &m_arrMarketNames, &m_arrBrandCodes, &m_arrBrandNames,
                               &m_arrStdLabels, &m_arrStdValueLabels, &m_arrEanPrefixes})
        list->RemoveAll();
}

// ---- Group map ----

CObject* CConfigur::GetGroupData(WORD group) const
{
    CObject* data = nullptr;
    return m_mapGroups.Lookup(group, data) ? data : nullptr;
}

int CConfigur::AddGroupData(WORD group, CObject* data)
{
    if (GetGroupData(group) != nullptr) return 0;
    m_mapGroups.SetAt(group, data);
    return 1;
}

void CConfigur::RemoveGroupData(WORD group)
{
    delete DetachGroupData(group);
}

CObject* CConfigur::DetachGroupData(WORD group)
{
    CObject* data = GetGroupData(group);
    m_mapGroups.RemoveKey(group);
    return data;
}

void CConfigur::deleteGroupObjects()
{
    for (POSITION pos = m_mapGroups.GetStartPosition(); pos != NULL;) {
        WORD group;
        CObject* data;
        m_mapGroups.GetNextAssoc(pos, group, data);
        delete data;
    }
    m_mapGroups.RemoveAll();
}

void CConfigur::FreeGroupData()
{
    deleteGroupObjects();
    SetStdSelection(nullptr, 0);
}

void CConfigur::Serialize(CArchive& ar)
{
    if (ListFileVersion < kGroupMapFromVersion) return;
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_mapGroups.GetCount()));
        for (POSITION pos = m_mapGroups.GetStartPosition(); pos != NULL;) {
            WORD group;
            CObject* data;
            m_mapGroups.GetNextAssoc(pos, group, data);
            ar << group;
            ar.WriteObject(data);
        }
        return;
    }
    FreeGroupData();
    // Each group object is owned by the map: one named twice in the file is refused, and a
    // group number read twice keeps its first object (the second is deleted).
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        WORD group;
        ar >> group;
        CObject* data = mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CObject));
        if (!AddGroupData(group, data)) delete data;
    }
}
