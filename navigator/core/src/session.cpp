// A navigator session: construction, the options the caller sets, the context text, the
// window position and hierarchy file, the bases and the window.
#include "cnavi/session.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/nav_utils.h"

#include <cstring>

namespace {

constexpr WORD kHighestLaunchFlags = 16;
constexpr int kContextLength = 254;

// Whether the file of that name opens for reading in the Windows folder.
bool opensInWindowsFolder(const CString& name)
{
    char folder[MAX_PATH] = {};
    ::GetWindowsDirectory(folder, sizeof folder);
    CFile probe;
    if (!probe.Open(CString(folder) + "\\" + name, CFile::modeRead)) return false;
    probe.Close();
    return true;
}

bool opensForReading(LPCSTR path)
{
    CFile probe;
    if (path == nullptr || !probe.Open(path, CFile::modeRead)) return false;
    probe.Close();
    return true;
}

// Copies at most `limit` characters and the terminator (nothing for a null buffer).
void copyOut(LPSTR buffer, const CString& text, int limit)
{
    if (buffer == nullptr) return;
    const int length = std::min(text.GetLength(), limit);
    std::memcpy(buffer, LPCSTR(text), size_t(length));
    buffer[length] = '\0';
}

} // namespace

CSession::CSession(WORD number)
{
    m_config.SetSessionNumber(number);
}

CSession::~CSession()
{
    DestroyCatalogueDialog();
}

void CSession::DestroyCatalogueDialog()
{
    if (m_pCatalogue == nullptr) return;
    if (CCnaviApp* app = cnaviApp()) app->RemoveSessionWindow(m_config.GetSessionNumber());
    delete m_pCatalogue;
    m_pCatalogue = nullptr;
}

int CSession::SetTask(LPCSTR name)
{
    CString file = name != nullptr ? name : "";
    file.MakeUpper();
    if (file.Find(".INI") < 0) file += ".INI";
    if (!opensInWindowsFolder(file)) return -1;
    m_config.SetIniFile(file);
    ReloadResources();
    return 1;
}

int CSession::SetMode(WORD flags)
{
    if (flags > kHighestLaunchFlags) return -1;
    m_config.SetFlags(flags);
    return 1;
}

int CSession::SetView(DWORD flags)
{
    m_config.SetModeInterface(flags);
    return 1;
}

int CSession::SetViewQty(DWORD flag)
{
    m_config.SetViewQty(flag != 0);
    return 1;
}

int CSession::SetQtyVis(DWORD mode) { return m_config.SetQtyVisMode(mode); }

int CSession::SetModeInterface(DWORD code) { return m_config.SetCatInterfaceMode(code); }

namespace {
// The 0-or-1 options.
template <class Store>
int setSwitch(DWORD value, Store store)
{
    if (value > 1) return -1;
    store(value);
    return 1;
}
} // namespace

int CSession::SetUseFctLabel(DWORD use)
{
    return setSwitch(use, [&](DWORD v) { m_config.SetUseFctLabel(v); });
}

int CSession::SetUseStandard(DWORD use)
{
    return setSwitch(use, [&](DWORD v) { m_config.SetUseStandard(v); });
}

int CSession::SetUseValidation(DWORD use)
{
    return setSwitch(use, [&](DWORD v) { m_config.SetUseValidation(v); });
}

int CSession::SetStdAttr(ULONG_PTR records, DWORD count)
{
    m_config.SetStdAttr(records, count);
    return 1;
}

int CSession::SetWindowPosition(int x, int y, int cx, int cy)
{
    const CString& file = m_config.GetIniFile();
    cnavi::IniWriteInt(file, x, "POSCST", "X");
    cnavi::IniWriteInt(file, y, "POSCST", "Y");
    cnavi::IniWriteInt(file, cx, "POSCST", "CX");
    cnavi::IniWriteInt(file, cy, "POSCST", "CY");
    cnavi::IniWriteInt(file, 0, "PARAM", "MAXIMIZE");
    return 1;
}

int CSession::SetHierachyFile(LPCSTR path, LPCSTR market, LPCSTR label)
{
    if (path == nullptr && market == nullptr) {
        m_config.SetHierarchyFile("", "", nullptr);
        return 2;
    }
    if (!opensForReading(path)) return -1;
    OpenBasesIfNeeded();
    const CStringArray& codes = m_config.GetBaseCodes();
    if (codes.GetSize() == 0) return -3;
    CString wanted = market != nullptr ? market : "";
    wanted.MakeUpper();
    bool known = false;
    for (int i = 0; i < codes.GetSize() && !known; ++i) known = codes[i] == wanted;
    if (!known) return -2;
    m_config.SetHierarchyFile(path, market, label);
    return 1;
}

int CSession::SetContext(LPCSTR text, DWORD flag)
{
    if (text == nullptr || *text == '\0') return -1;
    m_config.SetContext(CString(text) + (flag != 0 ? ",1" : ",0"));
    m_config.SetContextSet(TRUE);
    return 1;
}

int CSession::SetLastContext()
{
    const CString text = m_config.GetContext().Left(kContextLength);
    m_config.SetContext(text);
    m_config.SetContextSet(TRUE);
    return text.IsEmpty() ? 0 : 1;
}

int CSession::GetContext(LPSTR buffer)
{
    const CString& text = m_config.GetContext();
    copyOut(buffer, text, kContextLength);
    return text.IsEmpty() ? 0 : 1;
}

int CSession::GetInterfaceFile(LPSTR buffer)
{
    if (buffer == nullptr) return -1;
    copyOut(buffer, m_config.GetLastResFile(), 255);
    return 1;
}

int CSession::SetResFile(LPCSTR path)
{
    if (path == nullptr) {
        ::DeleteFile(m_config.GetResFile());
        return 0;
    }
    CFile created;
    if (!created.Open(path, CFile::modeCreate | CFile::modeWrite)) return -1;
    created.Close();
    const CString previous = m_config.GetResFile();
    if (previous != path) ::DeleteFile(previous);
    m_config.SetResFile(path);
    return 0;
}

int CSession::EraseCurrentConsultationList()
{
    CString file;
    cnavi::IniGetString(m_config.GetIniFile(), file, "PARAM", "RESULT", "");
    if (file.IsEmpty()) return -1;
    return ::DeleteFile(file) ? 1 : -1;
}

int CSession::CloseBDMM()
{
    if (!m_config.HasOpenBases()) return -1;
    return m_config.CloseBases();
}

int CSession::IsCatalogueActive() const
{
    return m_pCatalogue != nullptr && ::IsWindow(m_pCatalogue->GetHandle()) ? 1 : 0;
}

int CSession::ActivateCatalogue()
{
    if (m_pCatalogue == nullptr) return -1;
    return ::SetWindowPos(m_pCatalogue->GetHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CSession::OpenBasesIfNeeded()
{
    if (!m_config.HasOpenBases()) m_config.LoadBases();
}

void CSession::ReloadResources()
{
    reloadResourcesFrom(m_config.GetIniFile());
}

void CSession::reloadResourcesFrom(const CString& settingsFile)
{
    CString setting;
    cnavi::IniGetString(settingsFile, setting, "PARAM", "RESOURCE", "QCRCFR");
    if (CCnaviApp* app = cnaviApp()) app->LoadResourceLibrary(CCnaviApp::SatelliteLibraryName(setting));
}
