// The network's data objects and the catalogue interface objects they own. The framework
// reads, numbers, names and shows these objects in every project file, so their classes
// stand here, below the network model and the application; those libraries derive their
// element, group and choice classes from them. A choice's catalogue work (consultations,
// article data, XML) goes through the network model's host interface, never upward.
#pragma once

#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

class CListHier;

// Flags of a data object's flag word (the low word of its state bits).
constexpr WORD kDonneeDansMagasin = 0x1000;   // the object can be found in the store
constexpr WORD kDonneeNomFoncMaj = 0x2000;    // the object adds identifiers to a list

namespace framework {

// The per-object record of interface files: what an interface object copies in and out.
// It lives in the framework's namespace: the navigator's result records have a class of
// this name too, and one program loads both libraries, whose classes would otherwise
// share (and take over) each other's virtual tables.
class CRequeteInfos : public CObject {
public:
    CRequeteInfos() = default;
    explicit CRequeteInfos(DWORD key) : m_dwCle(key) {}
    DWORD m_dwCle = 0;
    CString m_strTexte1;   // functional name
    CString m_strTexte2;   // label
    CString m_strTexte3;   // origin
    CString m_strTexte4;   // class tag
    DWORD m_dwTaille = 0;
    WORD m_wNiveau = 0;
};

} // namespace framework

using framework::CRequeteInfos;

// Every object exchanged with the catalogue world: its key, texts, level and raw data block.
class CObjetInterface : public CObject {
    DECLARE_SERIAL(CObjetInterface)
public:
    CObjetInterface();
    CObjetInterface(DWORD key, LPCTSTR classTag);
    CObjetInterface(const CObjetInterface& source);
    CObjetInterface& operator=(const CObjetInterface&) = delete;
    ~CObjetInterface() override;

    void Serialize(CArchive& ar) override;

    virtual void AfficherProprietes(CListHier* list, WORD parent) const;
    virtual BOOL EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const;
    virtual void RemplirRequete(CRequeteInfos* record) const;
    virtual void LireRequete(const CRequeteInfos* record);
    virtual void SerializeDonnees(CArchive& ar, CRequeteInfos* record);
    virtual void GetType(CString& out) const { out = m_strType; }
    virtual DWORD GetTailleDonnees() const { return m_pDonnees ? m_dwTailleDonnees : 0; }

    // What the framework's windows ask of any choice; answered from the fields.
    virtual void GetNomFonc(CString& out) const { out = m_strNomFonctionnel; }
    virtual void GetLibelle(CString& out) const { out = m_strLibelle; }
    // Adds the object's property lines under the tree line `parent` (-1: the root).
    virtual void AjouterProprietes(CListHier* tree, int parent) const { AfficherProprietes(tree, WORD(parent)); }

    static void SetOrigineParDefaut(LPCTSTR origin);
    BOOL EstConfigure(CString& first) const;
    BOOL MarquerConfigure();

    DWORD m_dwCle = 0;
    CString m_strNomFonctionnel;
    CString m_strLibelle;
    CString m_strType;
    CString m_strOrigine;
    WORD m_wNiveau = 0xFFFF;
    DWORD m_dwTailleDonnees = 0;
    BYTE* m_pDonnees = nullptr;

protected:
    // The data part without a record: the size word, then the block.
    void serializeOwnData(CArchive& ar);
    void readBlock(CArchive& ar);
};

// One reference a catalogue choice lists for the framework's windows.
struct ReferenceChoix {
    long nNumero = 0;
    CString strPremier;
    CString strSecond;
};

// A product chosen in a catalogue: the base of the maker-catalogue and additional choices.
class CChoixCatalogue : public CObjetInterface {
    DECLARE_SERIAL(CChoixCatalogue)
public:
    CChoixCatalogue() = default;
    CChoixCatalogue(DWORD key, LPCTSTR classTag) : CObjetInterface(key, classTag) {}
    CChoixCatalogue(const CChoixCatalogue& source) : CObjetInterface(source) {}
    ~CChoixCatalogue() override = default;

    void AfficherProprietes(CListHier* list, WORD parent) const override;

