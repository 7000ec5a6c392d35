// The product-code tree: brand roots, code levels filled on demand, a family's references,
// the tree opened at a reference's family, and the tree's menu.
#include "cnavi/list_pm3_hier.h"

#include "cnavi/configur.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "cnavi/hier_lines.h"
#include "pm3_catalogue.h"
#include "tree_images.h"

#include <vector>

namespace cnavi {

namespace {

const UINT kPm3RootFlags = LHI_FIRSTCHILD | LHI_EXPANDED;
const int kFamilyLevel = 4;        // the list level of families, which have no children
const int kLastParentLevel = 3;    // items of this list level have families as children
const char kPlaceholderText[] = "TMP";
// The catalogue access settings: PATH of the task's section is the hierarchy files' folder.
const char kCatalogueIni[] = "CATX.INI";

std::string CodeKey(const CString& code) { return std::string(static_cast<LPCSTR>(code), size_t(code.GetLength())); }

} // namespace

BEGIN_MESSAGE_MAP(CListPM3Hier, CListHier)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(CListPM3Hier::kCommandExpand, OnExpandCommand)
    ON_COMMAND(CListPM3Hier::kCommandCollapse, OnCollapseCommand)
    ON_COMMAND(CListPM3Hier::kCommandExpandAll, OnExpandAll)
END_MESSAGE_MAP()

CListPM3Hier::CListPM3Hier() = default;
CListPM3Hier::~CListPM3Hier() = default;

BOOL CListPM3Hier::Create(CConfigur* settings, const RECT& rect, UINT id, CWnd* parent)
{
    if (settings == nullptr) return FALSE;
    CWaitCursor wait;
    if (!CListHier::Create(kTreeStyle, rect, parent, id)) return FALSE;
    Init(kTreeFlags);
    LoadImages();

    m_pSettings = settings;
    const CString ini = settings->GetIniFile();
    CString marker;
    IniGetString(ini, marker, "DELAY", "NEW", "");
    m_codes.SetNewMarker(marker);
    m_pBrandCodes = &settings->GetBrandCodes();
    const int brands = int(m_pBrandCodes->GetSize());
    m_codes.SetBrandCount(brands);
    CString folder;
    IniGetString(kCatalogueIni, folder, settings->GetTask(), "PATH", "");

    m_arrFiles.SetSize(brands);
    m_arrCatalogues.SetSize(brands);
    BOOL built = TRUE;
    for (int brand = 0; brand < brands; ++brand) {
        CString entry;
        IniGetString(ini, entry, "PM3", m_pBrandCodes->GetAt(brand), "");
        TrimBlanks(entry);
        CString file, catalogue;
        ExtractToken(entry, file, ',');
        ExtractToken(entry, catalogue, ',');
        TrimBlanks(catalogue);
        m_arrFiles[brand] = folder + "\\" + file;
        m_arrCatalogues[brand] = catalogue;
        if (catalogue.IsEmpty()) built = FALSE;
    }
    m_bBuilt = built;

    FillRoots();
    SetCurSel(0);
    return TRUE;
}

void CListPM3Hier::LoadImages()
{
    // A missing bitmap gives its items no image.
    for (UINT id : {kImageCode, kImageCodeSelected, kImageNewFamily, kImageRoot}) AddNavigatorImage(*this, id);
}

int CListPM3Hier::InsertCodeItem(const CString& text, UINT flags, int parent, int image, int selectedImage,
                                 const CString& code)
{
    const int item = InsertItem(text, flags, parent, image, selectedImage);
    if (item < 0) return -1;  // the list holds no more ids
    if (!code.IsEmpty()) SetItemDataById(item, DWORD(m_arrItemCodes.Add(code) + 1));
    return item;
}

void CListPM3Hier::FillRoots()
{
    const CStringArray& names = m_pSettings->GetBrandNames();
    for (int brand = 0; brand < int(m_pBrandCodes->GetSize()); ++brand) {
        // A brand the settings give no name shows its code rather than a line without text.
        CString name = brand < names.GetSize() ? names[brand] : CString();
        if (name.IsEmpty()) name = m_pBrandCodes->GetAt(brand);
        const int root = InsertCodeItem(name, kPm3RootFlags, -1, kImageRoot, -1, kRootCode);
        if (root < 0) return;
        m_mapBrands[root] = brand;
        if (m_bBuilt) FillChildren(brand, root);
    }
}

CString CListPM3Hier::CodeOfItem(int item) const
{
    const LONG data = item >= 0 ? GetItemDataById(item) : 0;
    return data > 0 && data <= m_arrItemCodes.GetSize() ? m_arrItemCodes[data - 1] : CString();
}

int CListPM3Hier::BrandOfItem(int item) const
{
    const auto found = m_mapBrands.find(item);
    return found != m_mapBrands.end() ? found->second : -1;
}

int CListPM3Hier::LevelOfItem(int item) const { return GetItemInfo(LHQ_LEVEL, item); }

int CListPM3Hier::FindItemOfCode(const CString& code) const
{
    const auto found = m_mapItems.find(CodeKey(code));
    return found != m_mapItems.end() ? found->second : -1;
}

BOOL CListPM3Hier::HasLoadedChildren(int item) const
{
    CWordArray children;
    const int count = GetItems(children, item, LHG_CHILDREN);
    if (count <= 0) return FALSE;
    if (count >= 2) return TRUE;
    return GetItemDataById(children[0]) != 0;
}

void CListPM3Hier::LoadLevel(int brand, int level)
{
    if (brand < 0 || brand >= m_arrFiles.GetSize()) return;
    m_codes.LoadLevel(brand, level, m_arrFiles[brand]);
}

void CListPM3Hier::FillChildren(int brand, int item)
{
    const int level = LevelOfItem(item);
    if (level < 0 || level >= kFamilyLevel || brand < 0 || brand >= m_arrFiles.GetSize()) return;
    SetRedraw(FALSE);
    if (!HasLoadedChildren(item)) {
        DeleteItem(item, FALSE);
        LoadLevel(brand, level);
        const CString key = level == 0 ? ParentKey(brand, "??") : CodeOfItem(item);
        if (const CStringArray* codes = m_codes.GetChildren(key)) {
            const bool families = level == kLastParentLevel;
            for (INT_PTR i = 0; i < codes->GetSize(); ++i) {
                const CString& code = codes->GetAt(i);
                CString label;
                if (!m_codes.GetLabel(code, label)) continue;
                const bool newFamily = families && m_codes.IsNew(code);
                const int image = newFamily ? kImageNewFamily : kImageCode;
                const int selected = newFamily ? kImageNewFamily : kImageCodeSelected;
                const int child = InsertCodeItem(label, 0, item, image, selected, code);
                if (child < 0) break;
                if (!families && InsertCodeItem(kPlaceholderText, 0, child, kImageCode, kImageCodeSelected, "") < 0) break;
                m_mapItems[CodeKey(code)] = child;
                m_mapBrands[child] = brand;
            }
        }
    }
    SetRedraw(TRUE);
    Invalidate();
}

LRESULT CListPM3Hier::OnExpand(int nKey)
{
    if (!m_bBuilt) return 0;
    CWaitCursor wait;
    SetRedraw(FALSE);
    FillChildren(BrandOfItem(nKey), nKey);
    const LRESULT answer = CListHier::OnExpand(nKey);
    SetRedraw(TRUE);
    return answer;
}

int CListPM3Hier::SelectedItem() const { return SelectedKey(*this); }

BOOL CListPM3Hier::GetSelectedCode(CString& code) const
{
    const int item = SelectedItem();
    code = CodeOfItem(item);
    return item >= 0;
}

int CListPM3Hier::GetSelectedLevel() const
{
    CString code;
    GetSelectedCode(code);
    return LevelOfCode(code);
}

int CListPM3Hier::GetSelectedBrand() const
{
    const int item = SelectedItem();
    return item >= 0 ? BrandOfItem(item) : -1;
}

int CListPM3Hier::LineFromY(int y) const
{
    const int height = GetLineHeight() > 0 ? GetLineHeight() : 1;
    return GetTopIndex() + y / height;
}

BOOL CListPM3Hier::GetSelectionContents(CStringArray& labels, CWordArray& kinds)
{
    if (!m_bBuilt) return FALSE;
    const int item = SelectedItem();
    // The level comes from the item's code ("ROOT" counts as 4 characters: its children),
    // never from its label.
    const CString code = CodeOfItem(item);
    const int level = LevelOfCode(code);
    const int brand = BrandOfItem(item);
    if (level < 0 || brand < 0 || brand >= m_pBrandCodes->GetSize()) return FALSE;
    const WORD newBit = m_codes.IsNew(code) ? kKindNew : 0;

    if (level < 3) {
        FillChildren(brand, item);
        CWordArray children;
        const int count = GetItems(children, item, LHG_CHILDREN);
        labels.SetSize(count > 0 ? count : 0);
        kinds.SetSize(count > 0 ? count : 0);
        for (int i = 0; i < count; ++i) {
            char text[kContentLabelLength + 1] = {};
            GetItemText(children[i], text, sizeof text);
            labels[i] = text;
            kinds[i] = WORD(kKindCode | (m_codes.IsNew(CodeOfItem(children[i])) ? kKindNew : 0));
        }
        return TRUE;
    }
    const INT_PTR before = labels.GetSize();
    ListFamilyReferences(*m_pSettings, m_pBrandCodes->GetAt(brand), m_arrCatalogues[brand], code, labels);
    for (INT_PTR i = before; i < labels.GetSize(); ++i) kinds.Add(WORD(kKindReference | newBit));
    return TRUE;
}

void CListPM3Hier::SelectItem(int item)
{
    std::vector<int> ancestors;
    for (int parent = GetItemInfo(LHQ_PARENT, item); parent >= 0; parent = GetItemInfo(LHQ_PARENT, parent))
        ancestors.push_back(parent);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) Expand(*it, TRUE);
    const int line = LineOfKey(*this, item);
    if (line >= 0) SetCurSel(line);
}

