// The part-number form: the record's part number, description, unit and quantities, then
// the characteristics of the article base, in one grid. The article data is stored before
// the record, and a part number's old data goes only once the renamed record is written.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "form_grid.h"
#include "prdx/prdx.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/part_number_dialog.h"
#include "xtra/xtra_app.h"

namespace {
constexpr int referenceLength = 17, descriptionLength = 59, quantityDigits = 4, fabrLength = 3;
constexpr UINT partNumberTemplateId = 135;

struct FixedRow {
    UINT row;
    const char* key;
    UINT id;
    WORD column;  // the result column whose view shows the row; 0: always shown
    UINT kind;
};
constexpr FixedRow fixedRows[] = {
    {CPartNumberDlg::partRow, "IDS_STRING50", 2049, 0, 1},
    {CPartNumberDlg::descriptionRow, "IDS_STRING51", 2050, 0, 1},
    {CPartNumberDlg::unitRow, "IDS_STRING56", 2055, 410, 1},
    {CPartNumberDlg::minimumRow, "IDS_STRING52", 2051, 411, 2},
    {CPartNumberDlg::maximumRow, "IDS_STRING53", 2052, 412, 2},
    {CPartNumberDlg::stepRow, "IDS_STRING54", 2053, 413, 2},
    {CPartNumberDlg::batchRow, "IDS_STRING55", 2054, 414, 2},
};

} // namespace

CPartNumberDlg::CPartNumberDlg(const CMapStringToString* captions, CWnd* parent)
    : CDialog(partNumberTemplateId, parent), m_captions(captions)
{
}

CPartNumberDlg::~CPartNumberDlg() { delete m_pGrid; }

void CPartNumberDlg::close(int result)
{
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    EndDialog(result);
}

void CPartNumberDlg::message(const char* key, UINT id)
{
    MessageBox(xtra::captionText(m_captions, key, id), xtra::captionText(m_captions, "IDS_STRING48", 2047),
               MB_OK | MB_ICONSTOP);
}

void CPartNumberDlg::tooManyDigits(UINT row)
{
    CString label, text;
    m_pGrid->GetCellText(row, 0, label);
    text.Format(xtra::captionText(m_captions, "IDS_STRING517", 2516), (const char*)label);
    MessageBox(text, xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OK | MB_ICONSTOP);
}

bool CPartNumberDlg::codeOf(RdmAddr address, CString& code) const
{
    code.Empty();
    if (address == 0) return true;
    CFabrRecord item(m_pDb);
    if (!item.SetAddress(address)) return false;
    code = item.GetText34();
    return true;
}

BOOL CPartNumberDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_captions.SetCtrlText(m_hWnd, "GPNB_TITLE", 0);
    m_captions.SetCtrlText(m_hWnd, "GPNB_OK", IDOK);
    m_captions.SetCtrlText(m_hWnd, "GPNB_CANCEL", IDCANCEL);
    CAddCatalogue* catalogue = xtraApp()->FindCatalogue(0);
    if (catalogue == nullptr || m_pDb == nullptr) {
        EndDialog(0);
        return TRUE;
    }
    CString fabr;
    if (!codeOf(m_fabrRecord, fabr)) return TRUE;
    if (m_characteristics.Describe(m_nCatalogueNo) != 0) {
        close(0);
        return TRUE;
    }
    catalogue->GetUnitList(m_units);
    m_pGrid = xtra::createFormGrid(*this, m_captions, "Grid Error !", firstCharRow + m_characteristics.Shown());
    if (m_pGrid == nullptr) return TRUE;
    for (const FixedRow& r : fixedRows) {
        xtra::setFormRow(*m_pGrid, r.row, xtra::captionText(m_captions, r.key, r.id), r.kind, r.column != 0 ? "." : "");
        WORD view = xtra::columnShown;
        if (r.column != 0 && catalogue->GetColumnVis(r.column, &view) && view != xtra::columnShown)
            m_pGrid->ShowRow(r.row, FALSE);
    }
    m_pGrid->SetCellEnum(unitRow, xtra::formValueColumn, &m_units, 0, FALSE);
    m_characteristics.ReadDataFile(catalogue->GetArticleDataFile(), catalogue->GetCode(),
                                   catalogue->GetArticleCode());
    m_characteristics.BuildRows(*m_pGrid, firstCharRow);

    if (m_record != 0) {
        CRefRecord ref(m_pDb);
        if (!ref.SetAddress(m_record)) {
            close(0);
            return TRUE;
        }
        m_pGrid->SetCellText(partRow, xtra::formValueColumn, ref.GetDataText(), FALSE);
        m_pGrid->SetCellText(descriptionRow, xtra::formValueColumn, ref.GetText40(), FALSE);
        m_pGrid->SetCellEnumIndex(unitRow, xtra::formValueColumn, ref.GetUnit(), FALSE);
        const LONG quantities[] = {ref.GetMinimum(), ref.GetMaximum(), ref.GetIncrement(), LONG(ref.GetBatch())};
        for (UINT i = 0; i < 4; ++i)
            m_pGrid->SetCellValue(minimumRow + i, xtra::formValueColumn, &quantities[i], FALSE);
        m_characteristics.FillValues(*m_pGrid, firstCharRow, m_nCatalogueNo, ref.GetFabr(), ref.GetDataText());
    } else {
        const LONG quantities[] = {1, 9999, 1, 1};
        for (UINT i = 0; i < 4; ++i)
            m_pGrid->SetCellValue(minimumRow + i, xtra::formValueColumn, &quantities[i], FALSE);
        m_characteristics.FillDefaults(*m_pGrid, firstCharRow);
    }
    m_pGrid->SetCurrentCell(partRow, xtra::formValueColumn, FALSE);
    UpdateData(FALSE);
    // The dialog sets the focus itself: on the grid, whose current cell is the part number,
    // so that what is typed first goes there (not to OK through Enter).
    m_pGrid->SetFocus();
    return FALSE;
}

