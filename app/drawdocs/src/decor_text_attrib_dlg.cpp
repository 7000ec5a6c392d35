// The text-attribute dialog: colour, size, font, bold, italic, underline, strike-out, the
// 0x200 flag, alignment and rotation. For the selection each style element may be mixed
// (2, a three-state box) and only what the user sets goes back, through the mask.
#include "drawdocs/decor_dialogs.h"

#include "decor_dialog_support.h"

#include <bpres_drawdocs_decor_ids.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kColourCodes[8] = {10, 14, 30, 34, 110, 114, 130, 134};
constexpr int kSizeBits = 0x7;
constexpr int kWeightBits = 0x18;
constexpr int kBold = 8;
constexpr int kUnderline = 0x100;
constexpr int kFlag200 = 0x200;
constexpr int kItalic = 0x400;
constexpr int kStrike = 0x800;
constexpr int kAlignBits = 0x3000;
constexpr int kAlignCentre = 0x1000;
constexpr int kAlignRight = 0x2000;
constexpr int kFontShift = 20;
constexpr int kFontBits = 0x700000;
constexpr int kSizeSet = 0x800000;
constexpr int kFonts = 6;
constexpr int kMaxRotation = 359;

// An element of the selection: 2 (mixed) when the mask lacks its bits, else whether the
// style's bits equal the element's value.
int Element(int style, int mask, int bits, int value) {
    if ((mask & bits) == 0)
        return 2;
    return (style & bits) == value ? 1 : 0;
}

// An element read back: 1 sets the bit in style and mask, 0 in the mask only.
void PutElement(int element, int bit, bool inverted, int* style, int* mask) {
    if (element == 2)
        return;
    *mask |= bit;
    if ((element == 1) != inverted)
        *style |= bit;
}

bool IsRotationText(const CString& text) {
    if (text.IsEmpty() || text.GetLength() > 3)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return std::atoi(text) <= kMaxRotation;
}

} // namespace

CDecorTextAttribDlg::CDecorTextAttribDlg(BOOL fonts, CWnd* parent)
    : CDialog("DECOR_DLGATTRIBUTSTEXTE", parent), m_nStrike(0), m_nBold(0), m_nItalic(0), m_nUnderline(0),
      m_nAlign(-1), m_nFlag200(0), m_bGlobal(TRUE), m_nColour(10), m_anSizes{}, m_nSizeIndex(-1), m_nFontIndex(0),
      m_bFonts(fonts) {
    const int count = fonts ? kFonts : 1;
    for (int i = 0; i < count; ++i) {
        CString name;
        name.LoadString(IDS_DECOR_FONT_FIRST + i);
        m_astrFonts.Add(name);
    }
}

void CDecorTextAttribDlg::SetSizeTable(const BYTE* sizes) {
    for (int i = 0; i < 8; ++i)
        m_anSizes[i] = sizes != nullptr ? sizes[i] : 0;
}

int CDecorTextAttribDlg::GetSizeTable(BYTE* sizes) const {
    for (int i = 0; sizes != nullptr && i < 8; ++i)
        sizes[i] = BYTE(m_anSizes[i]);
    return 8;
}

void CDecorTextAttribDlg::SetValues(int colour, int style, int rotation) {
    SetValuesFor(TRUE, colour, style, rotation, 0, 0);
}

void CDecorTextAttribDlg::SetSelectionValues(int colour, int style, int rotation, int mask, int sameRotation) {
    SetValuesFor(FALSE, colour, style, rotation, mask, sameRotation);
}