    virtual CChoixCatalogue* Dupliquer(BOOL copy) const;
    virtual BOOL EstChoixConstructeur() const { return FALSE; }
    virtual WORD Modifier(LPARAM value);
    virtual WORD GetNumeroModele() const { return 0; }
    virtual void GetNomModele(CString& out) const { out.Empty(); }
    virtual void GetCodeCatalogue(CString& out) const { out.Empty(); }
    virtual void GetNomCatalogue(CString& out) const { out.Empty(); }
    virtual LONG GetQuantite() const { return 0; }
    virtual LONG RamenerALUnite() { return 0; }
    virtual void SetNomFonctionnel(LPCTSTR name) { m_strNomFonctionnel = name ? name : ""; }
    virtual int GetTextesReferences(CStringArray& texts, WORD language) const;
    virtual int GetReferences(CStringArray& partNumbers, CStringArray& labels, CDWordArray& quantities,
                              CDWordArray& batchQuantities) const;
    virtual int GetListeReferences(CStringArray& partNumbers) const;
    virtual int GetReferencesSymboles(CStringArray& partNumbers, CStringArray& labels, CStringArray& thirds,
                                      char level) const;
    virtual LONG LireDonneesArticle(LPARAM first, LPARAM second);
    virtual void EcrireXml(LPVOID document, LPVOID parent) const;
    virtual void LireXml(LPVOID document, LPVOID node);

    // What the framework's windows ask: the designation is the model name, the text shown
    // when it is empty the label, the model identifier the model number.
    virtual void GetDesignation(CString& out) const { GetNomModele(out); }
    virtual void GetTexte(CString& out) const { out = m_strLibelle; }
    virtual void GetReferencesChoix(CArray<ReferenceChoix, const ReferenceChoix&>& out) const;
    virtual WORD GetIdModele() const { return GetNumeroModele(); }
    // Whether the choice comes from the additional catalogue (its model name is "ACC").
    virtual BOOL IsAdditionnel() const { return FALSE; }

    DWORD m_dwReserve = 0;
    DWORD m_dwNumero = 0;   // the choice's number in the project, 0 while not numbered
};

// What a choice's catalogue work needs from the application above: consultations,
// the additional catalogue's article data, the product XML. The network model owns the
// full host interface and registers this part of it; without one every call answers
// "nothing done".
class ChoiceHost {
public:
    virtual ~ChoiceHost() = default;
    virtual WORD Modifier(CChoixCatalogue&, LPARAM) { return 1; }
    virtual LONG LireDonneesArticle(CChoixCatalogue&, LPARAM, LPARAM) { return 0; }
    virtual void EcrireXml(const CChoixCatalogue&, LPVOID, LPVOID) {}
    virtual void LireXml(CChoixCatalogue&, LPVOID, LPVOID) {}
};
namespace framework {
void SetChoiceHost(ChoiceHost* host);   // null: back to the default; not owned
ChoiceHost& ChoiceHostOf();
}  // namespace framework

// A data object of the network: a node of a tree linked by parent, first child and
// siblings, with its catalogue choice, its graphics and the graphic objects standing for it
// on the topology drawing. The root of a project's network or store is a plain CBasicData.
class CBasicData : public CObject {
    DECLARE_SERIAL(CBasicData)
public:
    CBasicData();
    CBasicData(WORD type, WORD subType);
    explicit CBasicData(const CBasicData* source);
    CBasicData(const CBasicData&) = delete;
    CBasicData& operator=(const CBasicData&) = delete;
    ~CBasicData() override;

    void Serialize(CArchive& ar) override;