// The four quantities as typed; a number of more digits than a quantity keeps is refused
// with a message naming its row.
bool CPartNumberDlg::readQuantities(LONG values[4])
{
    for (UINT i = 0; i < 4; ++i) {
        CString text;
        m_pGrid->GetCellText(minimumRow + i, xtra::formValueColumn, text);
        text.TrimLeft();
        text.TrimRight();
        const int digits = text.GetLength() - (text.GetLength() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0);
        if (digits > quantityDigits) {
            tooManyDigits(minimumRow + i);
            return false;
        }
        values[i] = std::strtol(text, nullptr, 10);
    }
    return true;
}

bool CPartNumberDlg::duplicate(const CString& fabr, const CString& reference) const
{
    CRefRecord probe(m_pDb);
    probe.SetDataText(reference);
    probe.SetFabr(fabr);
    return probe.Exists() != FALSE;
}

// The article data under `reference`: created for a new or renamed part number (taking
// the place of data left under that name when creating), changed otherwise.
bool CPartNumberDlg::storeArticleData(const CString& fabr, const CString& fam, const CString& reference,
                                      const CString& oldReference, const std::vector<BYTE>& values)
{
    const WORD count = WORD(values.size() / PRDX_DATA_ENTRY_SIZE);
    const void* data = values.empty() ? nullptr : values.data();
    if (!oldReference.IsEmpty() && oldReference != reference)
        return PRDXADD_ArtCreate(m_nCatalogueNo, fabr, fam, reference, count, data) == 0;
    if (!oldReference.IsEmpty() && PRDXADD_ArtModify(m_nCatalogueNo, fabr, reference, count, data) == 0) return true;
    if (PRDXADD_ArtCreate(m_nCatalogueNo, fabr, fam, reference, count, data) == 0) return true;
    return oldReference.IsEmpty() && PRDXADD_ArtModify(m_nCatalogueNo, fabr, reference, count, data) == 0;
}

void CPartNumberDlg::OnOK()
{
    if (m_pGrid == nullptr) return;
    CString fabr, fam;
    if (!codeOf(m_fabrRecord, fabr) || !codeOf(m_famRecord, fam)) return;
    CRefRecord ref(m_pDb);
    ref.SetFabr(fabr.Left(fabrLength));
    CString oldReference;
    if (m_record != 0) {
        if (!ref.SetAddress(m_record)) return;
        oldReference = ref.GetDataText();
    }
    CString reference, description, unit;
    m_pGrid->GetCellText(partRow, xtra::formValueColumn, reference);
    m_pGrid->GetCellText(descriptionRow, xtra::formValueColumn, description);
    m_pGrid->GetCellText(unitRow, xtra::formValueColumn, unit);
    reference = reference.Left(referenceLength);
    LONG q[4] = {};
    if (!readQuantities(q)) return;
    const LONG minimum = q[0] > 1 ? q[0] : 1;
    ref.SetDataText(reference);
    ref.SetText40(description.Left(descriptionLength));
    ref.SetMinimum(minimum);
    ref.SetMaximum(q[1] > minimum ? q[1] : minimum);
    ref.SetIncrement(q[2] > 1 ? q[2] : 1);
    ref.SetBatch(WORD(q[3] > 1 ? q[3] : 1));
    ref.SetUnit(WORD(std::max(xtra::findText(m_units, unit), 0)));
    ref.ClearSpare();
    if (reference.IsEmpty()) {
        message("IDS_STRING45", 2044);
        return;
    }
    std::vector<BYTE> values;
    UINT badRow = 0;
    if (!m_characteristics.Collect(*m_pGrid, firstCharRow, m_nCatalogueNo, values, badRow)) {
        if (badRow != 0) tooManyDigits(badRow);
        return;
    }
    const CString refFabr = ref.GetFabr();
    const bool renamed = m_record != 0 && reference != oldReference;
    if ((m_record == 0 || renamed) && (m_record == 0 || oldReference.CompareNoCase(reference) != 0) &&
        duplicate(refFabr, reference)) {
        message("IDS_STRING47", 2046);
        return;
    }
    if (!storeArticleData(refFabr, fam, reference, oldReference, values)) return;
    const bool createdData = m_record == 0 || renamed;
    VistaTransaction transaction(dynamic_cast<VistaAppTask*>(m_pDb->GetTask()));
    const BOOL stored = m_record != 0 ? ref.Write() : ref.Create(TRUE);
    if (!stored) {
        transaction.Abort();
        if (createdData) PRDXADD_ArtDelete(m_nCatalogueNo, refFabr, reference);
        return;
    }
    transaction.Commit();
    if (renamed) PRDXADD_ArtDelete(m_nCatalogueNo, refFabr, oldReference);
    m_record = ref.GetAddress();
    CDialog::OnOK();
}
