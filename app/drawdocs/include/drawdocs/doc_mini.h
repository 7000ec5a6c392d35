// The framework drawing document: the network's data objects drawn as symbols on a
// drawing-engine drawing, with a paper format of four pages, a background plan and its
// title block, and the drop of data objects from the other windows.
//
// CDocBasic turns the selection gestures of the drawing-engine document into operations on
// lists of engine ids passed through hooks before and after each change; CDocMini fills
// the hooks so that a symbol never moves, disappears or gets selected without the objects
// its data object ties to it, and keeps data objects and drawing in step.
// CDocApminDessinCree is the leaf that the grammars create.
#pragma once

#include "drawdocs/doc_sketch.h"
#include "drawdocs/rect_finder.h"

#include <afxcoll.h>
#include <afxwin.h>

class CBasicData;
class CDocData;
class CSelection;
class CSketchData;
class CAttributFondPlan;
class CInfoGenListe;
class CDezorodoDoc;

// Engine object records found by key: the framework document's map.
class CMapDWordToOb;

class CDocBasic : public CDocSketch {
public:
    CDocBasic() = default;
    ~CDocBasic() override = default;

    BOOL SerializeFile(HFILE file, int mode, RECT* work) override;
    BOOL EmptySelection(CPointArray* area) override;
    BOOL DeleteSelection(CPointArray* area) override;
    LONG DoSelection(int* selectState, const RECT* gesture, CPointArray* area) override;

    // Hooks before and after each change of the drawing, in slot order; TRUE here.
    virtual BOOL OnPreDelete(CDWordArray& ids);
    virtual BOOL OnPostDelete(CDWordArray& ids);
    virtual BOOL OnPreMove(CDWordArray& ids, LONG dx, LONG dy);
    virtual BOOL OnPostMove(CDWordArray& ids, LONG dx, LONG dy, CPointArray* area);
    virtual BOOL OnPreCopy(CDWordArray& ids, LONG dx, LONG dy);
    virtual BOOL OnPostCopy(CDWordArray& newIds, CDWordArray& oldIds, LONG dx, LONG dy, CPointArray* area);
    virtual BOOL OnPreSelect(CDWordArray& ids, CDWordArray& current);
    virtual BOOL OnPostSelect(CDWordArray& ids, CDWordArray& current);
    virtual BOOL OnPreUnselect(CDWordArray& ids);
    virtual BOOL OnPostUnselect(CDWordArray& ids);
    virtual BOOL OnPreAdd(WORD ghost, LONG x, LONG y, int kind);
    virtual BOOL OnPostAdd(CDWordArray& ids, LONG x, LONG y, CPointArray* area);
    virtual BOOL CrochetSansArgument();
    virtual BOOL CrochetUnArgument(LPARAM value);
    // Mode 0 (and above 2) moves the selection, 1 and 2 copy it (2 selects the copies).
    virtual BOOL DeplacerOuCopier(int mode, LONG dx, LONG dy, CPointArray* area);
    virtual void OnDebutDrag(int code, int phase, POINT point);
    virtual BOOL AjusterPoint(POINT* point);
    // Drops the ghost drawing at (x, y): kind 1 plain objects, 2 one symbol, 3 one symbol
    // per non-empty layer, 4 one symbol per polygon, text or symbol. The id of the symbol
    // for kind 2, else 0.
    virtual DWORD AddGhost(LONG x, LONG y, int kind, CPointArray* area, int level);
    virtual BOOL PeutAjouterGhost(int kind);
    virtual BOOL SelectionnerIds(CDWordArray& ids, BOOL select);
    virtual BOOL GetTableCalques(int* levels, DWORD savedLayers);

    using CDocSketch::AddGhost;

    // The selected ids, in selection order.
    int GetSelectedIds(CDWordArray& ids);
    // The compact drawing placed as one symbol "DocBasic" at (x, y) on the level (0 to 31;
    // other values keep the active layer); its id, 0 when none.
    DWORD AddCompactAsOneSymbol(WORD compact, LONG x, LONG y, int level, BOOL flag);
    // One symbol per non-empty layer of the compact drawing; the count of symbols.
    int AddCompactWithMultiLevel(WORD compact, LONG x, LONG y, CDWordArray& ids, const int* levels, BOOL flag);
    // One symbol per polygon, text or symbol of the compact drawing; the count.
    int AddCompactAsSymbols(WORD compact, LONG x, LONG y, CDWordArray& ids, const int* levels, BOOL flag);
    // Adds the drawn rectangle of each listed object to the area.
    void AddIdsArea(const CDWordArray& ids, CPointArray* area);
};