    // Virtual operations in their order.
    virtual DWORD TrouverTexte(WORD drawing, int& index);
    virtual void ObjetCree(WORD drawing, DWORD id, int index, LONG x, LONG y, int number);
    virtual void ObjetSupprime(WORD drawing, DWORD id, int index, int number);
    virtual void InitialiserGraphismes();
    virtual void SetGraf(char kind, BYTE* buffer, DWORD size);
    virtual BOOL GetGraf(char kind, BYTE*& buffer, DWORD& size) const;
    virtual void InitialisationSymboles(const CStringArray& names, const CStringArray& texts,
                                        const CStringArray& files);
    virtual BOOL ChargerSymbole(WORD& drawing, LPCTSTR name, LPCTSTR file);
    virtual BOOL AccepterSymbole(LPCTSTR name, LPCTSTR file) { (void)name; (void)file; return TRUE; }
    virtual void AjouterSymbole(WORD library, WORD drawing, DWORD symbol, WORD graphic, LPCTSTR file);
    virtual void NotifierSymboles(BOOL avant) { (void)avant; }
    virtual LONG ModifierChoixCatalogue(LPARAM context);
    virtual LONG MajTailleReferences();
    virtual BOOL EffacerObjetsGraphiques();
    virtual void EnfantRetire(CBasicData* child);
    virtual void EnfantAjoute(CBasicData* child);
    virtual void EnfantPlace(CBasicData* child);
    virtual void AvantModifChoix(CBasicData* child);
    virtual void ApresModifChoix(CBasicData* child);
    virtual void MiseAJour();
    virtual void ApresCollage() {}
    virtual DWORD SupprimerTexte(WORD drawing, int& index);
    virtual DWORD LireTexte(WORD drawing, int& index, CString& text);
    virtual DWORD CreerTexte(WORD drawing, int& index, LPCTSTR text, LONG x, LONG y, DWORD style, LONG value);
    virtual CBasicData* Cloner(BOOL copy) const;
    virtual int GetChoixArbre(CObArray& choices, WORD level, BOOL empty, BOOL siblings);
    virtual int GetDonneesArbre(CObArray& objects, BOOL empty, BOOL siblings);
    virtual void AfficherDebug(CListHier* list, int parent) const;
    virtual void Echanger(CBasicData* other, BOOL children);
    virtual BOOL TestVrai(LPARAM, LPARAM, LPARAM) { return TRUE; }
    virtual int Eclater(CObArray& objects);
    virtual LONG ModifierChoix(LPARAM context, LONG& result);
    virtual int GetReferencesDetail(CObArray& lines, BOOL children, BOOL next, BOOL previous, BOOL own);
    virtual BOOL GetImage(int kind, UINT& id) { (void)kind; id = 0; return FALSE; }
    virtual LONG ValeurNulle(LPARAM, LPARAM) { return 0; }
    virtual BOOL EstMarque() const { return (m_dwEtat & 0x40) != 0; }
    virtual LONG TraitementNul(LPARAM, LPARAM, LPARAM) { return 0; }
    virtual LONG DebutCollecte(LPARAM unused, CDWordArray* created, CDWordArray* removed);
    virtual LONG FinCollecte();
    virtual LONG SetAttribut(int code, LONG value);
    virtual int GetObjetsGraphiques(int kind, DWORD id, CDWordArray& objects);
    virtual LONG MajReferences(WORD language, BOOL children, BOOL force, BOOL previous, BOOL next);
    virtual BOOL APlaceGraphique() const { return (m_dwEtat & 0x2000) != 0; }
    virtual int NiveauxCommunsFamille(LPCTSTR family) const;
    virtual WORD GetGraphisme(int kind);
    virtual int AjouterObjetGraphique(DWORD id, int index);
    virtual void GetRect(WORD drawing, RECT& rect) { (void)drawing; ::SetRectEmpty(&rect); }
    virtual BOOL DebutRenumerotation();
    virtual BOOL Renumeroter(DWORD oldId, DWORD newId, BOOL key);
    virtual BOOL FinRenumerotation();
    virtual void SetLibelle(LPCTSTR text) { m_strLibelle = text ? text : ""; }
    virtual void GetLibelleAffiche(CString& text, int mode = 0) const;
    virtual void SetNomFonctionnel(LPCTSTR text);
    virtual void GetNomFonctionnel(CString& text) const;
    virtual void SansEffet(LPARAM, LPARAM, LPARAM) {}
    virtual void GetTextes(CDWordArray& ids) const;
    virtual int GetRectGraphique(WORD drawing, RECT& rect) const;
    virtual void SetFamille(LPCTSTR text) { m_strFamille = text ? text : ""; }
    virtual void GetFamille(CString& text) const { text = m_strFamille; }
    virtual LONG SetChoix(CObjetInterface* choice, BOOL destroy);
    virtual BOOL EstChoixActif() const;

