// What the framework asks of the libraries above it (the network model and its
// configurations, the AS-i application, the drawing documents). The framework never links
// upward: each of them registers an implementation of its interface at start; tests
// register fakes. Without a registration every query answers "nothing" (no path, no
// setting, no configuration), so the framework still runs on its own.
#pragma once

#include "afxwin.h"

// The localisation configurations and the network model's program-wide services.
class ConfigurationServices {
public:
    virtual ~ConfigurationServices() = default;
    // Path n of the active configuration (2 projects, 3 reference exports, 4 general
    // information, 6 symbol library, 7 symbol index, 10 resource library, 11 grammar,
    // 12 help file, 13 splash bitmap); FALSE when n is not valid.
    virtual BOOL GetPath(int, CString& rPath) { rPath.Empty(); return FALSE; }
    virtual void SelectionnerConfiguration(LPCTSTR) {}
    // The display and print configurations chosen in the profile (the choice dialog while
    // one fails); FALSE when the user cancelled.
    virtual BOOL ChoisirConfigs() { return FALSE; }
    virtual BOOL LoadConfigAffichage(LPCTSTR) { return FALSE; }
    virtual BOOL LoadConfigImpression(LPCTSTR) { return FALSE; }
    // Settings: 16393 language mode, 16394 language, 512 catalogue interface.
    virtual BOOL ReadSetting(UINT, LONG* pValue) { if (pValue) *pValue = 0; return FALSE; }
    virtual void WriteSettingInt(UINT, LONG) {}
    virtual CFont* GetDefaultFont() { return nullptr; }
    virtual CString GetCodeLangue() { return CString(); }
    virtual CString GetNomTache() { return CString(); }
    virtual BYTE GetOctetDessin() { return 0; }
    virtual void LibererConfigurations() {}
    // The choice dialog of the language command with its follow-up (configurations, symbol
    // index, roots of the active document, working view); FALSE when not confirmed.
    virtual BOOL ChoisirEtChargerConfigs() { return FALSE; }
    // The seven translated title-block captions ("_NUM" ... "_FOL"); FALSE without them.
    virtual BOOL GetLibellesCartouche(CString*) { return FALSE; }
    // The network data objects' two program-wide parameters, and their maps' release.
    virtual void SetParametresDonnees(LONG, double) {}
    virtual void LibererDonnees() {}
    virtual BOOL ChargerIndexSymboles(LPCTSTR, LPCTSTR, LONG) { return FALSE; }
    // Shows the symbol index in a new window of the dialog template with the font (the
    // network model's opener, through CIndexInfoWnd::Ouvrir); FALSE when none is shown.
    virtual BOOL AfficherIndexSymboles(LPCTSTR, CFont*) { return FALSE; }
    // How many configurations are registered.
    virtual int GetNombreConfigurations() { return 0; }
};

class CAccesCatalogue;
class CBasicData;
class CObjetInterface;

// The AS-i application's services the framework calls.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;
    virtual void EnregistrerClassesChoix() {}
    virtual void LibererClassesChoix() {}
    virtual void SetNomTacheCatalogue(LPCTSTR) {}
    virtual void SetNomTacheNavigation(LPCTSTR) {}
    // The about box (the general about page in a property sheet).
    virtual void AfficherAPropos(CWnd*) {}
    // The full path of a file named under a key of [Pathnames]; FALSE when none.
    virtual BOOL GetIniPathname(CString& rPath, LPCTSTR) { rPath.Empty(); return FALSE; }
    // Whether the active frame's store holds a data object of the model.
    virtual BOOL ContientModele(LONG) { return TRUE; }
    // The information dialog with a read-only text: IDOK or IDCANCEL.
    virtual int DialogueInformation(CWnd*, LPCTSTR) { return IDOK; }
    // The power-segment check of the active frame's consumption page.
    virtual void TesterSegmentsAlim() {}
    // Flags of the second quotation program: its mode, and its "/B" option.
    virtual BOOL GetModeQuotationSecond() { return FALSE; }
    virtual BOOL GetOptionB() { return FALSE; }
    // Whether the working view may have the logical tab (0 drawing, 1 references, 2
    // assembly, 3 second drawing page).
    virtual BOOL OngletDisponible(int) { return TRUE; }
    // The second quotation program: installed, its data folder and the list file named in
    // its interface settings (FALSE when unknown).
    virtual BOOL IsQuotationSecondInstalle() { return FALSE; }
    virtual BOOL GetDossierQuotationSecond(CString& rDossier) { rDossier.Empty(); return FALSE; }
    virtual BOOL GetFichierListeQuotationSecond(CString& rNom) { rNom.Empty(); return FALSE; }
    // The partner program of the integrated mode ([Integre] NAME), empty when unset.
    virtual CString GetNomModeIntegre() { return CString(); }
    // A new accessor of the catalogue (1 maker, 2 additional), owned by the caller; null
    // when none.
    virtual CAccesCatalogue* CreerAccesCatalogue(int) { return nullptr; }
    // The network object to create for a catalogue choice (new, owned by the caller), or null.
    virtual CBasicData* CreerObjetReseau(CObjetInterface*) { return nullptr; }
    // Asks a data object to delete itself for the frame: 1 done, 0 to be detached from the
    // parent it reports (here its tree parent), other answers refused.
    virtual int SupprimerDonnee(CBasicData* pObjet, CWnd* pCadre, CBasicData** ppParent);
    // The interface files of the integrated mode: the objects read (new, owned by the
    // caller; their count) and the writing of objects to one (TRUE when written).
    virtual int LireFichierInterface(LPCTSTR, CObArray&) { return 0; }
    virtual BOOL EcrireFichierInterface(LPCTSTR, const CObArray&) { return FALSE; }
    // Text n of the summary of a document (empty when none).
    virtual CString GetTexteResume(CDocument*, int) { return CString(); }
};

// The drawing documents' part: title-block labels handed to the active drawing document.
class DrawingDocumentServices {
public:
    virtual ~DrawingDocumentServices() = default;
    virtual void SetValeursCartouche(const CString* /* seven labels */) {}
    // Empties a point list of the drawing documents and puts the rectangle in it as two
    // points with a 0 word for the pair.
    virtual void RemplacerParRectangle(CObject* /* point list */, const RECT&) {}
};

namespace framework {
// Registration (null: back to the default); the framework does not own what is registered.
void SetConfigurationServices(ConfigurationServices* services);
void SetApplicationServices(ApplicationServices* services);
void SetDrawingDocumentServices(DrawingDocumentServices* services);
ConfigurationServices& Configuration();
ApplicationServices& Application();
DrawingDocumentServices& DrawingDocuments();
} // namespace framework