class CDocMini : public CDocBasic {
public:
    CDocMini();
    ~CDocMini() override;

    // Overrides of the drawing-engine document.
    BOOL New(RECT* work, char* title) override;
    BOOL SerializeFile(HFILE file, int mode, RECT* work) override;
    BOOL CreateText(const char* text, const POINT* at, CPointArray* area) override;
    BOOL CreateCotesText(DWORD group, const POINT* a, const POINT* b, double length, DWORD style,
                         const POINT* textPoint, int rotation, const char* text, int colour,
                         CPointArray* area) override;
    LONG DrawGhostAt(HDC hdc, const POINT* point) override;
    BOOL CopySelection(HDC hdc) override;
    BOOL ReadClipboard(LPARAM value) override;

    // Overrides of the hooks of CDocBasic.
    BOOL OnPreDelete(CDWordArray& ids) override;
    BOOL OnPostDelete(CDWordArray& ids) override;
    BOOL OnPreMove(CDWordArray& ids, LONG dx, LONG dy) override;
    BOOL OnPostMove(CDWordArray& ids, LONG dx, LONG dy, CPointArray* area) override;
    BOOL OnPreCopy(CDWordArray& ids, LONG dx, LONG dy) override;
    BOOL OnPostCopy(CDWordArray& newIds, CDWordArray& oldIds, LONG dx, LONG dy, CPointArray* area) override;
    BOOL OnPreSelect(CDWordArray& ids, CDWordArray& current) override;
    BOOL OnPreUnselect(CDWordArray& ids) override;
    BOOL OnPreAdd(WORD ghost, LONG x, LONG y, int kind) override;
    BOOL OnPostAdd(CDWordArray& ids, LONG x, LONG y, CPointArray* area) override;
    void OnDebutDrag(int code, int phase, POINT point) override;
    BOOL AjusterPoint(POINT* point) override;

