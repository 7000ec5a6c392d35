// The localisation configurations (the files, texts and paths of one language or market,
// their registry and the display and print choices) and the program-wide services kept
// with them: settings by numeric identifier in the profile's [Settings], the
// background-plan format, the screen and printer fonts with the active configuration's
// defaults, and the clipboard formats.
#pragma once

#include <afxwin.h>

#include <cstdio>

#include "network/choice_accumulator.h"

class CChoixCatalogue;

class CConfiguration : public CObject {
    DECLARE_DYNAMIC(CConfiguration)

public:
    CConfiguration() = default;
    // Reads the configuration file (lines of KEY=VALUE); a file that cannot be opened
    // leaves every field empty.
    explicit CConfiguration(LPCTSTR fileName);
    ~CConfiguration() override = default;

    // Registry of configurations and the table of paths.
    static void InitConfigs(LPCTSTR ext);
    static int GetDirFiles(LPCTSTR folder, CStringArray& names, LPCTSTR pattern);
    static BOOL LoadConfig(LPCTSTR code);
    static BOOL LoadConfigImpression(LPCTSTR code);
    static int GetListeConfigs(CStringArray& codes, CStringArray& labels);
    static BOOL GetPath(SHORT id, CString& rPath);
    static CConfiguration* GetConfig(LPCTSTR code);
    static void GetCodeConfig(CString& rCode);
    static void GetCodeConfigImpression(CString& rCode);
    static void GetTache(CString& rTask);
    static void GetCodeLangue(CString& rLanguage);
    static void GetRepertoireProgramme(CString& rFolder);
    static CString GetCheminTache(LPCTSTR task);

    static CConfiguration* CreerConfigDefaut();
    // The stored display and print configurations loaded, else the user's choice (the
    // choice dialog until a choice loads); FALSE when cancelled without a default
    // configuration to fall back on.
    static BOOL ChoisirConfigs(CWnd* parent);
    // Stores the choice in the profile ([Settings]) and makes its codes the current ones.
    static BOOL SaveChoixConfigs(LPCTSTR code, LPCTSTR printCode, LONG alwaysAsk);
    // The model family of a catalogue choice from the file of path 8, loaded once; out is
    // left as it was while the file cannot be read.
    static void GetFamilleModele(const CChoixCatalogue* pObject, CString& rFamily);

    virtual BOOL LoadConfig();
    virtual BOOL LoadConfigImpression();
    // Reads the texts from the configuration's resource library, which must lie in the
    // program's folder; FALSE (nothing changed) when it cannot be loaded or lies elsewhere.
    virtual BOOL LoadRessources();
    virtual void AddInfo(LPCTSTR key, LPCTSTR value, LPCTSTR extra);

    // TRUE when the configuration is not the current display configuration.
    BOOL GetMessageChangement(CString& rMessage) const;
    void GetTextesDialogue(CString& rTitle, CString& rCheckBox, CString& rOk, CString& rCancel,
                           CString& rDisplayLabel, CString& rPrintLabel) const;
    void GetLibellesListe(CString& rFirst, CString& rSecond, WORD unused) const;
    void GetLibellesReferences(CString& rCaption, CString& rColumns, LONG& rValue) const;
    // The seven translated title-block labels of the background-attributes file; a missing
    // label ends the reading with FALSE, but a missing "_NOM" only leaves its output as it was.
    BOOL GetLibellesCartouche(CString& rNum, CString& rNom, CString& rChan, CString& rCli, CString& rSchem,
                              CString& rLib, CString& rFol) const;
    CLibellesImpression& GetListeLibelles() { return m_listeLibelles; }

    const CString& GetCode() const { return m_strCode; }
    const CString& GetLibelle() const { return m_strLibelle; }
    CString GetNomTache() const { return m_strTache; }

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

    // The active configuration's character set as a byte, 0 when none is active.
    static BYTE GetCharSet();
    static CConfiguration* GetConfigActive() { return s_pActive; }
    // Releases what the class keeps for the program (the shared font, the format table).
    static void ExitConfigs();

    CString m_strCode;
    CString m_strLibelle;
    CString m_strRessources;
    CString m_strTache;
    CString m_strAide;
    CString m_strInfoGen;
    CString m_strInfoGenLangue;
    CString m_strFondPlan;
    CString m_strBibSymboles;
    CString m_strBibSymbolesAlt;
    CString m_strIndexSymboles;
    CString m_strFamilleModele;
    CString m_strFamilleModeleAlt;
    CString m_strMessageChangement;
    CString m_strAttributsFondPlan;
    CString m_strSplash;
    CString m_strTitre;
    CString m_strCaseACocher;
    CString m_strOk;
    CString m_strAnnuler;
    CString m_strLibelleEcran;
    CString m_strLibelleImpression;
    CString m_strLibelleListe1;
    CString m_strLibelleListe2;
    CString m_strLibelleRefs;
    CString m_strColonnesRefs;
    WORD m_nValeurRefs = 0;
    CLibellesImpression m_listeLibelles;
    // The font defaults a configuration file gives.
    CString m_strPoliceEcran;
    CString m_strPoliceImprimante;
    LONG m_nHauteurPolice = 0;
    LONG m_nCharSet = 0;

protected:
    static CConfiguration* s_pActive;

private:
    void LireFichier(FILE* file);
    // Loads the resource library when it lies in the program's folder; null otherwise.
    HMODULE ChargerBibliotheque() const;
    void LireListe();
};
