// Screen and printer fonts over the active configuration's defaults, the shared default
// font, and the program's clipboard formats.
#include <memory>

#include "framework/utilities.h"
#include "network/configuration.h"
#include "configuration_shared.h"

namespace {

std::unique_ptr<CFont>& sharedFont() {
    static std::unique_ptr<CFont> font;
    return font;
}

// The registered format numbers, empty until first asked for.
std::unique_ptr<WORD[]>& formatTable() {
    static std::unique_ptr<WORD[]> table;
    return table;
}

constexpr LPCTSTR kFormatNames[] = {"#Données Basic Dezorodo", "#Données Sketch Dezorodo", "#Données implantables"};

}  // namespace

BYTE CConfiguration::GetCharSet() { return s_pActive ? BYTE(s_pActive->m_nCharSet) : 0; }

BOOL CConfiguration::GetLogFont(LPCTSTR name, LOGFONT* pLogFont, BOOL bScreen) {
    if (!name || !pLogFont) return FALSE;
    int height = -1;
    LPCTSTR face = nullptr;
    if (s_pActive) {
        height = int(s_pActive->m_nHauteurPolice);
        const CString& configured = bScreen ? s_pActive->m_strPoliceEcran : s_pActive->m_strPoliceImprimante;
        if (!configured.IsEmpty()) face = configured;
    }
    CString section = CString(bScreen ? "ScreenFont_" : "PrintFont_") + name;
    BOOL result = LoadFontSettings(section, pLogFont, height, face, bScreen);
    if (result) pLogFont->lfCharSet = GetCharSet();
    return result;
}

CFont* CConfiguration::GetDefaultFont() {
    std::unique_ptr<CFont>& font = sharedFont();
    if (font) return font.get();
    LOGFONT logFont = {};
    if (!GetLogFont("Default", &logFont, TRUE)) return nullptr;
    auto created = std::make_unique<CFont>();
    if (!created->CreateFontIndirect(&logFont)) return nullptr;
    font = std::move(created);
    return font.get();
}

UINT CConfiguration::GetClipboardFormat(SHORT index) {
    if (index < 0 || index > 2) return 0;
    std::unique_ptr<WORD[]>& table = formatTable();
    if (!table) {
        table = std::make_unique<WORD[]>(3);
        for (int i = 0; i < 3; ++i) table[i] = WORD(RegisterClipboardFormat(kFormatNames[i]));
    }
    return table[index];
}

void configuration::ReleaseFontsAndFormats() {
    sharedFont().reset();
    formatTable().reset();
}