    // Its own virtual operations, in slot order.
    virtual BOOL SetSegment(WORD segment);
    virtual BOOL GetSelection(CSelection* holder);
    virtual LONG Inutilise(LPARAM value);
    virtual BOOL SetInfoGen(CInfoGenListe* information, CPointArray* area);
    virtual BOOL SetFormat(WORD format, BOOL landscape);
    virtual BOOL SetFondPlan(DWORD plan);
    virtual BOOL SetValeursCartouche(const CString* texts);
    virtual BOOL SetNumeroFolio(int number);
    virtual BOOL ApresChangementZoneUtile(RECT previous);
    virtual BOOL EcrireSelection(LPCSTR fileName);
    virtual BOOL LireSelection(LPCSTR fileName);
    virtual BOOL SupprimerSelection(BOOL confirm, CPointArray* area);
    virtual BOOL EffacerNomsFonctionnels();
    virtual BOOL GetCalqueStyleNoms(LONG* level, DWORD* style);
    virtual BOOL RetirerNomsFonctionnels(const CObArray& objects, CPointArray* area);
    virtual BOOL DessinerNomsFonctionnels(const CObArray& objects, CPointArray* area);
    virtual BOOL SetGhostData(CBasicData* object);
    virtual BOOL DeposerGhost(LONG x, LONG y, CPointArray* area);
    virtual BOOL RenvoyerSelection(CPointArray* area);
    virtual BOOL EclaterSelection(CPointArray* area);
    virtual BOOL RecollerSelection(CPointArray* area);
    virtual BOOL OrienterSelection(CPointArray* area);
    virtual WORD GetSketch(WORD segment);
    virtual BOOL OrienterObjet(CBasicData* object, DWORD id, CPointArray* area);
    virtual void OnCopieDonnee(CBasicData* source);
    virtual BOOL PlacerFondPlan(WORD plan);
    virtual BOOL EffacerFondPlan();
    virtual BOOL PlacerAttributsPage(DWORD symbol, LONG x, LONG y, int page, CObArray* attributes);
    virtual WORD GetGraphismeDonnee(CBasicData* object);
    virtual BOOL ConstruireMenu(CMenu* menu, const CObArray& objects, BOOL incomplete);
    virtual BOOL MenuEdition(CMenu* menu, BOOL canPaste, BOOL hasObjects, BOOL incomplete);
    virtual BOOL MenuSuppression(CMenu* menu, const CObArray& objects, BOOL incomplete, BOOL separator);
    virtual BOOL MenuProprietes(CMenu* menu, const CObArray& objects, BOOL separator);
    virtual BOOL MenuFin(CMenu* menu, BOOL separator);
    virtual void PlacerDonnee(CBasicData* object, LONG x, LONG y);
    virtual void DetacherDonnee(CBasicData* object, BOOL clear);
    virtual int GetElementsSelection(CObArray& records, BOOL* incomplete);
    virtual int GetDonneesDistinctes(CObArray& objects, BOOL* incomplete);
    virtual CBasicData* GetGroupeParent(CBasicData* object);
    virtual int GetDonneesIds(const CDWordArray& ids, CObArray& objects, BOOL* incomplete);
    virtual int EtendreIds(int code, CDWordArray& ids, CDWordArray* result);
    virtual void CurseurDocument(BOOL restore);
    virtual BOOL VerifierGhost(POINT* point, BOOL flag);
    virtual BOOL GetRectGhost(WORD drawing, RECT* rect, int kind);
    virtual BOOL AjusterGhost(int kind, int item, POINT* point, CDWordArray& ids);
    virtual BOOL AccepterChevauchement(int kind, int item, LONG x, LONG y, const RECT* rect, CDWordArray& ids);
    virtual DWORD GetMasqueCalques(int kind);
    virtual void GetElementsExclus(CRectFinder* finder, CMapPtrToPtr& excluded);
    virtual BOOL PreparerDrag(const CObArray& objects, BOOL fromGhost);
    virtual int PreparerGhostColle(const CObArray& objects);

    // Not virtual.
    void SetType(LONG type);
    LONG GetType() const { return m_nType; }
    void SetDocData(CDocData* block);
    BOOL EstDessinVide();
    // The format's rectangle, (-10 W, 10 H, 10 W, -10 H); empty for a format outside 0 to 4.
    RECT GetRectFormat() const;
    // The useful area, or the format rectangle when the useful area is all zero.
    void GetZoneUtile(RECT* out) const;
    void SetZoneUtile(const RECT& area) { m_rcZoneUtile = area; }
    // The quarter of the format rectangle that is page 1 to 4 (empty outside).
    RECT GetRectQuart(int page) const;
    // The useful area moved to the page.
    RECT GetRectPageDe(int page) const;
    void SetPage(int page);
    BOOL SetCalques(DWORD mask, CPointArray* area);
    BOOL EstPageVide(int page);
    // The highest page of 1 to 4 that is not empty, 1 when all are.
    int GetNombrePagesNonVide();
    BOOL SetInfoFondPlan(LPCSTR libfol, LPCSTR radica, CPointArray* area);
    BOOL SetNbPagesMax(int count);

    // The engine-object records.
    BOOL EnregistrerElement(CSketchData* record);
    CSketchData* GetElement(DWORD id);
    CBasicData* GetDonnee(DWORD id);
    CSketchData* NouvelElement(DWORD id, CBasicData* object);
    BOOL LierObjet(DWORD id, LONG x, LONG y, CBasicData* object, LONG extra);
    void DelierObjet(DWORD id, BOOL notifyRemoval, BOOL notifyReset);

    // Deletion, move and copy helpers.
    void DetruireObjets(const CDWordArray& ids, CPointArray* area);
    BOOL AjouterDonnee(CBasicData* object);
    void ViderGhostData(BOOL deleteOwned);
    void SetDraggedData(WORD drawing, CBasicData* first, BOOL freeOld);
    BOOL SelectionPoint(LONG x, LONG y, CPointArray* area);
    BOOL DessinerGhostData(HDC hdc);
    int FindOverlappingIds(int kind, const RECT* rect, CDWordArray& ids, DWORD exclude);
    int FindAtPointIds(int kind, LONG x, LONG y, CDWordArray& ids, DWORD exclude);
    BOOL AfficherMenuContextuel(LONG x, LONG y, CWnd* window);
    BOOL SelectionOrientable();

