// The network tree: its life and filling from the hardware part, its queries, the images
// of its items and the drawing of their texts.
#include "network/network_tree.h"
#include "network/tree_printer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "bpres_network_ids.h"
#include "network/app_profile.h"
#include "network/asi_data.h"
#include "network/bitmap_resize.h"
#include "network/catalogue_info.h"
#include "network/hardware_part.h"
#include "slave_kind.h"

namespace {

constexpr COLORREF kBlanc = RGB(255, 255, 255);

DWORD cleType(WORD type) { return DWORD(type) << 16; }

// The fixed image of a slave with A/B addressing: its place in the list that CreerImages
// fills (the common images first, then one a kind of product).
constexpr int kImageEsclaveAB = 10;

// A picture that is not square is first centred on a white square of its larger side.
HBITMAP carre(HBITMAP source, int width, int height) {
    if (width == height) return nullptr;
    const int side = std::max(width, height);
    HDC screen = ::GetDC(nullptr);
    HDC from = ::CreateCompatibleDC(screen), to = ::CreateCompatibleDC(screen);
    HBITMAP out = CreerBitmapEcran(side, side);
    HGDIOBJ oldFrom = ::SelectObject(from, source), oldTo = ::SelectObject(to, out);
    RECT all = {0, 0, side, side};
    HBRUSH white = ::CreateSolidBrush(kBlanc);
    ::FillRect(to, &all, white);
    ::DeleteObject(white);
    ::BitBlt(to, (side - width) / 2, (side - height) / 2, width, height, from, 0, 0, SRCCOPY);
    ::SelectObject(from, oldFrom);
    ::SelectObject(to, oldTo);
    ::DeleteDC(from);
    ::DeleteDC(to);
    ::ReleaseDC(nullptr, screen);
    return out;
}

}  // namespace

