// Settings addressed by a numeric identifier, kept in the profile's [Settings], and the
// background-plan format.
#include "network/configuration.h"

#include <cstdlib>

#include "network/catalogue_task.h"

IMPLEMENT_DYNAMIC(CConfiguration, CObject)

CConfiguration* CConfiguration::s_pActive = nullptr;

namespace {

constexpr LPCTSTR kSettings = "Settings";
constexpr WORD kCatalogueInterface = 0x0200;

struct SettingKey {
    WORD id;
    LPCTSTR stringKey;
    LPCTSTR intKey;
};

// Identifiers read with a default but never stored (the references grid's widths) have no
// key and so always give their default.
constexpr SettingKey kKeys[] = {
    {1, "LocalizationConfig", nullptr},
    {2, "LocalizationConfigImpression", nullptr},
    {3, nullptr, "AlwaysAskConfig"},
    {0x1000, nullptr, "DockOnRight"},
    {0x1001, nullptr, "SplitDock"},
    {0x1010, nullptr, "MagHeight"},
    {0x1011, nullptr, "MagWidth"},
    {0x1020, nullptr, "ShowMultipleRefs"},
    {0x1100, "DefaultDocType", nullptr},
    {0x1101, "UniqueDocType", nullptr},
    {0x4007, nullptr, "Enregistrement automatique"},
    {0x4008, nullptr, "Frequence d'enregistrement"},
    {0x4009, nullptr, "ModeTranslate"},
    {0x400A, nullptr, "NlsCodeLangue"},
    {0x7000, nullptr, "PowerUserProperties"},
    {0x7010, nullptr, "CatSymboleVisible"},
    {0x7011, nullptr, "CatModeTest"},
    {0x7012, nullptr, "CatModeTestAll"},
};

// The catalogue-interface flag lives in the catalogue task's own ini file.
BOOL readCatalogueInterface(LONG& value) {
    CString task = CTacheCatalogue::GetNomTache();
    if (task.IsEmpty()) return FALSE;
    char text[512] = {};
    GetPrivateProfileString("Param", "catx_interface", "", text, sizeof text, task + ".ini");
    if (!*text) return FALSE;
    value = CString(text).CompareNoCase("STD_NEWLOG") == 0 ? 1 : 0;
    return TRUE;
}

LPCTSTR sectionOr(LPCTSTR section) { return section ? section : "FondPlan"; }

}  // namespace

void CConfiguration::GetCleSetting(WORD id, LPCTSTR* pStringKey, LPCTSTR* pIntKey) {
    LPCTSTR stringKey = nullptr;
    LPCTSTR intKey = nullptr;
    for (const SettingKey& key : kKeys) {
        if (key.id != id) continue;
        stringKey = key.stringKey;
        intKey = key.intKey;
        break;
    }
    if (pStringKey) *pStringKey = stringKey;
    if (pIntKey) *pIntKey = intKey;
}

BOOL CConfiguration::ReadSetting(WORD id, LONG* pValue) {
    LONG value = 0;
    BOOL found = FALSE;
    CWinApp* app = AfxGetApp();
    if (id == kCatalogueInterface) {
        found = readCatalogueInterface(value);
    } else if (app) {
        LPCTSTR stringKey;
        LPCTSTR intKey;
        GetCleSetting(id, &stringKey, &intKey);
        if (stringKey) {
            // A string setting counts as found with the value 0, stored or not.
            found = TRUE;
        } else if (intKey) {
            int stored = int(app->GetProfileInt(kSettings, intKey, -1));
            found = stored != -1;
            if (found) value = stored;
        }
    }
    if (pValue) *pValue = value;
    return found;
}

LONG CConfiguration::GetSettingInt(WORD id, LONG nDefault) {
    LONG value;
    return ReadSetting(id, &value) ? value : nDefault;
}

BOOL CConfiguration::GetSettingBool(WORD id, BOOL bDefault) {
    LONG value;
    return ReadSetting(id, &value) ? value != 0 : bDefault;
}

BOOL CConfiguration::ReadSettingString(WORD id, CString& rText) {
    rText.Empty();
    LPCTSTR stringKey;
    GetCleSetting(id, &stringKey, nullptr);
    CWinApp* app = AfxGetApp();
    if (!stringKey || !app) return FALSE;
    rText = app->GetProfileString(kSettings, stringKey, "");
    return !rText.IsEmpty();
}

BOOL CConfiguration::WriteSettingInt(WORD id, LONG value) {
    LPCTSTR intKey;
    GetCleSetting(id, nullptr, &intKey);
    CWinApp* app = AfxGetApp();
    return intKey && app && app->WriteProfileInt(kSettings, intKey, int(value));
}

BOOL CConfiguration::WriteSettingString(WORD id, LPCTSTR text) {
    LPCTSTR stringKey;
    GetCleSetting(id, &stringKey, nullptr);
    CWinApp* app = AfxGetApp();
    return stringKey && app && app->WriteProfileString(kSettings, stringKey, text);
}

BOOL CConfiguration::GetFormatFondPlan(LPCTSTR section, LONG* pId, SHORT* pFormat, LONG* pOrientation) {
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    section = sectionOr(section);
    CString id = app->GetProfileString(section, "ID", "");
    if (id.IsEmpty()) return FALSE;
    if (pId) *pId = LONG(std::strtol(id, nullptr, 10));
    int format = int(app->GetProfileInt(section, "Format", -1));
    if (format < 0) return FALSE;
    if (pFormat) *pFormat = SHORT(format);
    int orientation = int(app->GetProfileInt(section, "Orientation", -1));
    if (orientation < 0) return FALSE;
    if (pOrientation) *pOrientation = orientation != 0 ? 1 : 0;
    return TRUE;
}

BOOL CConfiguration::SetFormatFondPlan(LPCTSTR section, LONG id, SHORT format, LONG orientation) {
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    section = sectionOr(section);
    CString idText;
    idText.Format("%ld", long(id));
    return app->WriteProfileString(section, "ID", idText) && app->WriteProfileInt(section, "Format", format) &&
           app->WriteProfileInt(section, "Orientation", orientation != 0 ? 1 : 0);
}
