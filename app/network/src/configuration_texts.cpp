// The configuration's texts: those of its file, replaced by those of its resource library,
// and the default configuration built from the profile's [Default_Config].
#include <string>

#include "configuration_shared.h"
#include "framework/nls_string.h"
#include "framework/utilities.h"
#include "network/configuration.h"
#include "tracer/tracer.h"

#include <win32/program_libraries.h>

namespace {

CString loadText(HINSTANCE library, UINT id) {
    CNlsString text;
    text.LoadString(library, id);
    return text.GetText();
}

// Restores the resource module of before when it goes.
class ResourceModule {
public:
    explicit ResourceModule(HINSTANCE library) : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(library); }
    ~ResourceModule() { AfxSetResourceHandle(m_previous); }

private:
    HINSTANCE m_previous;
};

}  // namespace

HMODULE CConfiguration::ChargerBibliotheque() const {
    CString program;
    GetRepertoireProgramme(program);
    CString library = configuration::Absolute(program, m_strRessources);
    // The library is code: a text file may only choose among the program's own.
    HMODULE module = m_strRessources.IsEmpty() ? nullptr : win32LoadProgramLibrary(library);
    if (!module) MSG_Debug("!!!\tCConfiguration::LoadRessources(%s) - bibliotheque refusee\n", LPCTSTR(library));
    return module;
}

void CConfiguration::LireListe() {
    CStringArray& list = m_listeLibelles.m_saLibelles;
    list.RemoveAll();
    for (UINT id : {5035u, 5033u, 5034u, 5044u}) {
        CString text;
        text.LoadString(id);
        list.Add(text);
    }
}

BOOL CConfiguration::LoadRessources() {
    HMODULE library = ChargerBibliotheque();
    if (!library) return FALSE;
    {
        ResourceModule current(library);
        m_strLibelleListe1 = loadText(library, 5011);
        m_strLibelleListe2 = loadText(library, 5036);
        LireListe();
        m_strMessageChangement = loadText(library, 5007);
        m_strTitre = loadText(library, 5003);
        m_strCaseACocher = loadText(library, 5004);
        m_strOk = loadText(library, 5000);
        m_strAnnuler = loadText(library, 5001);
        m_strLibelleEcran = loadText(library, 5005);
        m_strLibelleImpression = loadText(library, 5006);
        m_strLibelleListe1 = loadText(library, 5011);
        m_strLibelleRefs = loadText(library, 5037);
        m_strColonnesRefs = loadText(library, 5038);
    }
    FreeLibrary(library);
    return TRUE;
}

CConfiguration* CConfiguration::CreerConfigDefaut() {
    CConfiguration* made = new CConfiguration;
    made->m_nHauteurPolice = 12;
    made->m_nCharSet = 1;
    CWinApp* app = AfxGetApp();
    if (!app) return made;
    made->m_strCode = ".ini";
    made->m_strLibelle = app->m_pszProfileName;
    struct Key {
        LPCTSTR key;
        CString CConfiguration::*field;
    } keys[] = {
        {"Resource", &CConfiguration::m_strRessources}, {"Help", &CConfiguration::m_strAide},
        {"FamilleModele", &CConfiguration::m_strFamilleModele}, {"FamilleModeleAlt", &CConfiguration::m_strFamilleModeleAlt},
        {"Tache", &CConfiguration::m_strTache}, {"InfoGen", &CConfiguration::m_strInfoGen},
        {"InfoGenLangue", &CConfiguration::m_strInfoGenLangue}, {"FondPlan", &CConfiguration::m_strFondPlan},
        {"AttributsFondPlan", &CConfiguration::m_strAttributsFondPlan}, {"BibSymboles", &CConfiguration::m_strBibSymboles},
        {"BibSymbolesAlt", &CConfiguration::m_strBibSymbolesAlt}, {"IndexSymboles", &CConfiguration::m_strIndexSymboles},
        {"Splash", &CConfiguration::m_strSplash},
    };
    for (const Key& key : keys) made->*key.field = app->GetProfileString("Default_Config", key.key, "");
    made->m_strMessageChangement = "You must relaunch the program to use '%s'.";
    made->m_strTitre = "Configuration";
    made->m_strCaseACocher = "Always ask during startup";
    made->m_strOk = "OK";
    made->m_strAnnuler = "Cancel";
    made->m_strLibelleEcran = "Dialog Langage";
    made->m_strLibelleImpression = "Print Langage";
    CNlsString text;
    text.LoadString(5037);
    made->m_strLibelleRefs = text.GetText();
    text.LoadString(5038);
    made->m_strColonnesRefs = text.GetText();
    if (HMODULE library = made->ChargerBibliotheque()) {
        {
            ResourceModule current(library);
            made->m_strLibelleListe1 = loadText(library, 5011);
            made->m_strLibelleListe2 = loadText(library, 5036);
            made->m_nValeurRefs = 0;
            made->LireListe();
        }
        FreeLibrary(library);
    }
    made->m_strPoliceEcran = app->GetProfileString("Default_Config", "Screen", "MS Sans Serif");
    made->m_strPoliceImprimante = app->GetProfileString("Default_Config", "Printer", "Arial");
    made->m_nHauteurPolice = LONG(app->GetProfileInt("Default_Config", "FontSize", 12));
    made->m_nCharSet = LONG(app->GetProfileInt("Default_Config", "CharSet", 1));
    return made;
}

BOOL CConfiguration::GetMessageChangement(CString& rMessage) const {
    rMessage = m_strMessageChangement;
    CString current;
    GetCodeConfig(current);
    return m_strCode != current;
}

void CConfiguration::GetTextesDialogue(CString& rTitle, CString& rCheckBox, CString& rOk, CString& rCancel,
                                       CString& rDisplayLabel, CString& rPrintLabel) const {
    rTitle = m_strTitre;
    rCheckBox = m_strCaseACocher;
    rOk = m_strOk;
    rCancel = m_strAnnuler;
    rDisplayLabel = m_strLibelleEcran;
    rPrintLabel = m_strLibelleImpression;
}

void CConfiguration::GetLibellesListe(CString& rFirst, CString& rSecond, WORD) const {
    rFirst = m_strLibelleListe1;
    rSecond = m_strLibelleListe2;
}

void CConfiguration::GetLibellesReferences(CString& rCaption, CString& rColumns, LONG& rValue) const {
    rCaption = m_strLibelleRefs;
    rColumns = m_strColonnesRefs;
    rValue = LONG(m_nValeurRefs);
}
