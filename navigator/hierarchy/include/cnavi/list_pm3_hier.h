// The product-code tree of the hierarchy view: one root per brand, below it the brand's
// product codes (2, 4, 5 and 6 characters, read level by level from the brand's hierarchy
// file on demand) and, as the contents of a family, its references in the brand's article
// catalogue.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/list_hier.h>

#include "cnavi/pm3_codes.h"

#include <string>
#include <unordered_map>

class CConfigur;

namespace cnavi {

class CListPM3Hier : public CListHier {
public:
    // Kind bits of the contents.
    enum : WORD { kKindReference = 1, kKindCode = 2, kKindNew = 4 };
    // Images (satellite bitmaps): brand roots, codes (normal, selected), new families.
    enum : UINT { kImageRoot = 116, kImageCode = 518, kImageCodeSelected = 519, kImageNewFamily = 194 };
    // Context menu and its commands.
    enum : UINT { kMenu = 157, kCommandExpand = 32723, kCommandCollapse = 40271, kCommandExpandAll = 40270 };
    // The data text of a brand root.
    static constexpr const char* kRootCode = "ROOT";
    // The longest label the contents give.
    static constexpr int kContentLabelLength = 127;

    CListPM3Hier();
    ~CListPM3Hier() override;

    using CListHier::Create;
    BOOL Create(CConfigur* settings, const RECT& rect, UINT id, CWnd* parent);
    void FillRoots();
    void FillChildren(int brand, int item);
    void LoadLevel(int brand, int level);
    LRESULT OnExpand(int nKey) override;

    // The contents of the selected item: sub-codes (kind 2, +4 new) or, for a family, its
    // references (kind 1, +4 new); appended to the arrays for a family, which are sized to
    // the children otherwise. 0 when the tree is not built or the item is no code.
    BOOL GetSelectionContents(CStringArray& labels, CWordArray& kinds);
    // Opens the tree at the family of a reference (the first line when no brand knows it).
    void ShowReference(const CString& reference);

    static int LevelOfCode(const CString& code) { return CPm3Codes::LevelOfCode(code); }
    static CString ParentKey(int brand, const CString& code) { return CPm3Codes::ParentKey(brand, code); }
    BOOL HasLoadedChildren(int item) const;
    void SelectItem(int item);
    void LoadPathToCode(const CString& code);
    // The code of the selected item ("ROOT" on a brand root); FALSE when none is selected.
    BOOL GetSelectedCode(CString& code) const;
    int GetSelectedLevel() const;
    int GetSelectedBrand() const;
    BOOL SelectionChanged() const { return GetCurSel() != m_nLastPressedLine; }
    int LineFromY(int y) const;

    BOOL IsBuilt() const { return m_bBuilt; }
    // The item of a code, or -1.
    int FindItemOfCode(const CString& code) const;
    // The code an item carries (empty for a placeholder or an unknown item).
    CString CodeOfItem(int item) const;
    const CPm3Codes& Codes() const { return m_codes; }

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnExpandCommand();
    afx_msg void OnCollapseCommand();
    afx_msg void OnExpandAll();
    DECLARE_MESSAGE_MAP()

    // Inserts an item carrying `code` (empty: a placeholder) under `parent` (-1: a root).
    int InsertCodeItem(const CString& text, UINT flags, int parent, int image, int selectedImage, const CString& code);
    void LoadImages();
    void ExpandSubtree(int item);
    int SelectedItem() const;
    int BrandOfItem(int item) const;
    int LevelOfItem(int item) const;

    BOOL m_bBuilt = FALSE;
    CPm3Codes m_codes;
    // Hash tables that grow with the files (never saved, so their order does not matter).
    std::unordered_map<std::string, int> m_mapItems;  // code -> item id (the last inserted)
    std::unordered_map<int, int> m_mapBrands;         // item id -> brand index
    CStringArray m_arrCatalogues;      // per brand: its article catalogue
    CStringArray m_arrFiles;           // per brand: its hierarchy file
    CStringArray* m_pBrandCodes = nullptr;  // the settings' list
    // The data texts of the items: an item's data is 1 + the index of its text here (0 for
    // a placeholder), since an item's data word holds 32 bits.
    CStringArray m_arrItemCodes;
    int m_nLastPressedLine = -1;
    CConfigur* m_pSettings = nullptr;
};

} // namespace cnavi
