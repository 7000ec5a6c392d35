// The network view's tree: one item per element of the network under one root item, the
// bookkeeping of the network's content (master, slaves, addresses, segments and their
// supplies, safety monitors), the rules by which dragged elements are placed, inserted and
// removed, and the catalogue check of the network before the tree is filled. The network
// itself belongs to the hardware part; the caller applies to it what these operations
// return.
#pragma once

#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <map>
#include <optional>

#include "network/asi_data.h"

class CAsiData;
class CAsiDataVueMat;
class CAsiDocMat;
class CNoeudMat;
class CTableAdresses;
class ImprimanteArbre;

class CArbreReseau {
public:
    explicit CArbreReseau(CTreeCtrl* tree);
    virtual ~CArbreReseau();
    CArbreReseau(const CArbreReseau&) = delete;
    CArbreReseau& operator=(const CArbreReseau&) = delete;

    // Life and filling.
    void Init(CAsiDocMat* hardware);
    void Remplir(CAsiDocMat* hardware);
    void RemplirNoeud(HTREEITEM item, CAsiDocMat* hardware, CNoeudMat* node);

    // Queries (the root stands for no element).
    HTREEITEM GetItemRacine() const { return m_hRacine; }
    CAsiDataVueMat* GetData(HTREEITEM item) const;
    CAsiDataVueMat* GetDataSelection() const;
    CAsiDataVueMat* GetDataParentSelection() const;
    HTREEITEM GetItemParent(HTREEITEM item) const;
    HTREEITEM GetItemSelection(HTREEITEM& item) const;
    void SelectionnerItem(HTREEITEM item);
    CAsiDataVueMat* SelectionnerAuPoint(CPoint point);
    HTREEITEM TrouverItem(HTREEITEM item, const CAsiData* element) const;
    void GetDescendants(HTREEITEM item, CObArray& array, BOOL recursive) const;
    CAsiDataVueMat* GetDernierDescendant(HTREEITEM item) const;
    void GetTousItems(HTREEITEM item, CArray<HTREEITEM, HTREEITEM>& items) const;
    BOOL GetConnecteurRallonge(HTREEITEM item, HTREEITEM& connector, HTREEITEM& extension) const;
    int GetSegment(HTREEITEM item) const;
    int GetDernierSegment() const;
    int GetIndexImage(const CAsiData* element);
    int MajConnecteur(CAsiDataVueMat* element);

    // Item insertion.
    HTREEITEM InsererItem(HTREEITEM item, CAsiDataVueMat* element, int mode);
    HTREEITEM InsererItems(HTREEITEM& item, CAsiDataVueMat* connector, CAsiDataVueMat* extension,
                           CAsiDataVueMat* element, int mode);

    // Editing rules.
    BOOL PeutInserer(const CAsiDataVueMat* element, HTREEITEM target, int mode, CString& message) const;
    int InsererElement(CAsiDataVueMat* element, CPoint point, CAsiDataVueMat*& connector, CAsiDataVueMat*& extension,
                       CAsiDataVueMat*& sibling, CAsiDataVueMat*& parent, CObArray& changed, CObArray& removed);
    int SupprimerElement(HTREEITEM item, CObArray& removed, CObArray& changed);
    int SupprimerRepeteur(HTREEITEM item, CAsiDataVueMat*& repeater, CAsiDataVueMat*& supply, CObArray& changed);
    void LibererDonnees(CObArray& removed, CObArray& changed);
    BOOL VerifierMaitre(const CAsiDataVueMat* master, CObArray& removed, CObArray& changed);
    BOOL ConvertirAdresses(HTREEITEM item, CObArray& changed, BOOL ab);
    void RenumeroterSegments(HTREEITEM item, CObArray& changed);

    // Drop targets and drag feedback.
    BOOL GetCibleDepot(CPoint point, HTREEITEM& item, int& mode) const;
    BOOL GetCibleDepotNonAsi(CPoint point, HTREEITEM& item, int& mode) const;
    void DebutDrag(const CAsiData* element, CPoint point, CWnd* window);
    HTREEITEM DeplacerDrag(CPoint point, const CAsiData* element, CWnd* window);
    void FinDrag(CWnd* window);

    // Drawing of the items' texts.
    void OnCustomDraw(NMHDR* notification, LRESULT* result);

    // The catalogue check of the network before the tree is filled.
    void VerifierCatalogue(CAsiDocMat* hardware);
    static int GetNombreDescendants(CAsiDocMat* hardware, CAsiData* element, CObArray& array);
    static short VerifierModele(LPCTSTR catalogue, WORD model);
    static void SignalerReference(LPCTSTR partNumber);
    static int DemanderRemplacement(LPCTSTR oldPart, LPCTSTR newPart);

    // Printing through the application's tree printer, made on first use.
    BOOL PreparerImpression(CPrintInfo* pInfo);
    void Imprimer(CDC* pDC, CPrintInfo* pInfo, const RECT& rZone);

    // Bookkeeping, read by the view and the tests.
    CTreeCtrl* m_pArbre = nullptr;
    int m_nTailleIcone = 0;
    CImageList* m_pListeImages = nullptr;
    HTREEITEM m_hRacine = nullptr;
    std::map<DWORD, int> m_mapImages;
    HTREEITEM* m_phAlimentations = nullptr;
    int m_nSegments = 0;
    CTableAdresses* m_pTableAdresses = nullptr;
    BOOL m_bMaitre = FALSE;
    CAsiDataVueMat* m_pMaitre = nullptr;
    int m_nEsclaves = 0;
    int m_nMaxEsclaves = 0;
    int m_nMoniteursSecurite = 0;
    HTREEITEM m_hCibleDrag = nullptr;
    ImprimanteArbre* m_pImpression = nullptr;  // owned

private:
    // The settings of the elements' texts while a fill runs (read once for all its items).
    std::optional<CAsiDataVueMat::ReglagesTexte> m_reglagesTexte;

    // False while m_pListeImages is the fixed pictures' list shared by every tree.
    bool m_bImagesPropres = false;

    void CreerImages();
    bool imagesPropres();
    HTREEITEM ajouterItem(HTREEITEM parent, HTREEITEM after, CAsiDataVueMat* element, HTREEITEM deplier);
    void entrerAlimentation(CAsiDataVueMat* element, HTREEITEM item);
    bool estDerivation(HTREEITEM item) const;
    HTREEITEM cible(CPoint point, const CAsiData* element, int& mode) const;
    void validerAncienneCible();
};
