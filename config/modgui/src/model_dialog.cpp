// The model dialog (see model_dialog.h).
#include "model_dialog.h"

#include "modcor/modcor.h"
#include "moddsp/moddsp.h"

BEGIN_MESSAGE_MAP(CModelDialog, CDialog)
    ON_LBN_SELCHANGE(IDC_CARACTS, OnCaractChange)
    ON_CBN_SELCHANGE(IDC_VALUES, OnValueChange)
    ON_LBN_DBLCLK(IDC_ACCESSORIES, OnAccessoryDblClk)
    ON_BN_CLICKED(IDC_STEP_BY_STEP, OnStepByStep)
END_MESSAGE_MAP()

namespace {

LPCSTR text(LPCSTR t) { return t ? t : ""; }

// The label of a value code of a characteristic; NULL when the characteristic has none.
LPCSTR valueLabel(DWORD hSession, DWORD caractId, BYTE code)
{
    WORD count = 0;
    ModelDescrValue* values = nullptr;
    if (code == 0 || (MODCOR_GetAllValCaract(hSession, caractId, &count, &values) & 0xFFFF) != 0 || !values)
        return nullptr;
    for (WORD i = 0; i < count; ++i)
        if (values[i].code == code) return text(values[i].label);
    return nullptr;
}

// The code chosen for a characteristic, 0 when none is.
BYTE chosenCode(DWORD hSession, DWORD caractId)
{
    WORD count = 0;
    ModcorValueState* states = nullptr;
    if ((MODCOR_GetValCaract(hSession, caractId, &count, &states) & 0xFFFF) != 0 || !states) return 0;
    for (WORD i = 0; i < count; ++i)
        if (states[i].state == 3) return states[i].code;
    return 0;
}

} // namespace

CModelDialog::CModelDialog(DWORD hSession, WORD mode, CWnd* parent)
    : CDialog(IDD_MODEL_DIALOG, parent), m_hSession(hSession), m_mode(mode)
{
}

void CModelDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CARACTS, m_caracts);
    DDX_Control(pDX, IDC_VALUES, m_values);
    DDX_Control(pDX, IDC_ACCESSORIES, m_accessories);
    DDX_Control(pDX, IDC_REFERENCES, m_references);
}

BOOL CModelDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    Refill();
    return TRUE;
}

void CModelDialog::Refill()
{
    ModelDescrInfo info{};
    if ((MODCOR_GetInfoModele(m_hSession, &info) & 0xFFFF) == 0) SetWindowText(text(info.modelName));
    FillCaracts();
    FillValues();
    FillAccessories();
    FillReferences();
}

void CModelDialog::FillCaracts()
{
    CListBox& list = m_caracts;
    const int selected = list.GetCurSel();
    list.ResetContent();
    m_caractIds.RemoveAll();
    WORD count = 0;
    ModcorCaractEntry* caracts = nullptr;
    if ((MODCOR_GetListeCaract(m_hSession, &count, &caracts) & 0xFFFF) != 0 || !caracts) count = 0;
    for (WORD i = 0; i < count; ++i) {
        const ModcorCaractEntry& c = caracts[i];
        // Type 100 is not shown.
        if (c.type == 100) continue;
        LPCSTR value = valueLabel(m_hSession, c.id, chosenCode(m_hSession, c.id));
        list.AddString(CString(text(c.name)) + ": " + (value ? value : "?"));
        m_caractIds.Add(c.id);
    }
    list.SetCurSel(selected >= 0 && selected < list.GetCount() ? selected : (list.GetCount() ? 0 : -1));
}

