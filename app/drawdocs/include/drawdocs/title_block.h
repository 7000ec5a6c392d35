// The title-block records of a framework drawing document: one CAttributFondPlan per
// attribute position of the background plan (name, label, value, text placement) owning
// one instance record per placed text (a page of one drawing). They are stored with the
// framework document's data block, so their archive forms are exact: schema 0, the older
// 20-byte instance and the current 24-byte one.
#pragma once

#include "drawdocs/point_array.h"

#include <afx.h>
#include <afxcoll.h>

// A placed text of an older file: number, position, text object, plan symbol. Only read.
class CInstanceAttribut : public CObject {
    DECLARE_SERIAL(CInstanceAttribut)
public:
    CInstanceAttribut() = default;
    void Serialize(CArchive& ar) override;
    // The segment of the drawing that holds the text: -1 (0xFFFF) for the older form.
    virtual WORD GetKind() const { return 0xFFFF; }

    LONG m_nNumero = -1;
    LONG m_x = 0;
    LONG m_y = 0;
    DWORD m_dwTexte = 0;
    DWORD m_dwSymbole = 0;
};

// A placed text with the segment (0 or 4) of the drawing that holds it.
class CInstanceAttributNew : public CInstanceAttribut {
    DECLARE_SERIAL(CInstanceAttributNew)
public:
    CInstanceAttributNew() = default;
    explicit CInstanceAttributNew(WORD kind) : m_wKind(kind) {}
    void Serialize(CArchive& ar) override;
    WORD GetKind() const override { return m_wKind; }

    WORD m_wVersion = 1;   // only stored
    WORD m_wKind = 0xFFFF;
};

class CAttributFondPlan : public CObject {
    DECLARE_SERIAL(CAttributFondPlan)
public:
    CAttributFondPlan() = default;
    CAttributFondPlan(LPCSTR name, LPCSTR label);
    CAttributFondPlan(const CAttributFondPlan&) = delete;
    CAttributFondPlan& operator=(const CAttributFondPlan&) = delete;
    ~CAttributFondPlan() override;
    void Serialize(CArchive& ar) override;

    void SetValeur(LPCSTR text) { m_strValeur = text != nullptr ? text : ""; }
    void SetPosition(LONG x, LONG y, DWORD style, BYTE orientation);
    // Places the text of page `number` for the drawing of segment `kind` on the plan symbol
    // placed at (x, y), replacing the instance at its index (number + kind for a kind above
    // 0); the new text's id, 0 when it cannot be made.
    DWORD AjouterInstance(WORD drawing, int number, DWORD symbol, LONG x, LONG y, WORD kind);
    // Makes the texts of the instances of a kind again (0xFFFF: every kind), their
    // rectangles before and after added to the area (when there is one).
    void MajInstances(WORD drawing, WORD kindFilter, CPointArray* area);
    CInstanceAttribut* GetInstance(int index) const;
    // The text an instance shows: its number when the attribute is numbered, else the value.
    CString TexteAffiche(int number) const;

    CString m_strNom;
    CString m_strLibelle;
    CString m_strValeur;
    LONG m_nDx = 0;
    LONG m_nDy = 0;
    DWORD m_dwStyle = 0;
    BYTE m_nOrientation = 0;
    LONG m_bNumerote = 0;
    CObArray m_aInstances;

private:
    DWORD createText(WORD drawing, int number, DWORD symbol, LONG x, LONG y) const;
    void deleteInstances();
};
