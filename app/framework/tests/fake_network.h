// Network objects of the tests: a data object with a name, a functional name and a
// description, stored with its tree; and a catalogue choice with a model and references.
#pragma once

#include <afxcoll.h>

#include "framework/network_objects.h"
#include "widgetry/list_hier.h"

namespace frameworktest {

class CChoixEssai : public CChoixCatalogue {
public:
    CChoixEssai(WORD model = 0, BOOL additional = FALSE) : m_wModele(model), m_bAdditionnel(additional) {}
    void GetDesignation(CString& out) const override { out = m_strDesignation; }
    void GetTexte(CString& out) const override { out = m_strTexte; }
    void GetReferencesChoix(CArray<ReferenceChoix, const ReferenceChoix&>& out) const override {
        out.RemoveAll();
        for (int i = 0; i < m_aReferences.GetSize(); ++i) out.Add(m_aReferences[i]);
    }
    WORD GetIdModele() const override { return m_wModele; }
    BOOL IsAdditionnel() const override { return m_bAdditionnel; }
    void GetNomFonc(CString& out) const override { out = m_strNomFonc; }
    void GetLibelle(CString& out) const override { out = m_strLibelle; }

    WORD m_wModele;
    BOOL m_bAdditionnel;
    CString m_strDesignation, m_strTexte, m_strNomFonc, m_strLibelle;
    CArray<ReferenceChoix, const ReferenceChoix&> m_aReferences;
};

class CDonneeEssai : public CBasicData {
    DECLARE_SERIAL(CDonneeEssai)
public:
    CDonneeEssai() = default;
    explicit CDonneeEssai(LPCTSTR name, LPCTSTR functionalName = "") : m_strNom(name), m_strNomFonc(functionalName) {}
    ~CDonneeEssai() override { delete m_pChoix; }

    void GetNom(CString& out, int) const override { out = m_strNom; }
    void SetNom(LPCTSTR name) override { m_strNom = name; }
    void GetNomFonc(CString& out) const override { out = m_strNomFonc; }
    void SetNomFonc(LPCTSTR name) override { m_strNomFonc = name; }
    BOOL GetTexte(int index, CString& out) const override {
        out = index == 3 ? m_strNomFonc : CString();
        return index == 3;
    }
    void GetDescription(CString& out, int) const override { out = "Description de " + m_strNom; }
    int GetScore(LPARAM value) const override { return m_nScore * int(value); }
    WORD GetFlags() const override { return m_wFlags; }
    CChoixCatalogue* GetChoix(BOOL) const override { return m_pChoix; }
    // Two property lines under the parent line.
    void AjouterProprietes(CListHier* tree, int parent) const override {
        tree->InsertItem("Nom : " + m_strNom, 33, parent, -1, -1);
        tree->InsertItem("Fonction : " + m_strNomFonc, 33, parent, -1, -1);
    }
    void Evenement(int code, LPARAM value) override {
        m_nDernierEvenement = code;
        m_lDerniereValeur = value;
    }
    void Serialize(CArchive& ar) override {
        CBasicData::Serialize(ar);
        if (ar.IsStoring())
            ar << m_strNom << m_strNomFonc;
        else
            ar >> m_strNom >> m_strNomFonc;
    }

    CString m_strNom;
    CString m_strNomFonc;
    int m_nScore = 0;
    WORD m_wFlags = 0;
    CChoixEssai* m_pChoix = nullptr;   // owned
    int m_nDernierEvenement = 0;
    LPARAM m_lDerniereValeur = 0;
};

}  // namespace frameworktest
