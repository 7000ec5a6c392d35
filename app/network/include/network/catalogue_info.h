// The catalogue-information layer: the AS-i rules of the catalogue-information file
// (catalogue codes and tasks, model, characteristic and value identifiers, connection
// rules, element kinds, analog profiles, I/O codes, compatibility, safety, drawings),
// loaded at start and answered to the rest of the program. Queries made before `Init`
// answer as with empty files.
#pragma once

#include <afxtempl.h>
#include <afxcoll.h>

#include "framework/info_raccord.h"

class CBasicData;
class CAsiData;
class CChoixCatalogue;
class CChoixConstructeur;

// Element kinds of catalogue models.
constexpr DWORD kGenreEsclave = 3;
constexpr DWORD kGenreRepActif = 7;
constexpr DWORD kGenreMaitre = 10;
constexpr DWORD kGenreRepeteur = 11;
constexpr DWORD kGenreAlim = 12;
constexpr DWORD kGenreModule = 13;
constexpr DWORD kGenreDivers = 14;
constexpr DWORD kGenreSansListe = 17;

// The rule tables of one catalogue-information file.
class CTableInfoCat {
public:
    CTableInfoCat() = default;
    virtual ~CTableInfoCat();
    CTableInfoCat(const CTableInfoCat&) = delete;
    CTableInfoCat& operator=(const CTableInfoCat&) = delete;

    int Charger(LPCTSTR path);
    int ChargerSection(LPCTSTR section, CMapStringToPtr& map);
    void ChargerRaccords();
    void ChargerRaccordsDefaut();
    void ChargerSecurite();
    void ChargerCodesIO();
    void ChargerHierarchie();

    WORD GetIdModele(LPCTSTR name) const { return lookup(m_mapModeles, name); }
    WORD GetIdCaract(LPCTSTR name) const { return lookup(m_mapCaracts, name); }
    WORD GetIdValeur(LPCTSTR name) const { return lookup(m_mapValeurs, name); }
    CInfoRaccord* GetRaccord(WORD valueId) const { return slot(m_aRaccords, valueId); }
    CInfoRaccord* GetRaccordDefaut(WORD valueId) const { return slot(m_aRaccordsDefaut, valueId); }
    BOOL EstMoniteur(WORD model) const;
    BOOL EstProduit(WORD model) const;
    BOOL EstInhibe(WORD model) const;
    BOOL GetCodeIO(LPCTSTR code, WORD& first, WORD& second, WORD& third) const;
    BOOL GetCaractsVoies(CDWordArray& direct, CDWordArray& inputs, CDWordArray& outputs) const;
    const CString& GetChemin() const { return m_strChemin; }

private:
    static WORD lookup(const CMapStringToPtr& map, LPCTSTR name);
    static CInfoRaccord* slot(const CPtrArray& array, WORD valueId);
    // One [RACCORD] or [DEF_RACCORD] entry, or null when it is refused.
    CInfoRaccord* lireRaccord(LPCTSTR key, LPCTSTR value, BOOL defaults) const;
    BOOL lireSpecification(CString text, WORD& model, CPtrArray& conditions) const;
    void viderRaccords(CPtrArray& array);
    void chargerRaccords(LPCTSTR section, CPtrArray& array, BOOL defaults);

    CMapStringToPtr m_mapModeles, m_mapCaracts, m_mapValeurs;
    CPtrArray m_aRaccords, m_aRaccordsDefaut;
    CMapWordToPtr m_mapInhibes;
    CWordArray m_waMoniteurs, m_waProduits;
    CMapStringToPtr m_mapCodesIO;   // owned records of three counts
    CString m_strChemin;
};

// Profiles a master of a given version does not support.
class CTableCompat {
public:
    CTableCompat() = default;
    virtual ~CTableCompat() { Vider(); }
    CTableCompat(const CTableCompat&) = delete;
    CTableCompat& operator=(const CTableCompat&) = delete;

