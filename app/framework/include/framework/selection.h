// The selection holder of a document frame: which window owns the selection (the one where
// the user last selected something), the objects and identifiers it described when asked,
// and its two capability words. Ownership changes and questions travel as the registered
// selection messages.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include "framework/frame_messages.h"

class CSelection : public CObject {
public:
    CSelection();
    ~CSelection() override;

    // Tells the old owner and its ancestors, then the new owner's ancestors, and asks the
    // owner to describe its selection.
    void SetOwner(CWnd* pProprietaire, WORD nType);
    CWnd* GetOwner();
    WORD GetType() const { return m_nType; }
    // Asks the owner to fill the selection; its answer, 0 without owner.
    LRESULT Interroge();

    void SetObjets(const CObArray& objets);
    void SetObjet(CObject* pObjet);
    CObject* GetObjet(int nIndex) const;
    int GetObjets(CObArray& objets) const;
    int GetNombreObjets() const { return int(m_aObjets.GetSize()); }
    void SetIds(const CDWordArray& ids, BOOL bGarder);
    void AddId(DWORD dwId, BOOL bGarder);
    DWORD GetId(int nIndex) const;
    int GetIds(CDWordArray& ids, BOOL bVider);

    CWnd* m_pProprietaire;
    CObArray m_aObjets;
    CDWordArray m_adwIds;
    WORD m_nType;
    DWORD m_dwActionsA;
    DWORD m_dwActionsB;

private:
    // An owner whose window is gone is forgotten, as if it had been replaced by none.
    void oublierProprietaireDisparu();
    HWND m_hWndProprietaire;
};

// A document frame that keeps a selection for its windows (the split frame): its holder,
// and what the frame's commands can do for given objects of a kind.
class CCadreAvecSelection {
public:
    virtual ~CCadreAvecSelection() = default;
    virtual CSelection* GetSelection() = 0;
    virtual LONG GetActionsSelection(const CObArray& objets, WORD nType) = 0;
};

// The selection holder of a window's parent frame, or null.
CSelection* SelectionDuCadre(CWnd* pFenetre);
