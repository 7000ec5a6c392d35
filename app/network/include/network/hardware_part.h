// The hardware part of the AS-i document: the network as a tree of nodes in wiring order,
// each carrying one element, with the network's address table, the lists the views and
// the consumption need, the slave list export and the network summary; and the two
// factors that weigh current consumption.
#pragma once

#include <afxcoll.h>
#include <afxwin.h>

#include <unordered_set>

#include "network/address_table.h"

class CAsiData;
class CAsiDataVueMat;

// One node of the hardware tree: its child nodes in wiring order and its element (none
// for the root). A node owns both.
class CNoeudMat : public CObject {
public:
    CNoeudMat() : m_listeEnfants(10) {}
    ~CNoeudMat() override;
    void Serialize(CArchive& ar) override;

    CPtrList m_listeEnfants;   // of CNoeudMat*
    CAsiDataVueMat* m_pData = nullptr;

private:
    void lire(CArchive& ar, int depth, std::unordered_set<const CObject*>& elements);
    void ecrire(CArchive& ar) const;
    friend class CAsiDocMat;
};

class CAsiDocMat : public CObject {
    DECLARE_SERIAL(CAsiDocMat)
public:
    CAsiDocMat();
    ~CAsiDocMat() override;
    CAsiDocMat(const CAsiDocMat&) = delete;
    CAsiDocMat& operator=(const CAsiDocMat&) = delete;

    int AjouterNoeud(CAsiData* parent, CAsiData* sibling, CAsiData* first, CAsiData* second, CAsiDataVueMat* element);
    int SupprimerNoeud(CAsiData* element);
    POSITION GetPremierePosition(CNoeudMat* node) const;
    CNoeudMat* GetSuivant(POSITION& pos, CAsiData*& extension, CAsiData*& element) const;
    void GetConsommateurs(CObArray& list) const;
    void GetEsclaves(CObArray& list) const;
    void GetAlimentations(CObArray& list) const;
    int GetDescendants(CAsiData* element, CObArray& list) const;
    // Every element of the tree, in tree order.
    void GetTousElements(CObArray& list) const;
    int ExporterEsclaves(CStdioFile& file) const;
    int CalculerResume(CStringArray& out, double variableFactor, double globalFactor) const;
    void Serialize(CArchive& ar) override;

    CTableAdresses* GetTableAdresses() const { return m_pTableAdresses; }
    int GetNbEsclaves() const { return m_nEsclaves; }
    int GetNbMaxEsclaves() const { return m_nMaxEsclaves; }
    DWORD GetMotStocke() const { return m_dwMot; }
    CNoeudMat& GetRacine() { return m_racine; }

    // Deeper node trees than this are refused when read: no real network nests so far.
    static constexpr int kProfondeurMax = 64;

private:
    friend class CNoeudMat;
    // The elements a reading gave its nodes so far.
    using ElementsLus = std::unordered_set<const CObject*>;
    static CAsiDataVueMat* lireElement(CArchive& ar, ElementsLus& elements);
    bool imbricationCoherente() const;
    void delierElements();
    CNoeudMat* chercher(const CAsiData* element, CNoeudMat** parent = nullptr) const;
    void reconstruireAdresses(CArchive& ar);

    CNoeudMat m_racine;
    CTableAdresses* m_pTableAdresses = nullptr;
    int m_nEsclaves = 0;
    int m_nMaxEsclaves = 31;
    DWORD m_dwMot = 0;
};

class CAsiDocConso : public CObject {
    DECLARE_SERIAL(CAsiDocConso)
public:
    CAsiDocConso() = default;
    void Serialize(CArchive& ar) override;

    LONG m_nSegmentSelectionne = -1;
    double m_dFacteurVariable = 0.5;
    double m_dFacteurGlobal = 1.0;
};