    int Charger(LPCTSTR path);
    void Vider();
    BOOL EstCompatible(const CAsiData* master, LPCTSTR profile) const;
    static BOOL Correspond(LPCTSTR pattern, LPCTSTR profile);

private:
    CMapStringToOb m_mapMotifs;   // decimal version value id -> owned CStringArray
};

// The layer's front: static queries over program-wide state.
class CInfoCat {
public:
    CInfoCat() = default;
    virtual ~CInfoCat() = default;

    static int Init(LPCTSTR infoCatPath, LPCTSTR infoCatAddPath);
    static void Exit();

    static CString GetCatalogue(LPCTSTR key);
    static CString GetTache(LPCTSTR key);
    static CString GetProfilsAnalo();
    static BOOL IsConnectCNAVI();
    static void SetConnectCNAVI(BOOL connected);
    static BOOL TesterTacheNavigation();
    static BOOL EstCatalogueAsiConnecte();
    static BOOL VerifierBases(CString& message);
    static BOOL VerifierRepertoireTaf();

    static CTableInfoCat* GetTables();
    static WORD GetIdCaract(LPCTSTR name);
    static WORD GetIdModele(LPCTSTR name);
    static WORD GetIdValeur(LPCTSTR name);
    static DWORD GetGenre(DWORD model);
    static CString GetTacheAsi();
    static CString GetTachePerso();
    static CString GetTacheNavigation();
    static BOOL IsNavigateurDisponible();
    static WORD GetModeInterface();
    static const CString& GetCheminInfoCat();
    static const CString& GetCheminAdditionnel();

    static BOOL EstMoniteurSecurite(const CBasicData* element);
    static BOOL EstProduitSecurite(const CBasicData* element);
    static BOOL EstProfilAnalogique(LPCTSTR profile);
    static BOOL GetCodeIO(const CAsiData* element, WORD& first, WORD& second, WORD& third, BOOL& analog);
    static LONG GetNbVoiesActif(const CAsiData* element);
    static BOOL EstCompatible(const CAsiData* master, LPCTSTR profile);
    static DWORD GetCaractDessin(const CBasicData* element);
    static LONG GetNomValeurGraphique(DWORD packed, CString& text);

    // The family key under which the catalogue model tree filed a model ("" when none).
    static CString GetFamilleModele(WORD model);
    static void SetFamilleModele(WORD model, LPCTSTR family);
    // Model data creation and connector choice.
    static BYTE* GetCombiModele(WORD model, LPCTSTR reference, int& count);
    static int CreerDonneesModele(LPCTSTR family, WORD model, CObArray& objects, const BYTE* records, int recordCount);
    static WORD ModifierDonneesModele(CAsiData* element, LPARAM mode, WORD unused = 0);
    // The refresh of an element whose part number the catalogue still knows (the checks at
    // load): ModifierDonneesModele with mode 1, except that the element keeps its choice when
    // the refreshed one would order other part numbers or quantities. The model logic may
    // answer a configured variant with its model's first combination; a check renews a
    // product, it never swaps it for another. Returns the consultation's result, 1 without
    // a choice.
    static WORD RafraichirDonneesModele(CAsiData* element);
    static int GetValeursRaccord(BYTE*& values, WORD& count);
    static WORD GetModeConnecteur(WORD valueId);
    static WORD GetModeRallonge(WORD valueId, const CBasicData* element);
    static LONG ChoisirConnecteur(WORD valueId, CAsiData** connector, const CBasicData* existing);
    static LONG ChoisirRallonge(WORD valueId, CAsiData** cable, const CBasicData* existing);
    static int CreerRaccordDefaut(WORD valueId, CAsiData** connector, CAsiData** cable);
    static LONG VerifierConnecteur(const CAsiData* element, const CAsiData* connector);
    static BOOL DeclarerHeritage(LPCTSTR catalogue, const CPtrArray& conditions);
    static CString GetReferenceChoix(const CChoixCatalogue* choice);
    static BOOL IsPremierDefautNul();
    static BOOL TesterConnFilNoir(const CBasicData* element);

