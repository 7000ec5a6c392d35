// The quantity information of a model instance: whether it has a quantity of its own,
// whether it follows its parent's proportionally, whether the user may edit it, its value,
// bounds, kind and title.
#pragma once

#include <afx.h>

#include "moddsp/var_calc.h"
#include "qryset/ext_model.h"

class CModExtModel;

class CInfoQte {
public:
    // Model A answers the block questions, model B the title; the parent factor is unused.
    BOOL Init(const CModExtModel& a, const CModExtModel& b, LPCSTR code, const CQuantiteRegles& regles,
              const ExtModelEntry* entree, LONG quantiteParent, LONG facteurParent);
    BOOL SetQuantity(LONG q);

    DWORD GetQuantityFlag() const { return m_bQuantity; }
    DWORD GetProportional() const { return m_bProportional; }
    DWORD GetEditable() const { return m_bEditable; }
    LONG GetQuantity() const { return m_nQuantity; }
    LONG GetFactor() const { return m_nFactor; }
    LONG GetMin() const { return m_nMin; }
    LONG GetMax() const { return m_nMax; }
    LONG GetQte3() const { return m_nQte3; }
    WORD GetKind() const { return m_nKind; }
    LPCSTR GetAux() const { return m_strAux; }
    LPCSTR GetTitle() const { return m_strTitle; }

private:
    DWORD m_bQuantity = 1;
    DWORD m_bProportional = 0;
    DWORD m_bEditable = 1;
    LONG m_nQuantity = 0;
    LONG m_nFactor = 1;
    LONG m_nMin = 0;
    LONG m_nMax = 0;
    LONG m_nQte3 = 0;
    WORD m_nKind = 0;
    CString m_strAux;
    CString m_strTitle;
};