    // Read access for the names and the tests.
    CBasicData* GetDonnees() const { return m_pDonnees; }
    CMapDWordToOb* GetMapElements() const { return m_pMapElements; }
    CObArray* GetAttributs() const { return m_pAttributs; }
    WORD GetSegment() const { return m_wSegment; }
    WORD GetFormat() const { return m_wFormat; }
    BOOL GetPaysage() const { return m_bPaysage; }
    const RECT& GetRectPage() const { return m_rcPage; }
    const RECT& GetRectLimites() const { return m_rcLimites; }
    WORD GetModeGhost() const { return m_wModeGhost; }
    CObArray& GetGhostData() { return m_aGhostData; }
    CObArray& GetElementsColles() { return m_aElementsColles; }
    CRectFinder& GetFinder() { return m_finder; }
    void SetConfirmerDonnees(BOOL confirm) { m_bConfirmerDonnees = confirm; }
    void SetPowerUser(BOOL on) { m_bPowerUser = on; }
    void SetVerticalSeul(BOOL on) { m_bVerticalSeul = on; }
    void SetOrigine(POINT origin) { m_ptOrigine = origin; }
    WORD GetGhostDeplace() const { return m_hGhostDeplace; }
    WORD GetGhostCopie() const { return m_hGhostCopie; }

protected:
    // Sends "#DataMiseAJour" to the active child frame (nothing without one).
    void NotifierDonnees(WPARAM code, CObject* object);
    // The compact drawing of the ids on the drawing of segment 0, moved by minus the origin.
    WORD CompactDesIds(const CDWordArray& ids, const POINT* origin);
    // Rebuilds the instances of the named attributes after a change of their values.
    void MajAttributs(const char* const* names, int count, CPointArray* area);
    CAttributFondPlan* TrouverAttribut(LPCSTR name) const;
    void FreeGhostDrawings();
    void DeleteExtracts();
    void PreparerCopie(DWORD* savedLayers, CDWordArray& kept);
    void RestaurerCopie(DWORD savedLayers, const CDWordArray& kept);
    BOOL CollerDonnees();

    CBasicData* m_pDonnees;
    CMapDWordToOb* m_pMapElements;
    CObArray* m_pAttributs;
    CObArray m_aGhostData;
    CObArray m_aElementsColles;
    RECT m_rcLimites;
    RECT m_rcZoneUtile;
    RECT m_rcPage;
    POINT m_ptOrigine;
    POINT m_ptDernierTest;
    POINT m_ptDernierAjuste;
    CRectFinder m_finder;
    CRectFinder* m_pFinderDeplaces;
    CRectFinder* m_pFinderAttaches;
    CRectFinder* m_pFinderCopies;
    CRectFinder* m_pFinderGhost;
    WORD m_wEtatVerif;
    WORD m_hGhostDeplace;
    WORD m_hGhostCopie;
    WORD m_hGhostAttaches;
    LONG m_nType;
    LONG m_nEchelle;
    BOOL m_bConfirmerDonnees;
    BOOL m_bTitreMenu;
    WORD m_wModeGhost;
    WORD m_wModeSuppression;
    WORD m_wFormat;
    BOOL m_bPaysage;
    BOOL m_bVerticalSeul;
    BOOL m_bPowerUser;
    BOOL m_bConfirmer;
    BOOL m_bCtrlDebut;
    HCURSOR m_hCurseurSauve;
    DWORD m_dwStyleTexte;
    LONG m_nCalqueNoms;
    WORD m_wSegment;
    WORD m_hAutreDessin;
};

// The document that "ApminCreate_Doc" creates.
class CDocApminDessinCree : public CDocMini {
public:
    CDocApminDessinCree() = default;
    ~CDocApminDessinCree() override;
};

// Ghost modes: what the ghost data stands for.
enum : WORD {
    kGhostAucun = 0,
    kGhostGlisse = 256,
    kGhostDonnee = 257,
    kGhostRenvoi = 258,
    kGhostColle = 512,
    kGhostColleUn = 513,
    kGhostSuppression = 528,
};
