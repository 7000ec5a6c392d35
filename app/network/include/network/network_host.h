// What the network model asks of the application above it and of the catalogue access
// library. The network never links upward: the application registers a host at start
// (tests register fakes); without one every call answers "nothing chosen", "not found" or
// "failed", so the network still runs on its own. The catalogue queries are apart, so that
// a test can fake the catalogue without faking the application.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "framework/network_objects.h"

class CChoixAdditionnel;
class CTreeCtrl;
class GrilleConso;
class ImprimanteArbre;

// One child record of a node of the catalogue's hierarchy: its name and, for a model, the
// model's id (0 for a folder).
struct NoeudHierarchie {
    CString nom;
    WORD modele = 0;
};

// The application's catalogue consultations, additional catalogue and windows.
class NetworkHost : public ChoiceHost {
public:
    // Maker-catalogue consultations: 0 when a product was chosen (the new choice, owned by
    // the caller, in `choice`), -324 when nothing was chosen.
    virtual short PreparerConsultation(HWND, CChoixCatalogue*& choice, LPCTSTR, WORD, WORD) {
        choice = nullptr;
        return -324;
    }
    virtual short PreparerModification(HWND, CChoixCatalogue&, WORD) { return 1; }
    virtual int ConsulterNavigateur(CWnd*, CObArray&, int) { return 0; }
    // Declares one inherited characteristic value for the next consultation.
    virtual void SetHeritage(LPCTSTR, WORD, WORD, int) {}
    virtual void SetTacheNavigation(LPCTSTR) {}
    virtual void SetModeInterface(WORD) {}
    // The additional catalogue.
    virtual int ChoisirArticles(CWnd*, CObArray&, int) { return 0; }
    virtual BOOL GetDonneeArticle(CChoixAdditionnel&, WORD, CString& value) { value.Empty(); return FALSE; }
    virtual LONG MettreAJourDonneeArticle(CChoixAdditionnel&, LPARAM, LPARAM) { return 0; }
    virtual void SetCatalogueAdditionnel(LPCTSTR, LPCTSTR, LPCTSTR) {}
    // The main frame's product map (part number to data object); it owns what it holds.
    virtual void DeposerProduit(LPCTSTR, CBasicData* object) { delete object; }
    virtual CBasicData* ChercherProduit(LPCTSTR) { return nullptr; }
    // The defaults options page's first value.
    virtual LONG GetDefaut() { return 0; }
    virtual void ViderListesObjets() {}
    virtual void SetTopoActive(BOOL) {}
    virtual BOOL DemanderNomFichier(CString&, DWORD, BOOL) { return FALSE; }
    virtual int EcrireFichierInterface(LPCTSTR, const CObArray&, WORD) { return 0; }
    // The tree printer of a tree control, owned by the caller; null when the application
    // prints no tree.
    virtual ImprimanteArbre* CreerImpressionArbre(CTreeCtrl*) { return nullptr; }

    // The additional catalogue's part-number administration, import and export: opening
    // (0, or the error code), the visibility of its data, the articles' data-type file.
    virtual LONG OuvrirCatalogueAdditionnel(LPCTSTR, WORD) { return -1; }
    virtual void FermerCatalogueAdditionnel() {}
    virtual void SetVisibiliteDonnee(WORD, WORD) {}
    virtual void SetFichierDonneesArticle(LPCTSTR) {}
    virtual LONG AdministrerReferences(HWND) { return 0; }
    virtual LONG ExporterReferences(HWND) { return 0; }
    virtual LONG ImporterReferences(HWND) { return 0; }
    virtual void SetVisibiliteTypeDonnee(LPCTSTR, LPCTSTR, WORD, BOOL) {}
    // The consumption view's grid (the caller's); null: the view shows no grid.
    virtual GrilleConso* CreerGrilleConso() { return nullptr; }
};