void CModelDialog::FillValues()
{
    CComboBox& combo = m_values;
    combo.ResetContent();
    m_valueCodes.RemoveAll();
    const int line = m_caracts.GetCurSel();
    if (line < 0 || line >= m_caractIds.GetSize()) return;
    const DWORD id = m_caractIds[line];
    WORD count = 0;
    ModcorValueState* states = nullptr;
    if ((MODCOR_GetValCaract(m_hSession, id, &count, &states) & 0xFFFF) != 0 || !states) return;
    // Copied first: the label lookups ask the model logic again.
    CByteArray codes;
    CWordArray etats;
    for (WORD i = 0; i < count; ++i) codes.Add(states[i].code), etats.Add(states[i].state);
    int chosen = -1;
    for (int i = 0; i < codes.GetSize(); ++i) {
        // Excluded values are not offered.
        if (etats[i] != 2 && etats[i] != 3) continue;
        LPCSTR label = valueLabel(m_hSession, id, codes[i]);
        if (etats[i] == 3) chosen = int(m_valueCodes.GetSize());
        combo.AddString(label ? label : "?");
        m_valueCodes.Add(codes[i]);
    }
    combo.SetCurSel(chosen);
}

void CModelDialog::FillAccessories()
{
    CListBox& list = m_accessories;
    list.ResetContent();
    m_letters.RemoveAll();
    WORD groups = 0;
    ModcorAccGroupEntry* groupList = nullptr;
    if ((MODCOR_GetListeGroupeAcc(m_hSession, &groups, &groupList) & 0xFFFF) != 0 || !groupList) groups = 0;
    CWordArray groupIds;
    for (WORD g = 0; g < groups; ++g) groupIds.Add(groupList[g].id);
    for (int g = 0; g < groupIds.GetSize(); ++g) {
        WORD count = 0;
        ModelDescrAcc* accs = nullptr;
        if ((MODCOR_GetAccGroup(m_hSession, groupIds[g], &count, &accs) & 0xFFFF) != 0 || !accs) continue;
        for (WORD i = 0; i < count; ++i) {
            LONG on = 0, selectable = 0;
            MODCOR_GetEtatAcc(m_hSession, accs[i].letter, &on, &selectable);
            list.AddString(CString(on ? "[x] " : "[ ] ") + text(accs[i].label));
            m_letters.Add(accs[i].letter);
        }
    }
}

void CModelDialog::FillReferences()
{
    CListBox& list = m_references;
    list.ResetContent();
    WORD count = 0;
    ModcorRefEntry* refs = nullptr;
    if ((MODCOR_GetCurReferences(m_hSession, &count, &refs) & 0xFFFF) != 0 || !refs) return;
    for (WORD i = 0; i < count; ++i) {
        CString line = text(refs[i].reference);
        if (refs[i].designation && *refs[i].designation) line += CString("  ") + refs[i].designation;
        list.AddString(line);
    }
}

void CModelDialog::OnCaractChange() { FillValues(); }

void CModelDialog::OnValueChange()
{
    const int line = m_caracts.GetCurSel();
    const int value = m_values.GetCurSel();
    if (line < 0 || line >= m_caractIds.GetSize() || value < 0 || value >= m_valueCodes.GetSize()) return;
    MODCOR_ModifCaract(m_hSession, m_caractIds[line], m_valueCodes[value]);
    Refill();
}

void CModelDialog::OnAccessoryDblClk()
{
    const int line = m_accessories.GetCurSel();
    if (line < 0 || line >= m_letters.GetSize()) return;
    LONG on = 0, selectable = 0;
    MODCOR_GetEtatAcc(m_hSession, m_letters[line], &on, &selectable);
    MODCOR_ModifAcc(m_hSession, m_letters[line], on ? 0 : 1);
    Refill();
    m_accessories.SetCurSel(line);
}

void CModelDialog::OnOK()
{
    // The driver validates the model and runs its sub-models; the dialog closes only when
    // it says so. Otherwise the model may have been opened again: everything is re-read.
    if (CATXIMA_Ok(m_hSession, m_hWnd) != 0) {
        EndDialog(IDOK);
        return;
    }
    if (m_hWnd) Refill();
}

void CModelDialog::OnStepByStep()
{
    if (CATXIMA_Vpd(m_hSession, 1) == 0) Refill();
}
