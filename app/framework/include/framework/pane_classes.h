// The panes of a document frame that the AS-i application provides (the store view with its
// lists, the references page, the assembly page): the framework finds their classes by
// runtime-class name and calls them through the small interfaces below. Each has a plain
// stand-in, used when the application registered no class of that name.
#pragma once

#include "afxwin.h"

class CBasicData;
class CDragList;
class CListeInfo;

// What the split frame and the named functions ask of a store-pane view.
class CVueMagasinOps {
public:
    virtual ~CVueMagasinOps() = default;
    virtual void SetMode(int nMode) = 0;
    // Set once after creation: which of the two lists the view shows.
    virtual void SetAffichage(BOOL bListeMagasin, BOOL bListeInfo) = 0;
    virtual CListeInfo* GetListeInfo() = 0;
    virtual CDragList* GetListeMagasin() = 0;
    // The data object the store list holds for its current line, or null.
    virtual CBasicData* GetDonneeCourante() { return nullptr; }
    // Whether the store list's selection qualifies for the test value (-2: any action).
    virtual BOOL TesterSelection(LONG) { return FALSE; }
};

// What the working view asks of its references page (logical tab 1).
class CPageReferencesOps {
public:
    virtual ~CPageReferencesOps() = default;
    virtual void SetMode(int nMode) = 0;
    // Whether its references grid holds more than its title row.
    virtual BOOL HasReferences() = 0;
    // Writes the grid's data rows to the path as a text file.
    virtual void ExportRefs(LPCTSTR lpszChemin) = 0;
    // The two list captions of a configuration, in a language.
    virtual void SetLibellesListe(LPCTSTR, LPCTSTR, WORD) {}
};

// The class registered under the name, when it is a view class; else the stand-in.
CRuntimeClass* ClassePanneau(LPCSTR lpszNom, CRuntimeClass* pRemplacant);

// The classes a split frame publishes while it builds its panes (null: the default), read by
// the store views and the working view it creates.
struct ClassesPanneaux {
    CRuntimeClass* pListeMagasin = nullptr;
    CRuntimeClass* pListeInfo = nullptr;
    CRuntimeClass* pPagePrincipale = nullptr;
    CRuntimeClass* pPageReferences = nullptr;
};
ClassesPanneaux& ClassesPanneauxPubliees();

// The stand-ins: a store view with a store list and an information list; a references page
// without references; an empty assembly page.
class CVueMagasinSimple : public CView, public CVueMagasinOps {
    DECLARE_DYNCREATE(CVueMagasinSimple)
public:
    CVueMagasinSimple();
    ~CVueMagasinSimple() override;
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override;
    void SetMode(int nMode) override { m_nMode = nMode; }
    void SetAffichage(BOOL bListeMagasin, BOOL bListeInfo) override;
    CListeInfo* GetListeInfo() override { return m_pListeInfo; }
    CDragList* GetListeMagasin() override { return m_pListeMagasin; }

    int m_nMode;
    BOOL m_bListeMagasin;
    BOOL m_bListeInfo;
    CDragList* m_pListeMagasin;
    CListeInfo* m_pListeInfo;

protected:
    void creerListes();
    void placerListes();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnDataMiseAJour(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CPageReferencesSimple : public CView, public CPageReferencesOps {
    DECLARE_DYNCREATE(CPageReferencesSimple)
public:
    void OnDraw(CDC*) override {}
    void SetMode(int nMode) override { m_nMode = nMode; }
    BOOL HasReferences() override { return FALSE; }
    void ExportRefs(LPCTSTR) override {}
    int m_nMode = -1;
};

class CVueMontageSimple : public CView {
    DECLARE_DYNCREATE(CVueMontageSimple)
public:
    void OnDraw(CDC*) override {}
};