// The catalogue access library's queries the network model makes.
class CatalogueQueries {
public:
    virtual ~CatalogueQueries() = default;
    // The quantity of the nearest model up `hierarchy` whose quantity is not inherited.
    virtual LONG QuantiteDivisee(const BYTE* models, int count, LPCTSTR hierarchy) {
        (void)models; (void)count; (void)hierarchy;
        return -1;
    }
    // The catalogue text of a part number; FALSE when the catalogue has none in `language`.
    virtual BOOL TexteReference(LPCTSTR catalogue, LPCTSTR partNumber, WORD language, CString& text) {
        (void)catalogue; (void)partNumber; (void)language;
        text.Empty();
        return FALSE;
    }
    // Data item `item` of a part number in the article catalogue.
    virtual BOOL DonneeArticle(LPCTSTR catalogue, LPCTSTR articleCatalogue, LPCTSTR maker, LPCTSTR partNumber,
                               int item, LONG& value) {
        (void)catalogue; (void)articleCatalogue; (void)maker; (void)partNumber; (void)item;
        value = 0;
        return FALSE;
    }
    // Field 10 of a standard attribute's information record.
    virtual BOOL InfoAttribut(LPCTSTR table, LPCTSTR attribute, WORD& field) {
        (void)table; (void)attribute;
        field = 0;
        return FALSE;
    }
    // The calling process's catalogue task: TRUE and its name when it has one.
    virtual BOOL TacheCourante(CString& name) { name.Empty(); return FALSE; }
    // Opens a task and activates its databases for reading: 0, or the library's code
    // (-4 when it cannot be opened). Closing deactivates and closes.
    virtual LONG OuvrirTache(LPCTSTR task) { (void)task; return -4; }
    virtual void FermerTache(LPCTSTR task) { (void)task; }
    // The codes of the catalogues connected under the current task; FALSE on failure.
    virtual BOOL CataloguesConnectes(CStringArray& codes) { codes.RemoveAll(); return FALSE; }
    // Declares characteristic values inherited by the next consultation (72-byte records);
    // FALSE when the library refuses them.
    virtual BOOL DeclarerHeritages(const BYTE* records, int count) { (void)records; (void)count; return FALSE; }
    // The number of characteristic records of a model's result (model visibility 1273).
    virtual LONG NombreCaractsModele(WORD model) { (void)model; return 0; }
    // The values of a characteristic: 34-byte records (16-bit value id, text). Asked with
    // room 0 it answers the count; asked again it fills at most `room` records.
    virtual LONG ValeursCaract(LPCTSTR catalogue, WORD caract, BYTE* records, LONG room) {
        (void)catalogue; (void)caract; (void)records; (void)room;
        return -1;
    }
    // The inherited records (72 bytes each) of a model's combination whose text is
    // `reference`; 0 records when none.
    virtual int CombiModele(LPCTSTR catalogue, WORD model, LPCTSTR reference, CByteArray& records) {
        (void)catalogue; (void)model; (void)reference;
        records.RemoveAll();
        return 0;
    }
    // The model number of a part number's reference result; 0 when none.
    virtual WORD ModeleReference(LPCTSTR catalogue, LPCTSTR partNumber) {
        (void)catalogue; (void)partNumber;
        return 0;
    }
    // A part number's reference result: the status (0 known, 305 not a current
    // reference) and the model number its record carries.
    virtual short ResultatReference(LPCTSTR catalogue, LPCTSTR partNumber, WORD& model) {
        (void)catalogue; (void)partNumber;
        model = 0;
        return -1;
    }
    // The status of the inquiry of a model's characteristics (up to 16).
    virtual short StatutModele(LPCTSTR catalogue, WORD model) { (void)catalogue; (void)model; return -1; }
    // The graphic values (value id, text) of a packed characteristic.
    // The child records of the hierarchy node named by `path` (folder names joined by "@");
    // FALSE when the inquiry fails.
    virtual BOOL HierarchieCatalogue(LPCTSTR catalogue, WORD mode, LPCTSTR path,
                                     CArray<NoeudHierarchie, const NoeudHierarchie&>& records) {
        (void)catalogue; (void)mode; (void)path;
        records.RemoveAll();
        return FALSE;
    }
    // A model's visibility code in the hierarchy (1240 shown unless inhibited, 1242 shown).
    virtual WORD VisibiliteHierarchie(LPCTSTR catalogue, LPCTSTR path, WORD mode, const NoeudHierarchie& record) {
        (void)catalogue; (void)path; (void)mode; (void)record;
        return 0;
    }
    virtual BOOL ValeursGraphiques(LPCTSTR catalogue, DWORD packed, CMapStringToString& values) {
        (void)catalogue; (void)packed;
        values.RemoveAll();
        return FALSE;
    }
};

namespace network {
// Registration (null: back to the default); not owned.
void SetHost(NetworkHost* host);
NetworkHost& Host();
void SetCatalogueQueries(CatalogueQueries* queries);
CatalogueQueries& Catalogue();
}  // namespace network