    // What the framework's windows and document ask of every data object; answered from
    // the fields (the name is the label, text 3 the functional name, the flags the state's
    // low word).
    virtual void GetNom(CString& out, int mode) const { (void)mode; out = m_strLibelle; }
    virtual void SetNom(LPCTSTR name) { SetLibelle(name); }
    virtual void GetNomFonc(CString& out) const { GetNomFonctionnel(out); }
    virtual void SetNomFonc(LPCTSTR name) { SetNomFonctionnel(name); }
    virtual BOOL GetTexte(int index, CString& out) const;
    virtual void GetDescription(CString& out, int mode) const { GetLibelleAffiche(out, mode); }
    virtual int GetScore(LPARAM value) const { (void)value; return 0; }
    virtual WORD GetFlags() const { return WORD(m_dwEtat); }
    // The choice when it is a catalogue choice (a new copy when `copy`).
    virtual CChoixCatalogue* GetChoix(BOOL copy) const;
    virtual void Evenement(int code, LPARAM value) { (void)code; (void)value; }
    virtual void AjouterProprietes(CListHier* tree, int parent) const { AfficherDebug(tree, parent); }
    // Mode 0: appends the identifiers of all the object's graphic objects.
    virtual void GetIdsGraphiques(int mode, CDWordArray& ids) const { (void)mode; (void)ids; }
    // What the framework drawing document asks of an object it draws; nothing by default.
    // Draws its functional-name texts in the drawing (their ids appended, their rectangles
    // added to the area, a drawing document's point array); whether it can be turned in the
    // drawing; turns its graphic object `id` (0: all of them); whether a drop makes one
    // symbol per object of its drawing.
    virtual void DessinerNomsFonc(WORD drawing, CDWordArray& ids, LPVOID area) { (void)drawing; (void)ids; (void)area; }
    virtual BOOL EstOrientable(WORD drawing) { (void)drawing; return FALSE; }
    virtual BOOL Orienter(WORD drawing, DWORD id, LPVOID area) { (void)drawing; (void)id; (void)area; return FALSE; }
    virtual BOOL EstMultiSymbole(LPARAM unused, LPVOID buffer) { (void)unused; (void)buffer; return FALSE; }

    // Class-wide operations.
    static void ReadObjectBasicData(CArchive& ar, CBasicData** object);
    static void SetEchelleSymboles(int percent, double factor);
    static int GetEchelleSymboles();
    static double GetFacteurEchelle();
    static void SetCodeLangueChoix(WORD code);
    static WORD GetCodeLangueChoix();
    static long GetNombreObjets();
    static UINT GetMessageMiseAJour();
    static CBasicData* CreerObjetParNom(LPCTSTR family);
    static void LibererIndex();
    // The symbol index: symbol name -> library file of the symbol library folder, read
    // from its index file or built from the folder's libraries (symbol_index.cpp).
    static BOOL InitialiserIndex(LPCTSTR folder, LPCTSTR indexFile, BOOL verify);
    static void ConstruireIndex(LPCTSTR folder, CMapStringToString* info, CMapStringToString* symbols,
                                CMapStringToString* files);
    static BOOL SerialiserIndex(CArchive& ar, CMapStringToString* info, CMapStringToString* symbols,
                                CMapStringToString* files);
    static BOOL IndexAJour(const CMapStringToString& files, LPCTSTR folder);
    // Opens the symbol index window under `parent` (the dialog template `text`, "DataLib"
    // when none); 0 without parent or index.
    static LONG AfficherInfoIndex(CWnd* parent, LPCTSTR text);
    // The index window of the template with the font; 0 without template or index.
    static LONG OuvrirFenetreIndex(LPCTSTR templateName, CFont* font);
    // The folder of the symbol libraries (ending with a backslash; empty before the index
    // is opened) and the library file holding a symbol (FALSE when the index has none).
    static CString GetDossierSymboles();
    static BOOL GetFichierSymbole(LPCTSTR name, CString& file);
    static BOOL CopierVersPressePapiers(UINT format, const CObArray& objects);
    static int CollerDepuisPressePapiers(UINT format, CObArray& objects);
    static BOOL EcrireTableau(CArchive& ar, const CObArray& objects);
    static int LireTableau(CArchive& ar, CObArray& objects);

    // Tree operations.
    void AjouterEnfant(CBasicData* object, BOOL enTete = FALSE);
    void InsererApres(CBasicData* object);
    void Detacher();
    void SupprimerEnfants(BOOL precedents);
    BOOL IsDescendantDe(const CBasicData* object) const;
    CBasicData* GetDernierFrere() const;
    int GetNombreEnfants() const;
    CBasicData* GetEnfant(int index, BOOL depuisFin) const;
    CBasicData* ClonerAvecEnfants() const;
    CObjetInterface* GetObjetChoix(BOOL copy) const;
    BOOL SetEtat(DWORD bits, BOOL set);
    BOOL SetLiensSerialises(BOOL links);