void CDecorTextAttribDlg::SetValuesFor(BOOL global, int colour, int style, int rotation, int mask, int sameRotation) {
    m_bGlobal = global;
    m_nColour = colour;
    if (global) {
        m_nBold = (style & kWeightBits) == kBold;
        m_nUnderline = (style & kUnderline) != 0;
        m_nStrike = (style & kStrike) != 0;
        m_nItalic = (style & kItalic) != 0;
        m_nFlag200 = (style & kFlag200) == 0;
    } else {
        m_nBold = Element(style, mask, kWeightBits, kBold);
        m_nUnderline = Element(style, mask, kUnderline, kUnderline);
        m_nStrike = Element(style, mask, kStrike, kStrike);
        m_nItalic = Element(style, mask, kItalic, kItalic);
        m_nFlag200 = Element(style, mask, kFlag200, 0);
    }
    m_nAlign = -1;
    if (global || (mask & kAlignBits) != 0) {
        const int alignment = style & kAlignBits;
        m_nAlign = alignment == 0 ? 0 : alignment == kAlignCentre ? 2 : alignment == kAlignRight ? 1 : -1;
    }
    m_nSizeIndex = -1;
    if (global || ((mask & kSizeSet) != 0 && (mask & kSizeBits) != 0)) {
        const int size = style & kSizeBits;
        m_nSizeIndex = size != 0 ? size - 1 : 0;
    }
    if (!global && !sameRotation)
        m_strRotation.Empty();
    else
        m_strRotation.Format("%d", rotation);
    m_strRotationText = m_strRotation;
    m_strLastRotation = m_strRotation;
    if (m_bFonts) {
        const int font = (style & kFontBits) >> kFontShift;
        m_nFontIndex = !global && (mask & kFontBits) == 0 ? -1 : (font >= 1 && font <= 5 ? font : 0);
    } else {
        m_nFontIndex = 0;
    }
}

void CDecorTextAttribDlg::GetValues(int* colour, int* style, int* rotation, int* mask, int* sameRotation) const {
    int s = 0;
    int m = 0;
    PutElement(m_nBold, kBold, false, &s, &m);
    PutElement(m_nItalic, kItalic, false, &s, &m);
    PutElement(m_nUnderline, kUnderline, false, &s, &m);
    PutElement(m_nStrike, kStrike, false, &s, &m);
    PutElement(m_nFlag200, kFlag200, true, &s, &m);
    if (m_nAlign != -1) {
        m |= kAlignBits;
        if (m_nAlign == 1)
            s |= kAlignRight;
        else if (m_nAlign == 2)
            s |= kAlignCentre;
    }
    // A size that is no entry of the table (typed, say) is left out of style and mask.
    if (m_nSizeIndex != -1) {
        const int n = std::atoi(m_strSize) % 256;
        for (int i = 0; i < 8; ++i) {
            if (m_anSizes[i] == n / 8) {
                s = (s | i) & ~kSizeSet;
                m |= kSizeSet | kSizeBits;
                break;
            }
        }
    }
    if (!m_bFonts) {
        m |= kFontBits;
    } else if (m_nFontIndex != -1) {
        m |= kFontBits;
        s |= (m_nFontIndex << kFontShift) & kFontBits;
    }
    if (colour != nullptr)
        *colour = m_nColour;
    if (style != nullptr)
        *style = s;
    if (mask != nullptr)
        *mask = m;
    const bool shared = !m_strRotation.IsEmpty();
    if (rotation != nullptr && shared)
        *rotation = std::atoi(m_strRotation);
    if (sameRotation != nullptr)
        *sameRotation = shared ? 1 : 0;
}

void CDecorTextAttribDlg::SelectCells() {
    for (int i = 0; i < 8; ++i) {
        const BOOL selected = kColourCodes[i] == m_nColour;
        if (m_cells[i].m_bSelected != selected) {
            m_cells[i].m_bSelected = selected;
            if (m_cells[i].GetSafeHwnd() != nullptr)
                m_cells[i].Invalidate(TRUE);
        }
    }
}