    // The catalogue check of a stored product, shared by the document at load and the
    // network tree at display: the settings, the old part numbers the catalogue keeps
    // for its all-or-nothing interface, the look-up of a part number, the model check
    // and the consultation of the interface for an old part number.
    struct ParametresVerification {
        CString catalogue;        // [CATALOGUES] ASI, default "VKD"
        CString tache;            // [TACHE] ASI
        WORD caractAncienne = 0;  // [CARACTS] ANCIENNE_REFERENCE
        WORD modeleInterface = 0; // [MODELES] INTERF_TT_OU_RIEN
        WORD modeleConnecteur = 0;// [MODELES] CONNECTEUR
    };
    struct ValeurAncienne {
        WORD id = 0;
        CString texte;
    };
    static ParametresVerification LireParametresVerification();
    // The values of the old-reference characteristic; FALSE when the inquiry failed.
    static BOOL GetValeursAncienneReference(const ParametresVerification& settings, CArray<ValeurAncienne, const ValeurAncienne&>& values);
    // The old part number a value holds: the text before its "+" less the character
    // just before it; a value without "+", or starting with it, as a whole.
    static CString ExtraireAncienneReference(const CString& value);
    // The status of a part number's look-up (0 known, 305 not a current reference) and
    // the model number of its record.
    static short ChercherReference(const ParametresVerification& settings, LPCTSTR partNumber, WORD& model);
    static short VerifierModele(LPCTSTR catalogue, WORD model);
    // Declares the old-reference value inherited and consults the interface model: the
    // configured choice (the caller's), or null when the consultation failed.
    static CChoixCatalogue* ConsulterInterface(const ParametresVerification& settings, const ValeurAncienne& value);
    // The connectors a configured product brings (its accessory entries name the connector
    // model): consulted with the product's values inherited, each unit filed in the active
    // frame's product map. FALSE when the connector's consultation failed.
    static BOOL ConfigurerConnecteurs(CChoixConstructeur& product, WORD kind, LPCTSTR family);

    // The catalogue model tree: the AS-i catalogue's folders holding models the program
    // offers, as data groups, with each group's models (kept until `Exit`).
    struct ModeleGroupe {
        WORD m_nId = 0;
        CString m_strNom;
        DWORD m_nGenre = kGenreSansListe;
        ModeleGroupe* m_pSuivant = nullptr;
    };
    static int ChargerArbreCatalogue(CBasicData* root);
    static int ParcourirHierarchie(CBasicData* parent, LPCTSTR path, BOOL fill);
    static const ModeleGroupe* GetModelesGroupe(LPCTSTR family);
    static void GetClesGroupes(CStringArray& keys);
    // Walks deeper than this, or paths longer, are not followed: the answers are outside data.
    static constexpr int kProfondeurHierarchieMax = 32;
    static constexpr int kLongueurCheminMax = 1023;

    // Products from outside the AS-i catalogue: navigator picks, parts of the additional
    // catalogue, and that catalogue's administration, import and export.
    static int ChoisirProduitsNavigateur(CObArray& objects, WORD kind, BOOL askCurrent);
    static int AjouterProduitsTiers(int mode, CObArray& objects);
    static int AjouterProduitsNonAsi(CObArray& objects) { return AjouterProduitsTiers(0, objects); }
    static int AjouterProduitsAsiTiers(CObArray& objects) { return AjouterProduitsTiers(1, objects); }
    static int AjouterProduitsNonAsiTiers(CObArray& objects) { return AjouterProduitsTiers(2, objects); }
    // The element a part of the additional catalogue chosen elsewhere becomes, as among all
    // parts of other makers (without its choice); null for any other choice.
    static CAsiData* CreerProduitTiers(CChoixCatalogue* choice);
    static void SetTypeAsiDefaut(int mode);
    static int AdministrerArticles();
    static void AppliquerVisibiliteArticles();
    // The same for the given catalogue and article catalogue codes.
    static void AppliquerVisibiliteArticles(LPCTSTR catalogue, LPCTSTR chapter);
    static int ExporterArticles();
    static int ImporterArticles();
    static int ExporterArticlesPerso();

private:
    static void viderArbreCatalogue();
};
