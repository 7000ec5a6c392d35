// The localisation configuration and the program-wide services kept with it: settings by
// numeric identifier in the profile's [Settings], the background-plan format, the screen
// and printer fonts with the active configuration's defaults, and the clipboard formats.
#pragma once

#include <afxwin.h>

class CConfiguration : public CObject {
    DECLARE_DYNAMIC(CConfiguration)

public:
    CConfiguration() = default;
    ~CConfiguration() override = default;

    // Settings by identifier.
    static void GetCleSetting(WORD id, LPCTSTR* pStringKey, LPCTSTR* pIntKey);
    static BOOL ReadSetting(WORD id, LONG* pValue);
    static LONG GetSettingInt(WORD id, LONG nDefault);
    static BOOL GetSettingBool(WORD id, BOOL bDefault);
    static BOOL ReadSettingString(WORD id, CString& rText);
    static BOOL WriteSettingInt(WORD id, LONG value);
    static BOOL WriteSettingString(WORD id, LPCTSTR text);

    // The background plan's identity, sheet format and orientation (section null: "FondPlan").
    static BOOL GetFormatFondPlan(LPCTSTR section, LONG* pId, SHORT* pFormat, LONG* pOrientation);
    static BOOL SetFormatFondPlan(LPCTSTR section, LONG id, SHORT format, LONG orientation);

    // Fonts: "ScreenFont_<name>" or "PrintFont_<name>" of the profile over the active
    // configuration's defaults; the character set is always the configuration's.
    static BOOL GetLogFont(LPCTSTR name, LOGFONT* pLogFont, BOOL bScreen);
    static CFont* GetDefaultFont();
    // 0 basic data objects, 1 drawing data, 2 placeable objects; 0 for any other index.
    static UINT GetClipboardFormat(SHORT index);

    // The active configuration's character set, 0 when none is active.
    static LONG GetCharSet();
    static CConfiguration* GetConfigActive() { return s_pActive; }
    // Releases what the class keeps for the program (the shared font, the format table).
    static void ExitConfigs();

    // The font defaults a configuration file gives.
    CString m_strPoliceEcran;
    CString m_strPoliceImprimante;
    LONG m_nHauteurPolice = 0;
    LONG m_nCharSet = 0;

protected:
    static CConfiguration* s_pActive;
};
