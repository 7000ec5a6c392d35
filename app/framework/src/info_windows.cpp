// The information windows and their tree. A window object is current from its Show to
// the next Show or Destroy of its kind; its dialog window is made on first display.
#include "framework/info_windows.h"

namespace {

CFenetreInfoChoix* currentChoiceWindow = nullptr;
CFenetreInfoDonnees* currentDataWindow = nullptr;

constexpr COLORREF kMaskBlue = RGB(0, 0, 255);
constexpr int kMargin = 4;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonSize = 9;
constexpr UINT kLineWithChildren = 17;

// The tree's styles of the option flags: expand buttons and lines with option 1, the
// selected image as well without option 2.
UINT treeStyle(UINT options) { return ((options & 1) ? 24 : 0) + ((options & 2) ? 0 : 1); }

template <class Window>
Window* showWindow(Window*& current, LPCTSTR lpszModele, CWnd* pParent) {
    if (!lpszModele) return current;
    delete current;
    current = new Window(lpszModele, pParent ? pParent : AfxGetMainWnd());
    return current;
}

// Lists the objects of the array of `kind` (the class of `Object`), each a line named by
// `name` with its properties below; answers the window's title.
template <class Object, class Name>
CString listObjects(CArbreInfo& tree, const CObArray* objects, const CRuntimeClass* kind, Name name) {
    int shown = 0;
    for (int i = 0; objects && i < objects->GetSize(); ++i) {
        CObject* entry = objects->GetAt(i);
        if (!entry || !entry->IsKindOf(kind)) continue;
        auto* object = static_cast<Object*>(entry);
        int line = tree.InsertItem(name(*object), kLineWithChildren, -1, -1, -1);
        object->AjouterProprietes(&tree, line);
        ++shown;
    }
    CString title;
    title.Format("Liste de %d objets", shown);
    return title;
}

template <class Window>
void destroyWindow(Window*& current) {
    delete current;
    current = nullptr;
}

}  // namespace

// ---- the tree ----

BEGIN_MESSAGE_MAP(CArbreInfo, CListHier)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CArbreInfo::SetImages(int width, int height, int bitmap0, int bitmap1, int bitmap2) {
    m_cxImage = width;
    m_cyImage = height;
    m_nBitmaps[0] = bitmap0;
    m_nBitmaps[1] = bitmap1;
    m_nBitmaps[2] = bitmap2;
}

void CArbreInfo::ReconstruireImages() {
    if (m_cxImage <= 0 || m_cyImage <= 0 || !GetSafeHwnd()) return;
    CreateImageList(m_cxImage, m_cyImage, TRUE);
    for (int i = 0; i < 3; ++i)
        if (m_nBitmaps[i] != -1) AddBitmap(UINT(m_nBitmaps[i]), kMaskBlue);
    for (int i = 0; i < GetCount(); ++i) {
        HierItem* item = ItemAt(i);
        if (!item) continue;
        int key = int(item->key);
        if (GetItemInfo(LHQ_LEAF, key) == 0) {
            SetItemImage(key, m_nBitmaps[0]);
            SetItemOpenImage(key, m_nBitmaps[1]);
        } else {
            SetItemImage(key, m_nBitmaps[2]);
        }
    }
}

int CArbreInfo::ZoneSous(CPoint point, int* zone) {
    if (zone) *zone = kZoneAucune;
    int line = LineFromPoint(point.x, point.y);
    if (line < 0) return -1;
    HierItem* item = nullptr;
    int key = GetItemId(line);
    for (int i = 0; i < GetCount() && !item; ++i)
        if (ItemAt(i) && int(ItemAt(i)->key) == key) item = ItemAt(i);
    // The zones: the image's and the expand button's squares of the line.
    CRect row;
    GetItemRect(line, &row);
    if (item && zone) {
        // Where the list drew the image (just left of the text) and the expand button.
        if (item->image >= 0 && m_cxImage > 0) {
            int top = (row.top + row.bottom - m_cyImage) / 2;
            CRect image(item->textRect.left - 2 - m_cxImage, top, item->textRect.left - 2, top + m_cyImage);
            if (image.PtInRect(point)) *zone = kZoneImage;
        }
        bool buttons = (GetStyleFlags() & LHS_BUTTONS) != 0;
        if (*zone == kZoneAucune && buttons && GetItemInfo(LHQ_LEAF, key) == 0 && item->childCount > 0) {
            int top = (row.top + row.bottom - kButtonSize) / 2 + 1;
            CRect button(row.left + item->buttonX, top, row.left + item->buttonX + kButtonSize, top + kButtonSize);
            if (button.PtInRect(point)) *zone = kZoneBouton;
        }
    }
    return line;
}

void CArbreInfo::OnLButtonDown(UINT nFlags, CPoint point) {
    int zone = kZoneAucune;
    int line = ZoneSous(point, &zone);
    if (zone == kZoneAucune || line < 0) {
        CListHier::OnLButtonDown(nFlags, point);
        return;
    }
    int current = GetCurSel();
    int key = GetItemId(line);
    if (GetItemInfo(LHQ_EXPANDED, key))
        Collapse(key, TRUE);
    else
        Expand(key, TRUE);
    SetCurSel(current);
}

