// The two modeless information windows: one for catalogue choice objects, one for network
// data objects. Each shows one object (titled with its name) or a list of objects as a
// read-only tree whose lines the objects add themselves.
#pragma once

#include <afxcoll.h>
#include <afxwin.h>

#include "framework/network_objects.h"
#include "widgetry/list_hier.h"

// The tree of the information windows (and the base of the drag list): item images by
// line kind, and clicks on a line's image or expand button that open or close it.
class CArbreInfo : public CListHier {
public:
    // Zones of a line under a point.
    enum { kZoneAucune = -1, kZoneBouton = 1, kZoneImage = 2 };

    void SetImages(int width, int height, int bitmap0, int bitmap1, int bitmap2);
    // Makes the image list of the stored size and gives every line its images: bitmaps 0
    // and 1 to lines that may have children, bitmap 2 to the others.
    virtual void ReconstruireImages();
    // The line under the point (-1 for none) and the zone of it the point lies in.
    virtual int ZoneSous(CPoint point, int* zone);

    int m_cxImage = 0;
    int m_cyImage = 0;
    int m_nBitmaps[4] = {-1, -1, -1, -1};

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CFenetreInfo : public CDialog {
public:
    CFenetreInfo(LPCTSTR lpszModele, CWnd* pParent);
    ~CFenetreInfo() override;

    virtual void ConfigurerArbre();
    void SetFont(CFont* font);
    // Places the OK button (80 x 24, centred at the bottom) and the tree above it.
    void Disposer();

    int m_nEtat = -1;
    UINT m_nOptions = 3;
    CString m_strModele;
    CArbreInfo m_arbre;
    CFont* m_pFont = nullptr;
    CWnd* m_pParent = nullptr;

protected:
    BOOL OnInitDialog() override;
    // Creates the window on first display; FALSE when it cannot be made.
    BOOL Preparer();
    // Images rebuilt and the window shown.
    void Montrer(LPCTSTR title);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

class CFenetreInfoChoix : public CFenetreInfo {
public:
    using CFenetreInfo::CFenetreInfo;
    virtual BOOL SetListe(const CObArray* objects);
    virtual BOOL SetObjet(const CObjetInterface* object);

    // The current window of its kind for a null template; else a new one replacing it.
    static CFenetreInfoChoix* Show(LPCTSTR lpszModele, CWnd* pParent);
    static void Destroy();
};

class CFenetreInfoDonnees : public CFenetreInfo {
public:
    using CFenetreInfo::CFenetreInfo;
    virtual BOOL SetListe(const CObArray* objects);
    virtual BOOL SetObjet(const CBasicData* object);

    static CFenetreInfoDonnees* Show(LPCTSTR lpszModele, CWnd* pParent);
    static void Destroy();
};

// Display in the current window of the kind; 0 when there is none.
BOOL AfficherInfoChoix(const CObjetInterface* object);
BOOL AfficherListeInfoChoix(const CObArray* objects);
BOOL AfficherInfoDonnees(const CBasicData* object);
BOOL AfficherListeInfoDonnees(const CObArray* objects);
