// The consultation routine: which settings file applies, whether the navigator window is
// modal, which interface variant and modes are active; then the window runs over the
// session's settings and leaves the chosen products in its result list. Also the entry
// modes that open the motor-starter assistant and a node's information dialog.
#include "cnavi/session.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/mode_interface.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/nav_utils.h"

namespace {

constexpr WORD kKeepListFlag = 0x1;    // launch-flag bit 0
constexpr WORD kAlternateFlag = 0x2;   // launch-flag bit 1
constexpr WORD kModelessFlag = 0x4;    // launch-flag bit 2
constexpr DWORD kModeConsultation = 0;
constexpr DWORD kModeConfiguration = 1;
constexpr char kNoModalSwitch[] = "/NOMODAL";
constexpr char kListSwitch[] = "/C";

// Removes the first occurrence of `word`; whether there was one.
bool takeSwitch(CString& text, LPCSTR word)
{
    const int at = text.Find(word);
    if (at < 0) return false;
    text = text.Left(at) + text.Mid(at + int(std::strlen(word)));
    return true;
}

CString withoutBlanks(const CString& text)
{
    CString rest;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != ' ') rest += text[i];
    return rest;
}

// PARAM/CATX_INTERFACE's keyword as a catalogue interface mode; any other word is STANDARD.
DWORD catalogueInterfaceOf(const CString& keyword)
{
    struct Keyword {
        const char* word;
        DWORD mode;
    };
    static const Keyword keywords[] = {
        {"STANDARD", CATX_STANDARD}, {"DISCOVER", CATX_DISCOVER}, {"NEWLOG", CATX_NEWLOG},
        {"STD_NEWLOG", CATX_STD_NEWLOG}};
    for (const Keyword& k : keywords)
        if (keyword == k.word) return k.mode;
    return CATX_STANDARD;
}

} // namespace

int CSession::RunConsultation(LPCSTR parameter, DWORD mode, LPCSTR market, LPCSTR dialogText, LPCSTR settingsText)
{
    // 1 to 3: the caller's window, the launch flags, the modes as they stand.
    bool keepList = (m_config.GetFlags() & kKeepListFlag) != 0;
    CWnd* parent = CWnd::FromHandle(::GetActiveWindow());
    if (m_config.GetFlags() & kModelessFlag) m_config.ResetLists();
    CModeInterface modes(m_config.GetModeInterface());
    bool modal = true;
    CString file;

    // 4 and 5: the parameter string names the settings file and carries the switches.
    CString text = parameter != nullptr ? parameter : "";
    text.MakeUpper();
    if (!text.IsEmpty()) {
        if (takeSwitch(text, kNoModalSwitch)) modal = false;
        if (takeSwitch(text, kListSwitch)) keepList = false;
        const CString rest = withoutBlanks(text);
        // ".INI" only when the name lacks it: "cat.ini" names CAT.INI, not CAT.INI.INI.
        if (!rest.IsEmpty()) file = rest.Find(".INI") < 0 ? rest + ".INI" : rest;
        WORD flags = WORD(m_config.GetFlags() & ~(kKeepListFlag | kAlternateFlag));
        flags |= keepList ? kKeepListFlag : kAlternateFlag;
        m_config.SetFlags(flags);
    }

    // 6 and 7: the settings file of this consultation, and its satellite library.
    const CString current = m_config.GetIniFile();
    if (!file.IsEmpty() && file != current) m_config.SetIniFile(file);
    else if (current.IsEmpty()) file = "CNAVI.INI";
    else file = current;
    reloadResourcesFrom(file);

    // 8 and 9: modality; a plain consultation without modality gets no owner.
    if (modal) modal = cnavi::IniGetInt(file, "PARAM", "MODAL", 1) != 0;
    if (!modal && mode == kModeConsultation) parent = nullptr;

    // 10 and 11: a new window, entered in the library's window table.
    DestroyCatalogueDialog();
    m_pCatalogue = cnavi::CreateNavigatorWindow(m_config, parent);
    if (CCnaviApp* app = cnaviApp()) {
        app->SetSessionWindow(m_config.GetSessionNumber(), m_pCatalogue);
        app->MakeMainWindow(m_pCatalogue);
    }

    // 12 to 14: state word, configure mode, catalogue interface, interface modes.
    m_config.SetEndCode(1);
    m_config.SetConfigureMode(mode);
    if (m_config.GetCatInterfaceMode() == CATX_STANDARD) {
        CString keyword;
        cnavi::IniGetString(file, keyword, "PARAM", "CATX_INTERFACE", "STANDARD");
        keyword.MakeUpper();
        m_config.SetCatInterfaceMode(catalogueInterfaceOf(keyword));
    }
    if (mode == kModeConfiguration || !modes.HasResult()) modes.SetResult(FALSE);
    if (keepList)
        for (DWORD option : {0x800u, 0x1000u, 0x2000u}) modes.SetResultOption(option, FALSE);
    m_config.SetModeInterface(modes.GetFlags());

    // 15 and 16: the configure texts, an empty result list, the user references.
    m_config.SetModelText(settingsText);
    m_config.GetListResult()->RemoveAll();
    m_config.SetMarketFilter(market);
    m_config.SetDialogText(dialogText);
    if (m_config.IsRefUtl()) {
        CString references;
        cnavi::IniGetString(file, references, "PARAM", "FILEREFUTL", "");
        m_config.SetRefUtlLoaded(m_config.GetRefUtl().Load(references));
    }

    // 17: modeless windows stay with the session; a modal consultation's window goes.
    if (m_config.GetFlags() & kModelessFlag) return m_pCatalogue->CreateModeless();
    const int result = int(m_pCatalogue->RunModal());
    if (mode == kModeConsultation) DestroyCatalogueDialog();
    return result;
}

int CSession::AssistDPM()
{
    ReloadResources();
    OpenBasesIfNeeded();
    // A missing market or node answers -1: 0 means the assistant delivered results.
    const CStringArray& codes = m_config.GetBaseCodes();
    int market = -1;
    for (int i = 0; i < codes.GetSize() && market < 0; ++i) {
        CString code = codes[i];
        code.MakeUpper();
        if (code == "CI") market = i;
    }
    if (market < 0 || market >= m_config.GetBaseCount()) return -1;
    CMMBase* base = static_cast<CMMBase*>(m_config.GetBases()->GetAt(market));
    CMMNode node(base->GetHandle(), "CIGDCDMASSISTANT");
    if (!node.IsValid()) return -1;
    CString script;
    node.GetAssistantGuide(script);
    CString folder;
    cnavi::IniGetString(m_config.GetIniFile(), folder, "PATH", "GDC_SCRIPT", "");
    m_config.SetConfigureMode(1);
    CListResult& results = *m_config.GetListResult();
    results.RemoveAll();
    const int delivered = cnavi::RunDPMAssistant(CWnd::FromHandle(::GetActiveWindow()), m_config.GetTask(),
                                                 folder + script, results, base, m_config);
    return delivered ? 0 : 1;
}

int CSession::Info(DWORD, LPCSTR nodeCode, LPCSTR task)
{
    if (task != nullptr && SetTask(task) < 0) return -2;
    OpenBasesIfNeeded();
    CObArray& bases = *m_config.GetBases();
    for (int i = 0; i < bases.GetSize(); ++i) {
        CMMNode node(static_cast<CMMBase*>(bases[i])->GetHandle(), nodeCode);
        if (!node.IsValid()) continue;
        ReloadResources();
        cnavi::ShowNodeInformation(m_config.GetIniFile(), node);
        return 1;
    }
    return -1;
}