    // Queries over the tree.
    CBasicData* GetDataByCle(DWORD key, BOOL subtrees);
    int GetAllDataByCle(CMapPtrToPtr& map, CObArray& objects, BOOL empty, BOOL siblings);
    int GetIdsChoix(CDWordArray& keys, BOOL empty, BOOL siblings);

    CBasicData* m_pParent = nullptr;
    CBasicData* m_pEnfant = nullptr;
    CBasicData* m_pPrecedent = nullptr;
    CBasicData* m_pSuivant = nullptr;
    DWORD m_dwTailleGraf = 0;
    BYTE* m_pGraf = nullptr;
    DWORD m_dwTailleGrafElec = 0;
    BYTE* m_pGrafElec = nullptr;
    CString m_strVersion;
    short m_nNumero = -1;
    DWORD m_dwCle = 0;
    DWORD m_dwEtat = 0x10;
    WORD m_hGraphisme = 0;
    WORD m_nType = 0;
    WORD m_nSousType = 0;
    BOOL m_bRenumerotation = FALSE;
    CString m_strLibelle;
    CString m_strFamille;
    CDWordArray m_dwaObjets;
    CDWordArray m_dwaNouveauxObjets;
    CWordArray m_waValeurs;
    DWORD m_nCx = 0;
    DWORD m_nCy = 0;
    CObjetInterface* m_pChoix = nullptr;
    WORD m_nLangueReferences = 0;
    CStringArray m_saReferences;
    BOOL m_bCollecte = FALSE;
    CDWordArray* m_pdwaSupprimes = nullptr;
    CDWordArray* m_pdwaCrees = nullptr;
    char m_cTypeGraf = 0;
    BOOL m_bPlacementLu = FALSE;
    LONG m_nX = 0;
    LONG m_nY = 0;
    DWORD m_dwPlacement = 0;
    WORD m_nAngle = 0;

protected:
    // Links `object` before or after `reference` under reference's parent; the chain's head.
    static CBasicData* lier(CBasicData* object, CBasicData* reference, BOOL after);
    void setParent(CBasicData* parent);
    void delier();

private:
    friend class DataObjectLoad;
    unsigned long m_nLecture = 0;   // the load that read this object (see ReadObjectBasicData)
};

// One part number of one network element, as the reference lists show it. The views
// above sort and sum these lines; the data objects make them.
class CLigneRef : public CObject {
public:
    CLigneRef() = default;
    explicit CLigneRef(CBasicData* owner) : m_pDonnee(owner) {}
    ~CLigneRef() override = default;

    virtual BOOL GetTexteColonne(int column, CString& out) const;
    virtual short Comparer(int column, const CLigneRef& other) const;
    // ' ' without owner, 'g' placed on the drawing, 'm' with bit 0x10, else 'i'.
    char GetCodeType() const;

    // Inserts this line into `lines`, kept sorted on `columns` (most significant first), at
    // its place: after the lines equal to it on every column. Answers the index, or -2 when
    // the array contradicts its order (nothing is inserted then). The last value is unused.
    int InsererTrie(const CWordArray& columns, CObArray& lines, LPARAM unused = 0);
    // Binary search on one column within the open range (bas, haut) of sorted lines: the
    // index of a line equal to this one, else -1 with the range narrowed to the place
    // where this line goes (between bas and haut).
    int ChercherPlage(int column, const CObArray& lines, int& bas, int& haut) const;
    // Around `egal`, a line equal to this one inside (bas, haut): the last index before the
    // run of equal lines, and the first index after it; -2 when a line contradicts the order.
    int ChercherDebutPlage(int column, const CObArray& lines, int bas, int egal) const;
    int ChercherFinPlage(int column, const CObArray& lines, int egal, int haut) const;

    CBasicData* m_pDonnee = nullptr;   // not owned
    CString m_strReference;
    CString m_strLibelle;
    LONG m_nQuantite = 0;
    LONG m_nQuantiteLot = 1;
    DWORD m_dwMot1 = 0;
    DWORD m_dwMot2 = 0;
};