// The rotation edit's change notices of the start read no control: the boxes are not yet
// three-state and would read a mixed element back as ticked.
BOOL CDecorTextAttribDlg::OnInitDialog() {
    m_bCheckingRotation = true;
    CDialog::OnInitDialog();
    for (int i = 0; i < 8; ++i)
        m_cells[i].SubclassDlgItem(IDC_DECOR_FIRST_COLOUR + i, this);
    CenterWindow();
    LayCellsOut(*this, m_cells, 8);
    for (int i = 0; i < 8; ++i)
        m_cells[i].SetColour(DecorColour(kColourCodes[i]), TRUE);
    SelectCells();
    m_comboSize.SubclassDlgItem(IDC_DECOR_SIZE, this);
    m_comboFont.SubclassDlgItem(IDC_DECOR_FONT, this);
    for (int size : m_anSizes) {
        CString text;
        text.Format("%d", size * 8);
        if (m_comboSize.FindStringExact(-1, text) < 0)
            m_comboSize.AddString(text);
    }
    for (int i = 0; i < m_astrFonts.GetSize(); ++i)
        m_comboFont.AddString(m_astrFonts.GetAt(i));
    const UINT style = m_bGlobal ? BS_CHECKBOX : BS_3STATE;
    for (UINT box : {IDC_DECOR_BOLD, IDC_DECOR_ITALIC, IDC_DECOR_UNDERLINE, IDC_DECOR_STRIKE, IDC_DECOR_FLAG200})
        SendDlgItemMessage(box, BM_SETSTYLE, style, TRUE);
    CString title;
    title.LoadString(m_bGlobal ? IDS_DECOR_TEXTATTR_GLOBAL : IDS_DECOR_TEXTATTR_SELECTION);
    SetWindowText(title);
    m_bCheckingRotation = true;
    UpdateData(FALSE);
    m_bCheckingRotation = false;
    return TRUE;
}

void CDecorTextAttribDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_DECOR_STRIKE, m_nStrike);
    DDX_Check(pDX, IDC_DECOR_BOLD, m_nBold);
    DDX_Check(pDX, IDC_DECOR_ITALIC, m_nItalic);
    DDX_Check(pDX, IDC_DECOR_UNDERLINE, m_nUnderline);
    DDX_Check(pDX, IDC_DECOR_FLAG200, m_nFlag200);
    DDX_Radio(pDX, IDC_DECOR_ALIGN_RADIO, m_nAlign);
    DDX_Text(pDX, IDC_DECOR_ROTATION, m_strRotation);
    DDX_CBIndex(pDX, IDC_DECOR_FONT, m_nFontIndex);
    DDX_CBIndex(pDX, IDC_DECOR_SIZE, m_nSizeIndex);
    DDX_CBString(pDX, IDC_DECOR_SIZE, m_strSize);
}

// Empty (no shared rotation) or digits only from 0 to 359; anything else gives back the
// last valid text, all of it selected.
void CDecorTextAttribDlg::RotationChanged() {
    if (m_bCheckingRotation)
        return;
    m_bCheckingRotation = true;
    UpdateData(TRUE);
    m_strRotationText = m_strRotation;
    if (m_strRotation.IsEmpty()) {
        // accepted: no shared rotation
    } else if (IsRotationText(m_strRotation)) {
        m_strLastRotation = m_strRotation;
    } else {
        m_strRotation = m_strLastRotation;
        UpdateData(FALSE);
        SendDlgItemMessage(IDC_DECOR_ROTATION, EM_SETSEL, 0, -1);
        SendDlgItemMessage(IDC_DECOR_ROTATION, EM_SCROLLCARET, 0, 0);
    }
    m_bCheckingRotation = false;
}

BOOL CDecorTextAttribDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == IDC_DECOR_ROTATION && code == EN_CHANGE) {
        RotationChanged();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        if (id >= IDC_DECOR_FIRST_COLOUR && id < IDC_DECOR_FIRST_COLOUR + 8) {
            m_nColour = kColourCodes[id - IDC_DECOR_FIRST_COLOUR];
            SelectCells();
            return TRUE;
        }
        int* element = id == IDC_DECOR_BOLD        ? &m_nBold
                       : id == IDC_DECOR_ITALIC    ? &m_nItalic
                       : id == IDC_DECOR_UNDERLINE ? &m_nUnderline
                       : id == IDC_DECOR_STRIKE    ? &m_nStrike
                       : id == IDC_DECOR_FLAG200   ? &m_nFlag200
                                                   : nullptr;
        if (element != nullptr) {
            UpdateData(TRUE);
            *element = *element == 0 ? 1 : 0;
            m_bCheckingRotation = true;
            UpdateData(FALSE);
            m_bCheckingRotation = false;
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