// The picture of an item at the icon size: centred on a white square, then reduced by
// averaging when larger (both sides beyond `slack` more than the size), stretched by the
// system's image copy otherwise.
// The source stays the caller's.
HBITMAP ImageArbre(HBITMAP source, int size, int slack) {
    BITMAP info = {};
    if (!source || !::GetObject(source, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return nullptr;
    HBITMAP square = carre(source, info.bmWidth, info.bmHeight);
    const int side = std::max(info.bmWidth, info.bmHeight);
    HBITMAP from = square ? square : source;
    HBITMAP out = side > size + slack ? RedimensionnerBitmap(from, size, size)
                                      : HBITMAP(::CopyImage(from, IMAGE_BITMAP, size, size, 0));
    if (square) ::DeleteObject(square);
    return out;
}

CArbreReseau::CArbreReseau(CTreeCtrl* tree) : m_pArbre(tree) {}

CArbreReseau::~CArbreReseau() {
    delete m_pImpression;
    if (m_bImagesPropres) delete m_pListeImages;
    delete[] m_phAlimentations;
    m_mapImages.clear();
}

namespace {

// The fixed pictures of the trees (by element type), made once per resource library and
// icon size: each tree copies the list instead of loading, squaring and reducing the
// bitmaps again. The lists live as long as the program.
struct ImagesFixes {
    HIMAGELIST liste = nullptr;
    CImageList* objet = nullptr;  // the list's object, shown by every tree until it copies it
    std::map<DWORD, int> index;
};

const ImagesFixes& imagesFixes(int size) {
    // Kept for the process's life and never destroyed: trees of windows still open at the
    // end show these lists, and their picture lists are the window layer's to free.
    static auto& made = *new std::map<std::pair<std::string, int>, ImagesFixes>;
    HINSTANCE resources = AfxGetResourceHandle();
    char module[MAX_PATH] = {};
    ::GetModuleFileName(resources, module, sizeof module);
    ImagesFixes& fixes = made[{std::to_string(reinterpret_cast<uintptr_t>(resources)) + module, size}];
    if (fixes.liste) return fixes;
    const struct {
        UINT bitmap;
        std::initializer_list<int> types;  // -1: the key 0
    } images[] = {
        {IDB_ARBRE_VIDE, {}},
        {IDB_ARBRE_RACINE, {-1}},
        {IDB_ARBRE_RALLONGE, {kTypeRallonge}},
        {IDB_ARBRE_DERIVATION, {kTypeConnecteur}},
        {IDB_ARBRE_ASI, {kTypeEsclave, kTypeAsiTiers, kTypeRepActif}},
        {IDB_ARBRE_NON_ASI, {kTypeNonAsi, kTypeNonAsiTiers}},
        {IDB_ARBRE_MODULE, {kTypeModule}},
        // After the common images, one a kind of product, so that the tree tells a master,
        // a supply or a repeater from a slave at a glance.
        {IDB_ARBRE_MAITRE, {kTypeMaitre}},
        {IDB_ARBRE_ALIM, {kTypeAlim}},
        {IDB_ARBRE_REPETEUR, {kTypeRepeteur}},
        {IDB_ARBRE_ESCLAVE_AB, {}},
        {IDB_ARBRE_CONSOLE, {kTypeDivers}},
    };
    fixes.liste = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, int(std::size(images)), 4);
    if (!fixes.liste) return fixes;
    ImageList_SetBkColor(fixes.liste, CLR_NONE);
    for (const auto& image : images) {
        HBITMAP loaded = ::LoadBitmap(resources, MAKEINTRESOURCE(image.bitmap));
        HBITMAP scaled = ImageArbre(loaded, size, 1);
        if (!scaled) scaled = CreerBitmapEcran(size, size);
        const int index = ImageList_AddMasked(fixes.liste, scaled, kBlanc);
        if (loaded) ::DeleteObject(loaded);
        ::DeleteObject(scaled);
        assert((image.bitmap != IDB_ARBRE_ESCLAVE_AB || index == kImageEsclaveAB) && "the A/B picture keeps its place");
        for (int type : image.types) fixes.index[type < 0 ? 0 : cleType(WORD(type))] = index;
    }
    fixes.objet = new CImageList;
    fixes.objet->Attach(fixes.liste);
    return fixes;
}

}  // namespace

// The tree shows the fixed pictures themselves until an item needs a picture of its own (a
// drawing value's): only then is the list copied, and the copy is the tree's, to which the
// pictures of drawing values are added. A new fill starts from the fixed pictures again, so
// the indexes of an earlier list are forgotten.
void CArbreReseau::CreerImages() {
    if (m_bImagesPropres) delete m_pListeImages;
    m_pListeImages = nullptr;
    m_bImagesPropres = false;
    const ImagesFixes& fixes = imagesFixes(m_nTailleIcone);
    if (fixes.objet) {
        m_pListeImages = fixes.objet;
    } else {
        m_pListeImages = new CImageList;
        m_bImagesPropres = true;
        m_pListeImages->Create(m_nTailleIcone, m_nTailleIcone, ILC_COLOR32 | ILC_MASK, 2, 4);
    }
    m_mapImages = fixes.objet ? fixes.index : std::map<DWORD, int>();
}

// Makes the tree's list its own before a picture is added to it; false when the copy
// cannot be made (the picture is then not added).
bool CArbreReseau::imagesPropres() {
    if (m_bImagesPropres) return m_pListeImages != nullptr;
    HIMAGELIST copy = m_pListeImages ? ImageList_Duplicate(m_pListeImages->GetSafeHandle()) : nullptr;
    if (!copy) return false;
    m_pListeImages = new CImageList;
    m_pListeImages->Attach(copy);
    m_bImagesPropres = true;
    if (m_pArbre && m_pArbre->GetSafeHwnd()) m_pArbre->SetImageList(m_pListeImages, TVSIL_NORMAL);
    return true;
}

void CArbreReseau::Init(CAsiDocMat* hardware) {
    m_nTailleIcone = network::GetTailleIcone();
    if (m_nTailleIcone <= 0) m_nTailleIcone = 64;
    CreerImages();
    if (m_pArbre) m_pArbre->SetImageList(m_pListeImages, TVSIL_NORMAL);
    m_nSegments = 3;
    delete[] m_phAlimentations;
    m_phAlimentations = new HTREEITEM[size_t(m_nSegments)]();
    m_nMaxEsclaves = network::GetNbMaxEsclaves();
    CString root;
    if (!root.LoadString(IDS_RACINE_RESEAU)) AfxMessageBox("pb load string");
    if (hardware) VerifierCatalogue(hardware);
    if (m_pArbre) m_hRacine = m_pArbre->InsertItem(root, 1, 1, TVI_ROOT, TVI_LAST);
    m_pTableAdresses = hardware ? hardware->GetTableAdresses() : nullptr;
    if (hardware) Remplir(hardware);
}

void CArbreReseau::Remplir(CAsiDocMat* hardware) {
    if (!m_pArbre || !hardware) return;
    ::LockWindowUpdate(m_pArbre->GetSafeHwnd());
    m_reglagesTexte = CAsiDataVueMat::ReglagesTexte::Lire();
    RemplirNoeud(m_hRacine, hardware, nullptr);
    m_reglagesTexte.reset();
    ::LockWindowUpdate(nullptr);
}

// Each parent is opened once, as its first child goes in (that is when an insertion one by
// one opens it): opening it again, or opening an item with no children, changes nothing,
// and each call is a message through the window layer.
void CArbreReseau::RemplirNoeud(HTREEITEM item, CAsiDocMat* hardware, CNoeudMat* node) {
    POSITION pos = hardware->GetPremierePosition(node);
    HTREEITEM deplier = item;
    while (pos) {
        CAsiData *extension = nullptr, *element = nullptr;
        CNoeudMat* step = hardware->GetSuivant(pos, extension, element);
        if (!step || !element) continue;
        HTREEITEM under = item;
        if (extension) {
            under = ajouterItem(item, TVI_LAST, static_cast<CAsiDataVueMat*>(extension), deplier);
            deplier = nullptr;
        }
        HTREEITEM own = ajouterItem(under, TVI_LAST, static_cast<CAsiDataVueMat*>(element), extension ? under : deplier);
        deplier = nullptr;
        if (element->m_nType == kTypeAlim) entrerAlimentation(static_cast<CAsiDataVueMat*>(element), own);
        RemplirNoeud(own, hardware, step);
    }
}

void CArbreReseau::entrerAlimentation(CAsiDataVueMat* element, HTREEITEM item) {
    const int segment = int(element->m_nSegment);
    if (m_phAlimentations && segment >= 1 && segment <= m_nSegments) m_phAlimentations[segment - 1] = item;
}

// ---- queries ----

CAsiDataVueMat* CArbreReseau::GetData(HTREEITEM item) const {
    if (!m_pArbre || !item || item == m_hRacine) return nullptr;
    return reinterpret_cast<CAsiDataVueMat*>(m_pArbre->GetItemData(item));
}

CAsiDataVueMat* CArbreReseau::GetDataSelection() const { return m_pArbre ? GetData(m_pArbre->GetSelectedItem()) : nullptr; }

CAsiDataVueMat* CArbreReseau::GetDataParentSelection() const {
    HTREEITEM selected = m_pArbre ? m_pArbre->GetSelectedItem() : nullptr;
    return selected ? GetData(m_pArbre->GetParentItem(selected)) : nullptr;
}

HTREEITEM CArbreReseau::GetItemParent(HTREEITEM item) const {
    HTREEITEM parent = m_pArbre && item ? m_pArbre->GetParentItem(item) : nullptr;
    return parent == m_hRacine ? nullptr : parent;
}

HTREEITEM CArbreReseau::GetItemSelection(HTREEITEM& item) const {
    item = m_pArbre ? m_pArbre->GetSelectedItem() : nullptr;
    return item;
}

void CArbreReseau::SelectionnerItem(HTREEITEM item) {
    if (m_pArbre) m_pArbre->SelectItem(item);
}

CAsiDataVueMat* CArbreReseau::SelectionnerAuPoint(CPoint point) {
    HTREEITEM hit = m_pArbre ? m_pArbre->HitTest(point) : nullptr;
    if (!hit) return nullptr;
    m_pArbre->SelectItem(hit);
    return GetData(hit);
}

HTREEITEM CArbreReseau::TrouverItem(HTREEITEM item, const CAsiData* element) const {
    if (!element || !item || !m_pArbre) return nullptr;
    if (GetData(item) == element) return item;
    for (HTREEITEM child = m_pArbre->GetChildItem(item); child; child = m_pArbre->GetNextSiblingItem(child))
        if (HTREEITEM found = TrouverItem(child, element)) return found;
    return nullptr;
}

void CArbreReseau::GetDescendants(HTREEITEM item, CObArray& array, BOOL recursive) const {
    if (!item || !m_pArbre) return;
    for (HTREEITEM child = m_pArbre->GetChildItem(item); child; child = m_pArbre->GetNextSiblingItem(child)) {
        if (CAsiDataVueMat* e = GetData(child)) array.Add(e);
        if (recursive) GetDescendants(child, array, TRUE);
    }
}

CAsiDataVueMat* CArbreReseau::GetDernierDescendant(HTREEITEM item) const {
    CObArray all;
    GetDescendants(item, all, TRUE);
    return all.GetSize() ? static_cast<CAsiDataVueMat*>(all[all.GetSize() - 1]) : nullptr;
}

void CArbreReseau::GetTousItems(HTREEITEM item, CArray<HTREEITEM, HTREEITEM>& items) const {
    if (!item || !m_pArbre) return;
    for (HTREEITEM child = m_pArbre->GetChildItem(item); child; child = m_pArbre->GetNextSiblingItem(child))
        items.Add(child);
    for (HTREEITEM child = m_pArbre->GetChildItem(item); child; child = m_pArbre->GetNextSiblingItem(child))
        GetTousItems(child, items);
}

BOOL CArbreReseau::GetConnecteurRallonge(HTREEITEM item, HTREEITEM& connector, HTREEITEM& extension) const {
    connector = extension = nullptr;
    if (!item || item == m_hRacine) return TRUE;
    HTREEITEM parent = GetItemParent(item);
    if (!parent) return TRUE;
    if (const CAsiData* p = GetData(parent); p && p->m_nType == kTypeRallonge) {
        extension = parent;
        parent = GetItemParent(parent);
        if (!parent) return FALSE;
    }
    const CAsiData* p = GetData(parent);
    if (!p || p->m_nType != kTypeConnecteur) return FALSE;
    connector = parent;
    return TRUE;
}

int CArbreReseau::GetSegment(HTREEITEM item) const {
    if (!item || !m_pArbre || item == m_hRacine) return 0;
    if (HTREEITEM previous = m_pArbre->GetPrevSiblingItem(item)) {
        const CAsiDataVueMat* e = GetData(previous);
        return e ? int(e->m_nSegment) : 0;
    }
    HTREEITEM parent = m_pArbre->GetParentItem(item);
    if (!parent) return 0;
    if (parent == m_hRacine) return 1;
    const CAsiDataVueMat* e = GetData(parent);
    return e ? int(e->m_nSegment) : 0;
}

int CArbreReseau::GetDernierSegment() const {
    HTREEITEM last = nullptr;
    if (m_pArbre && m_hRacine)
        for (HTREEITEM child = m_pArbre->GetChildItem(m_hRacine); child; child = m_pArbre->GetNextSiblingItem(child))
            last = child;
    const CAsiDataVueMat* e = GetData(last);
    return e ? int(e->m_nSegment) : 1;
}

int CArbreReseau::GetIndexImage(const CAsiData* element) {
    if (!element) return 1;
    const DWORD drawing = CInfoCat::GetCaractDessin(element);
    if (drawing) {
        auto found = m_mapImages.find(drawing);
        if (found != m_mapImages.end()) return found->second;
        CString file;
        if (m_pListeImages && CInfoCat::GetNomValeurGraphique(drawing, file) == 0) {
            HBITMAP picture = HBITMAP(::LoadImage(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
            HBITMAP scaled = ImageArbre(picture, m_nTailleIcone, 0);
            if (picture) ::DeleteObject(picture);
            if (scaled && !imagesPropres()) {
                ::DeleteObject(scaled);
                scaled = nullptr;
            }
            if (scaled) {
                const int index = ImageList_AddMasked(m_pListeImages->GetSafeHandle(), scaled, kBlanc);
                ::DeleteObject(scaled);
                if (index >= 0) {
                    m_mapImages[drawing] = index;
                    return index;
                }
            }
        }
    }
    if (network::estEsclave(element) && element->EstAdressageAB() && m_pListeImages &&
        m_pListeImages->GetImageCount() > kImageEsclaveAB)
        return kImageEsclaveAB;
    auto found = m_mapImages.find(cleType(element->m_nType));
    return found != m_mapImages.end() ? found->second : 1;
}

int CArbreReseau::MajConnecteur(CAsiDataVueMat* element) {
    HTREEITEM item = nullptr;
    if (!element) {
        element = GetDataSelection();
        if (!element) return 1;
    }
    item = TrouverItem(m_hRacine, element);
    if (!item) return 1;
    element->MajTexteVue();
    m_pArbre->SetItemText(item, element->m_strTexteVue);
    return 0;
}

// ---- items ----

HTREEITEM CArbreReseau::InsererItem(HTREEITEM item, CAsiDataVueMat* element, int mode) {
    if (!m_pArbre || !element) return nullptr;
    HTREEITEM parent = item, after = TVI_LAST;
    if (mode == 2) {
        after = TVI_FIRST;
    } else if (mode == 1) {
        parent = m_pArbre->GetParentItem(item);
        HTREEITEM previous = m_pArbre->GetPrevSiblingItem(item);
        after = previous ? previous : TVI_FIRST;
    }
    // Any other mode: the given item receives the element as its last child (a mode is
    // never taken for an item handle, which an int cannot hold).
    return ajouterItem(parent, after, element, item);
}

// Inserts the element's item under `parent` (none: at the top) after `after`, with its
// picture, text and data, expands `deplier` (none: nothing) and counts the element; the
// inserted item, null when the control refuses it.
HTREEITEM CArbreReseau::ajouterItem(HTREEITEM parent, HTREEITEM after, CAsiDataVueMat* element, HTREEITEM deplier) {
    if (!parent) parent = TVI_ROOT;
    const int image = GetIndexImage(element);
    // The item shows the element's text block (its part numbers, its label and address),
    // which nothing has built yet for an element just dropped or just read from a file.
    if (m_reglagesTexte)
        element->MajTexteVue(*m_reglagesTexte);
    else
        element->MajTexteVue();
    // The data goes in with the item: one message instead of two.
    HTREEITEM added = m_pArbre->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, element->m_strTexteVue,
                                           image, image, 0, 0, reinterpret_cast<LPARAM>(element), parent, after);
    if (!added) return nullptr;
    // Opened by its state, as a first expansion leaves it: the expansion's two notices go
    // through the parent window's and the control's message maps for each parent, which
    // nothing of the program listens to while it fills.
    constexpr UINT ouvert = TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    if (deplier && deplier != TVI_ROOT) m_pArbre->SetItemState(deplier, ouvert, ouvert);
    if (element->m_nType == kTypeMaitre) {
        m_pMaitre = element;
        m_bMaitre = TRUE;
        if (m_pTableAdresses) m_pTableAdresses->m_bAdressageAB = element->EstAdressageAB();
    }
    if (network::estEsclave(element)) ++m_nEsclaves;
    if (element->EstMoniteurSecurite()) ++m_nMoniteursSecurite;
    return added;
}

HTREEITEM CArbreReseau::InsererItems(HTREEITEM& item, CAsiDataVueMat* connector, CAsiDataVueMat* extension,
                                     CAsiDataVueMat* element, int mode) {
    if (!element) return nullptr;
    HTREEITEM first = nullptr, last = nullptr;
    if (connector) first = last = InsererItem(item, connector, mode);
    if (extension) {
        HTREEITEM added = last ? InsererItem(last, extension, 0) : InsererItem(item, extension, mode);
        if (!first) first = added;
        last = added;
    }
    HTREEITEM own = last ? InsererItem(last, element, 0) : InsererItem(item, element, mode);
    if (!first) first = own;
    if (own) {
        m_pArbre->SelectItem(own);
        m_pArbre->EnsureVisible(own);
    }
    return own ? first : nullptr;
}

// ---- drawing ----

void CArbreReseau::OnCustomDraw(NMHDR* notification, LRESULT* result) {
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(notification);
    *result = CDRF_DODEFAULT;
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        *result = CDRF_NOTIFYITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT: {
        auto item = reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec);
        if (item != m_hRacine && GetData(item)) {
            draw->clrText = draw->clrTextBk;
            *result = CDRF_NOTIFYPOSTPAINT;
        }
        break;
    }
    case CDDS_ITEMPOSTPAINT: {
        auto item = reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec);
        CAsiDataVueMat* element = item != m_hRacine ? GetData(item) : nullptr;
        if (!element) break;
        const UINT state = m_pArbre->GetItemState(item, TVIS_SELECTED | TVIS_DROPHILITED);
        const BOOL selected = (state & (TVIS_SELECTED | TVIS_DROPHILITED)) != 0;
        CDC* dc = CDC::FromHandle(draw->nmcd.hdc);
        dc->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        dc->SetBkMode(TRANSPARENT);
        CRect text;
        m_pArbre->GetItemRect(item, &text, TRUE);
        element->Dessiner(dc, text, selected);
        break;
    }
    default:
        break;
    }
}