void CListPM3Hier::LoadPathToCode(const CString& code)
{
    std::vector<CString> chain;
    for (CString key = ParentKey(0, code);; key = ParentKey(0, key)) {
        const int level = LevelOfCode(key);
        if (level < 0 || level > 2) break;
        chain.push_back(key);
        if (level == 0) break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const int item = FindItemOfCode(*it);
        if (item < 0) return;
        FillChildren(BrandOfItem(item), item);
    }
}

void CListPM3Hier::ShowReference(const CString& reference)
{
    if (reference.IsEmpty() || !m_bBuilt) return;
    CWaitCursor wait;
    CString family;
    if (FindFamilyOfReference(*m_pSettings, *m_pBrandCodes, m_arrCatalogues, reference, family) < 0) {
        SetCurSel(0);
        return;
    }
    if (FindItemOfCode(family) < 0) LoadPathToCode(family);
    const int item = FindItemOfCode(family);
    if (item >= 0) SelectItem(item);
}

void CListPM3Hier::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_nLastPressedLine = GetCurSel();
    CListHier::OnLButtonDown(nFlags, point);
}

void CListPM3Hier::OnRButtonDown(UINT, CPoint point)
{
    m_nLastPressedLine = GetCurSel();
    Default();
    const int line = LineFromY(point.y);
    if (line >= 0 && line < CListBox::GetCount()) SetCurSel(line);
    if (!m_bBuilt) return;
    CPoint at = point;
    if (point.x == -1 && point.y == -1) at = CPoint(5, 5);
    ClientToScreen(&at);
    const HINSTANCE library = NavigatorResources();
    const HMENU menu = library != nullptr ? ::LoadMenu(library, MAKEINTRESOURCE(kMenu)) : nullptr;
    if (menu == nullptr) return;
    const HMENU popup = ::GetSubMenu(menu, 0);
    const int item = SelectedItem();
    if (popup != nullptr && item >= 0) {
        const BOOL expanded = GetItemInfo(LHQ_EXPANDED, item) == 1;
        ::EnableMenuItem(popup, expanded ? kCommandExpand : kCommandCollapse, MF_BYCOMMAND | MF_GRAYED);
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

void CListPM3Hier::OnExpandCommand()
{
    const int item = SelectedItem();
    if (item >= 0) Expand(item, TRUE);
}

void CListPM3Hier::OnCollapseCommand()
{
    const int item = SelectedItem();
    if (item >= 0) Collapse(item, TRUE);
}

void CListPM3Hier::ExpandSubtree(int item)
{
    FillChildren(BrandOfItem(item), item);
    Expand(item, TRUE);
    CWordArray children;
    GetItems(children, item, LHG_CHILDREN);
    for (INT_PTR i = 0; i < children.GetSize(); ++i) ExpandSubtree(children[i]);
}

void CListPM3Hier::OnExpandAll()
{
    const int item = SelectedItem();
    if (item < 0) return;
    CWaitCursor wait;
    SetRedraw(FALSE);
    LockWindowUpdate();
    ExpandSubtree(item);
    UnlockWindowUpdate();
    SetRedraw(TRUE);
    Invalidate();
}

} // namespace cnavi
