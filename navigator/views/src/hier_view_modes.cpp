// The hierarchy view's mode combo: its items from [ACCESS] or the fixed order, and the
// search item's text.
#include "cnavi/hier_view.h"

#include "cnavi/configur.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"

namespace cnavi {

namespace {

constexpr DWORD kSeparator = 10;
constexpr UINT kSearchItemText = 1084;
constexpr UINT kNoSearchText = 1093;

} // namespace

void CHierView::InitModes()
{
    CConfigur* settings = Settings();
    if (settings == nullptr) return;
    const DWORD allowedFlags = settings->GetModeInterface();
    const auto allowed = [allowedFlags](DWORD mode) { return mode == kSeparator || (allowedFlags & mode) != 0; };
    CDWordArray keys;
    const CString& ini = settings->GetIniFile();
    // A declared list replaces the default one, whatever it holds.
    if (::GetPrivateProfileInt("ACCESS", "NBITEM", 0, ini) > 0) {
        const int count = IniDeclaredCount(ini, "ACCESS", "NBITEM", {"ITEM"});
        for (int i = 1; i <= count; ++i) {
            CString key;
            key.Format("ITEM%d", i);
            char text[256] = {};
            ::GetPrivateProfileString("ACCESS", key, "", text, sizeof text, ini);
            if (text[0] == 0) continue;
            const DWORD mode = DWORD(GetModeFromKeyword(text));
            if (allowed(mode)) keys.Add(mode);
        }
    } else {
        const auto group = [&](std::initializer_list<DWORD> modes, bool separatorAfter) {
            for (DWORD mode : modes)
                if (allowed(mode)) keys.Add(mode);
            if (separatorAfter && keys.GetSize() > 0) keys.Add(kSeparator);
        };
        group({1, 2, 4, 8}, true);
        group({128, 32}, true);
        group({256}, true);
        group({1024}, false);
    }
    if (m_comboModes.GetSafeHwnd() == nullptr)
        m_comboModes.Create(CRect(3, 3, 103, 3 + kModeComboDropHeight), this, kModeComboId);
    m_comboModes.SetItems(keys);
    SetSearchItem(FALSE, nullptr);
}

void CHierView::SetSearchItem(BOOL found, LPCSTR text)
{
    CString item;
    item.Format(LoadNavigatorString(kSearchItemText), found ? text : LPCSTR(LoadNavigatorString(kNoSearchText)));
    m_comboModes.EnableItem(128, found);
    m_comboModes.SetItemText(128, item);
}

} // namespace cnavi