// ---- the windows ----

BEGIN_MESSAGE_MAP(CFenetreInfo, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFenetreInfo::CFenetreInfo(LPCTSTR lpszModele, CWnd* pParent)
    : m_strModele(lpszModele ? lpszModele : ""), m_pParent(pParent) {}

CFenetreInfo::~CFenetreInfo() {
    if (GetSafeHwnd()) DestroyWindow();
}

void CFenetreInfo::ConfigurerArbre() {
    m_arbre.Init(treeStyle(m_nOptions));
    m_arbre.SetKeys(VK_RIGHT, VK_LEFT, VK_SPACE);
    if (m_pFont) m_arbre.SetFont(m_pFont, FALSE);
}

void CFenetreInfo::SetFont(CFont* font) {
    m_pFont = font;
    if (!font) return;
    if (m_arbre.GetSafeHwnd()) m_arbre.SetFont(font, TRUE);
    if (GetSafeHwnd())
        if (CWnd* ok = GetDlgItem(IDOK)) ok->SendMessage(WM_SETFONT, WPARAM(font->GetSafeHandle()), TRUE);
}

BOOL CFenetreInfo::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pFont) SetFont(m_pFont);
    CRect client;
    GetClientRect(&client);
    m_arbre.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LBS_NOINTEGRALHEIGHT, client, this, 0);
    ConfigurerArbre();
    m_nEtat = 0;
    Disposer();
    return TRUE;
}

void CFenetreInfo::Disposer() {
    CRect inner;
    GetClientRect(&inner);
    inner.DeflateRect(kMargin, kMargin);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        int middle = (inner.left + inner.right) / 2;
        ok->MoveWindow(middle - kButtonWidth / 2, inner.bottom - kButtonHeight, kButtonWidth, kButtonHeight, TRUE);
        inner.bottom -= kButtonHeight + kMargin;
    }
    if (m_arbre.GetSafeHwnd()) m_arbre.MoveWindow(&inner, TRUE);
}

void CFenetreInfo::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    Disposer();
}

BOOL CFenetreInfo::Preparer() {
    if (m_nEtat == -1) {
        if (m_strModele.IsEmpty() || !Create(m_strModele, m_pParent)) return FALSE;
    }
    ConfigurerArbre();
    return TRUE;
}

void CFenetreInfo::Montrer(LPCTSTR title) {
    SetWindowText(title);
    m_arbre.ReconstruireImages();
    ShowWindow(SW_SHOWNORMAL);
}

// ---- catalogue choices ----

BOOL CFenetreInfoChoix::SetObjet(const CObjetInterface* object) {
    if (!Preparer()) return FALSE;
    CString title;
    if (object) {
        object->GetNomFonc(title);
        object->AjouterProprietes(&m_arbre, -1);
    }
    Montrer(title);
    return TRUE;
}

BOOL CFenetreInfoChoix::SetListe(const CObArray* objects) {
    if (!Preparer()) return FALSE;
    Montrer(listObjects<CObjetInterface>(m_arbre, objects, RUNTIME_CLASS(CObjetInterface), [](const CObjetInterface& object) {
        CString label;
        object.GetLibelle(label);
        return label;
    }));
    return TRUE;
}

CFenetreInfoChoix* CFenetreInfoChoix::Show(LPCTSTR lpszModele, CWnd* pParent) {
    return showWindow(currentChoiceWindow, lpszModele, pParent);
}

void CFenetreInfoChoix::Destroy() { destroyWindow(currentChoiceWindow); }

// ---- data objects ----

BOOL CFenetreInfoDonnees::SetObjet(const CBasicData* object) {
    if (!Preparer()) return FALSE;
    CString title;
    if (object) {
        object->GetNom(title, 0);
        object->AjouterProprietes(&m_arbre, -1);
    }
    Montrer(title);
    return TRUE;
}

BOOL CFenetreInfoDonnees::SetListe(const CObArray* objects) {
    if (!Preparer()) return FALSE;
    Montrer(listObjects<CBasicData>(m_arbre, objects, RUNTIME_CLASS(CBasicData), [](const CBasicData& object) {
        CString name;
        object.GetNom(name, 0);
        return name;
    }));
    return TRUE;
}

CFenetreInfoDonnees* CFenetreInfoDonnees::Show(LPCTSTR lpszModele, CWnd* pParent) {
    return showWindow(currentDataWindow, lpszModele, pParent);
}

void CFenetreInfoDonnees::Destroy() { destroyWindow(currentDataWindow); }

BOOL AfficherInfoChoix(const CObjetInterface* object) {
    return currentChoiceWindow ? currentChoiceWindow->SetObjet(object) : FALSE;
}
BOOL AfficherListeInfoChoix(const CObArray* objects) {
    return currentChoiceWindow ? currentChoiceWindow->SetListe(objects) : FALSE;
}
BOOL AfficherInfoDonnees(const CBasicData* object) {
    return currentDataWindow ? currentDataWindow->SetObjet(object) : FALSE;
}
BOOL AfficherListeInfoDonnees(const CObArray* objects) {
    return currentDataWindow ? currentDataWindow->SetListe(objects) : FALSE;
}
