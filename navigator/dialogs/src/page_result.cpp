// The result page of the validation dialog.
#include "cnavi/page_result.h"

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/dib.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/output_services.h"
#include "cnavi/post_it_index.h"
#include "cnavi/program_start.h"
#include "cnavi/prod_tables.h"
#include "cnavi/read_only_file.h"
#include "cnavi/result.h"
#include "cnavi/tab_valid.h"

#include <navres_validation_ids.h>

#include "record_text.h"

#include <shellapi.h>

#include <algorithm>

namespace cnavi {

namespace {

const DWORD kPriceGridStyle = 0x50810000;
const char kBlankReference[] = "                 ";  // 17 blanks: a line without article
const WORD kCatalogueDatabase = 1000;
const UINT kSaveDocumentCommand = 1027;

CString withSeparator(CString folder)
{
    if (folder.IsEmpty() || folder.Right(1) != "\\") folder += "\\";
    return folder;
}

// The Windows folder: the root of the file system is no place for notes.
CString windowsFolder()
{
    char folder[MAX_PATH] = {};
    ::GetWindowsDirectory(folder, sizeof folder);
    return withSeparator(folder);
}

} // namespace

BEGIN_MESSAGE_MAP(CPageResult, CDialog)
    ON_WM_SIZE()
    ON_COMMAND(IDC_NAV_COMPLETE_PRODUCT, OnCompleteProduct)
    ON_COMMAND(IDC_NAV_MODIFY, OnModify)
    ON_EN_CHANGE(IDC_NAV_QUANTITY, OnQuantityChange)
    ON_COMMAND(IDC_NAV_POSTIT, OnPostIt)
    ON_COMMAND(kSaveDocumentCommand, OnSaveDocument)
END_MESSAGE_MAP()

CPageResult::CPageResult(CResult* result, BOOL useFunctionalLabels, CTabValid* dialog)
    : m_pResult(result), m_bUseFunctionalLabels(useFunctionalLabels), m_pDialog(dialog)
{
}

CPageResult::~CPageResult()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    deleteNodes();
    deleteDelayPictures();
}

BOOL CPageResult::Create(CWnd* parent)
{
    m_pSettings = m_pDialog != nullptr ? m_pDialog->GetSettings() : nullptr;
    m_pProductTable = m_pDialog != nullptr ? m_pDialog->GetProductTable() : nullptr;
    LPCDLGTEMPLATE dialogTemplate = NavigatorDialogTemplate(IDD_NAV_RESULT_PAGE);
    return dialogTemplate != nullptr && CreateIndirect(dialogTemplate, parent);
}

LONG CPageResult::partQuantity() const
{
    const CRequete* request = m_pResult != nullptr ? m_pResult->GetRequete() : nullptr;
    const CatxRefEntry* part = request != nullptr ? request->GetPartModel(0) : nullptr;
    return part != nullptr ? part->globalQuantity : 0;
}

void CPageResult::setPartQuantity(LONG quantity)
{
    CRequete* request = m_pResult != nullptr ? m_pResult->GetRequete() : nullptr;
    if (CatxRefEntry* part = request != nullptr ? request->GetPartModel(0) : nullptr) part->globalQuantity = quantity;
}

CString CPageResult::FormatPrice(LONG price, WORD unit, const CString& onRequest)
{
    if (price == -100) return CString();
    CString text;
    text.Format("%.2f", double(price) / 100.0 / double(unit != 0 ? unit : 1));
    if (!onRequest.IsEmpty() && text == "0.00") return onRequest;
    return text;
}

BOOL CPageResult::OnInitDialog()
{
    const BOOL showPrices = m_pDialog != nullptr && m_pDialog->ShowsPrices();
    const BOOL showDelays = m_pDialog != nullptr && m_pDialog->ShowsDelays();
    m_strIniFile = m_pSettings != nullptr ? m_pSettings->GetIniFile() : CString();
    const CRequete* request = m_pResult != nullptr ? m_pResult->GetRequete() : nullptr;
    CString fileName = m_strIniFile;
    const int slash = std::max(fileName.ReverseFind('\\'), fileName.ReverseFind('/'));
    fileName = fileName.Mid(slash + 1);
    m_bIsProduct = fileName.CompareNoCase(kStandAloneSettings) == 0 ||
                   (request != nullptr && request->GetNbModels() > 0);

    CDialog::OnInitDialog();
    IniGetString(m_strIniFile, m_strPriceOnRequest, "PARAM", "POA", "");
    const BOOL configure = m_pSettings != nullptr && m_pSettings->IsConfigureMode() != 0;
    const BOOL modification = m_pDialog != nullptr && m_pDialog->GetMode() == CTabValid::kModeModification;

    if (modification) {
        SetDlgItemText(IDOK, LoadNavigatorString(IDS_NAV_APPLY));
        if (m_pDialog->GetResultManager() != nullptr && m_bIsProduct) {
            GetDlgItem(IDC_NAV_MODIFY)->ShowWindow(SW_SHOW);
            m_bLayoutModify = TRUE;
        }
    }
    m_nOpeningQuantity = partQuantity();
    if (!m_bIsProduct && m_pDialog != nullptr && m_pDialog->IsQtyVisible()) {
        GetDlgItem(IDC_NAV_QUANTITY)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_NAV_QUANTITY_LABEL)->ShowWindow(SW_SHOW);
        CString quantity;
        quantity.Format("%d", int(m_nOpeningQuantity));
        SetDlgItemText(IDC_NAV_QUANTITY, quantity);
    }

    m_picture.SubclassDlgItem(IDC_NAV_PICTURE, this);
    m_infoPicture.SubclassDlgItem(IDC_NAV_INFO_PICTURE, this);
    m_pDocuments.reset(CreateDocumentList());
    m_pDocuments->Attach(this, IDC_NAV_DOCUMENTS);
    m_pDocuments->Init(m_strIniFile);
    m_pDocuments->SetDragWnd(m_pDialog != nullptr ? m_pDialog->GetOwnerWindow() : nullptr);
    fillDocuments();

    CString picture;
    for (int i = 0; i < m_pDocuments->GetDocumentCount() && picture.IsEmpty(); ++i) {
        const CString file = m_pDocuments->GetDocumentFile(i);
        if (file.Find(".BMP") >= 0) picture = file;
    }
    const CString bitmapFolder = m_pSettings != nullptr ? m_pSettings->GetPathBmp() : CString();
    m_picture.SetBitmapFolder(bitmapFolder);
    m_strPictureFile = picture.IsEmpty() ? CString() : bitmapFolder + picture;
    const CString brand = request != nullptr ? RecordText(request->GetModelBlock()->groupCode) : CString();
    m_picture.SetPicture(picture.IsEmpty() ? nullptr : LPCSTR(m_strPictureFile), brand, nullptr, TRUE, nullptr);

    const CRect empty(0, 0, 0, 0);
    if (m_bIsProduct) {
        const BOOL editing = m_pDialog == nullptr || !m_pDialog->IsAssistantMode();
        m_gridCaract.Create(m_pSettings, empty, IDC_NAV_CARACT_GRID, this, 1, editing);
        m_gridCaract.SetCaract(m_pResult);
    }
    m_gridPrices.Create(kPriceGridStyle, empty, this, IDC_NAV_PRICE_GRID);
    m_gridPrices.ShowGridLines(FALSE);

    loadDelayPictures();
    const bool pictures = m_mapDelayPictures.GetCount() > 0;
    m_gridPrices.SetPictures(&m_mapDelayPictures);
    UINT column = 1;
    if (pictures) {
        m_gridPrices.SetColumnWidth(1, 25, 1);
        m_gridPrices.SetColumnWidth(2, 30, 0);
        m_gridPrices.SetColumnWidth(3, 50, 0);
    } else {
        m_gridPrices.SetColumnWidth(1, 30, 0);
        m_gridPrices.SetColumnWidth(2, 50, 0);
    }
    m_arrTitles.RemoveAll();
    if (pictures) m_arrTitles.Add("");
    m_arrTitles.Add(LoadNavigatorString(IDS_NAV_REFERENCE_TITLE));
    m_arrTitles.Add(LoadNavigatorString(IDS_NAV_DESIGNATION_TITLE));
    if (showPrices) {
        m_arrTitles.Add(LoadNavigatorString(IDS_NAV_PRICE_TITLE));
        if (showDelays) m_arrTitles.Add(LoadNavigatorString(IDS_NAV_DELAY_TITLE));
    }
    m_gridPrices.SetTitles(&m_arrTitles);
    if (pictures) m_gridPrices.SetColumnTexts(column++, &m_arrDelays);
    m_gridPrices.SetColumnTexts(column++, &m_arrReferences);
    m_gridPrices.SetColumnTexts(column++, &m_arrDesignations);
    if (showPrices) {
        m_gridPrices.SetColumnTexts(column++, &m_arrPrices);
        if (showDelays) m_gridPrices.SetColumnTexts(column++, &m_arrDelays);
    }
    m_gridPrices.SetColCount(column);
    if (showPrices) {
        if (showDelays) m_gridPrices.SetColumnWidth(column - 1, 10, 0);
        else m_gridPrices.SetColumnWidth(column - 1, 20, 0);
    }

    const BOOL labels = m_bUseFunctionalLabels;
    GetDlgItem(IDC_NAV_LABEL_EDIT)->ShowWindow(labels ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NAV_LABEL_BOX)->ShowWindow(labels ? SW_SHOW : SW_HIDE);

    CString delayValues, infoPicture;
    IniGetString(m_strIniFile, delayValues, "DELAY", "VALUE", "");
    IniGetString(m_strIniFile, infoPicture, "DELAY", "INFO_IMG", "");
    if (!delayValues.IsEmpty() && !infoPicture.IsEmpty()) {
        m_infoPicture.ShowWindow(SW_SHOW);
        GetDlgItem(IDC_NAV_INFO_FRAME)->ShowWindow(SW_SHOW);
        m_infoPicture.SetPicture(infoPicture, nullptr, nullptr, FALSE, nullptr);
    }

    RefreshPrices();
    m_gridPrices.ShowWindow(m_arrReferences.GetSize() > 0 ? SW_SHOW : SW_HIDE);

    m_bLayoutComplete = FALSE;
    if (m_pProductTable != nullptr && m_arrReferences.GetSize() > 0) {
        CStringArray terms;
        for (INT_PTR i = 0; i < m_arrReferences.GetSize(); ++i) {
            CString term = m_arrReferences[i];
            term.TrimRight();
            term.MakeUpper();
            terms.Add(term);
        }
        if (m_pProductTable->Find(terms, m_strCompleteProduct)) {
            m_nCompleteProductLength = m_strCompleteProduct.GetLength();
            m_bLayoutComplete = TRUE;
        }
    }
    GetDlgItem(IDC_NAV_COMPLETE_PRODUCT)->ShowWindow(m_bLayoutComplete ? SW_SHOW : SW_HIDE);

    if (m_pDialog != nullptr && !m_pDialog->OwnsList() && !configure)
        SetDlgItemText(IDCANCEL, LoadNavigatorString(IDS_NAV_CLOSE));
    if (configure) SetDlgItemText(IDOK, LoadNavigatorString(IDS_NAV_APPLY));

    m_arrDelays.RemoveAll();
    if (m_pResult != nullptr) {
        for (INT_PTR i = 0; i < m_arrReferences.GetSize(); ++i) {
            CString delay = m_pResult->GetRefInfo(int(i));
            delay.MakeUpper();
            m_arrDelays.Add(delay);
        }
    }
    m_bInitialised = TRUE;
    CRect client;
    GetClientRect(&client);
    layout(client.Width(), client.Height());
    SendMessage(DM_SETDEFID, IDOK);
    if (labels) {
        m_strFunctionalLabel = m_pResult != nullptr ? m_pResult->GetLabel() : CString();
        SetDlgItemText(IDC_NAV_LABEL_EDIT, m_strFunctionalLabel);
        GetDlgItem(IDC_NAV_LABEL_EDIT)->SetFocus();
    } else {
        GetDlgItem(IDOK)->SetFocus();
    }
    Invalidate();
    return FALSE;
}

void CPageResult::loadDelayPictures()
{
    deleteDelayPictures();
    CString values;
    IniGetString(m_strIniFile, values, "DELAY", "VALUE", "");
    CString code;
    TokenCursor cursor(values);
    while (cursor.Next(code, ',')) {
        CString path;
        IniGetString(m_strIniFile, path, "DELAY", code, "");
        ReadOnlyFile file(path);
        if (!file.IsOpen()) continue;
        auto* picture = new CDib;
        picture->Read(file.Handle());
        code.MakeUpper();
        void* previous = nullptr;
        if (m_mapDelayPictures.Lookup(code, previous)) delete static_cast<CDib*>(previous);
        m_mapDelayPictures.SetAt(code, picture);
    }
}

void CPageResult::deleteDelayPictures()
{
    for (POSITION pos = m_mapDelayPictures.GetStartPosition(); pos != nullptr;) {
        CString code;
        void* picture = nullptr;
        m_mapDelayPictures.GetNextAssoc(pos, code, picture);
        delete static_cast<CDib*>(picture);
    }
    m_mapDelayPictures.RemoveAll();
}

void CPageResult::RefreshPrices()
{
    if (m_pResult == nullptr) return;
    const BOOL showPrices = m_pDialog != nullptr && m_pDialog->ShowsPrices();
    const BOOL showDelays = m_pDialog != nullptr && m_pDialog->ShowsDelays();
    m_arrReferences.RemoveAll();
    m_arrDesignations.RemoveAll();
    CTaskCATX task;
    if (m_pSettings != nullptr)
        task.Open(m_pSettings->GetTask(), kCatalogueDatabase, VIS_QTY, WORD(CATX_STANDARD));
    CDWordArray quantities;
    m_pResult->GetReferences(quantities, m_arrReferences, m_arrDesignations, FALSE);
    m_pResult->LoadRefData();
    if (m_gridPrices.GetSafeHwnd() != nullptr) m_gridPrices.SetRowCount(UINT(m_arrReferences.GetSize() + 1));
    if (showPrices) {
        m_arrPrices.RemoveAll();
        m_arrDelays.RemoveAll();
        for (int i = 0; i < int(m_arrReferences.GetSize()); ++i) {
            if (m_arrReferences[i] == kBlankReference) {
                m_arrPrices.Add("");
                m_arrDelays.Add("");
                continue;
            }
            if (showDelays) m_arrDelays.Add(m_pResult->GetRefInfo(i));
            LONG price = -100;
            WORD labour = 0, unit = 1;
            if (m_pResult->GetRefValues(i, price, labour, unit) != 0) price = -100;
            m_arrPrices.Add(FormatPrice(price, unit, m_strPriceOnRequest));
        }
    }
    task.Close();
    if (m_bIsProduct && m_gridCaract.GetSafeHwnd() != nullptr) {
        m_gridCaract.SetCaract(nullptr);
        m_pResult->ResetCharacteristics();
        m_gridCaract.SetCaract(m_pResult);
    }
    if (m_gridPrices.GetSafeHwnd() != nullptr) {
        m_gridPrices.Invalidate();
        if (m_arrReferences.GetSize() > 0) m_gridPrices.SetCurrentCell(1, 1, FALSE);
    }
}

void CPageResult::deleteNodes()
{
    for (INT_PTR i = 0; i < m_arrNodes.GetSize(); ++i) delete static_cast<CMMNode*>(m_arrNodes[i]);
    m_arrNodes.RemoveAll();
}

void CPageResult::fillDocuments()
{
    deleteNodes();
    CObArray* bases = m_pSettings != nullptr ? m_pSettings->GetBases() : nullptr;
    if (bases == nullptr || m_pResult == nullptr) return;
    if (m_pResult->GetKind() != CResult::kindReference) {
        for (INT_PTR b = 0; b < bases->GetSize(); ++b) {
            auto* node = new CMMNode(static_cast<CMMBase*>(bases->GetAt(b))->GetHandle(), m_pResult->GetModelCode(),
                                     WORD(m_pResult->GetModelNumber()));
            if (node->IsValid()) {
                m_arrNodes.Add(node);
                break;
            }
            delete node;
        }
    }
    CDWordArray quantities;
    CStringArray references, designations;
    m_pResult->GetReferences(quantities, references, designations, FALSE);
    if (references.GetSize() > 0) {
        INT_PTR found = -1;
        for (INT_PTR b = 0; b < bases->GetSize() && found < 0; ++b) {
            auto* node = new CMMNode(static_cast<CMMBase*>(bases->GetAt(b))->GetHandle(), references[0]);
            if (node->IsValid()) {
                m_arrNodes.Add(node);
                found = b;
            } else {
                delete node;
            }
        }
        for (INT_PTR i = 1; found >= 0 && i < references.GetSize(); ++i) {
            auto* node = new CMMNode(static_cast<CMMBase*>(bases->GetAt(found))->GetHandle(), references[i]);
            if (node->IsValid()) m_arrNodes.Add(node);
            else delete node;
        }
    }
    m_bHasDocuments = m_arrNodes.GetSize() > 0;
    if (m_bHasDocuments) {
        m_pDocuments->SetNodes(m_arrNodes, references.GetSize() > 0 ? LPCSTR(references[0]) : nullptr);
        m_pDocuments->Refresh();
    }
}

void CPageResult::layout(int cx, int cy)
{
    if (!m_bInitialised) return;
    CWnd* picture = GetDlgItem(IDC_NAV_PICTURE);
    CRect pictureRect;
    picture->GetWindowRect(&pictureRect);
    const int w = cx - pictureRect.Width() - 5 - 15;
    int top = 10;
    if (m_bUseFunctionalLabels) {
        CWnd* box = GetDlgItem(IDC_NAV_LABEL_BOX);
        CRect boxRect;
        box->GetWindowRect(&boxRect);
        box->MoveWindow(5, m_bIsProduct ? 2 : 15, w, boxRect.Height());
        CRect editRect;
        GetDlgItem(IDC_NAV_LABEL_EDIT)->GetWindowRect(&editRect);
        GetDlgItem(IDC_NAV_LABEL_EDIT)->MoveWindow(15, (m_bIsProduct ? 2 : 15) + 23, w - 20, editRect.Height());
        top = boxRect.Height() + 10;
    } else if (!m_bIsProduct && m_pDialog != nullptr && m_pDialog->IsQtyVisible()) {
        CRect editRect;
        GetDlgItem(IDC_NAV_QUANTITY)->GetWindowRect(&editRect);
        top = editRect.Height() + 5;
    }
    int h = 0;
    CWnd* documents = GetDlgItem(IDC_NAV_DOCUMENTS);
    if (m_bHasDocuments) {
        h = (cy - 60 - top - 10) / 2;
        documents->MoveWindow(5, cy - h, w, h);
        documents->ShowWindow(SW_SHOW);
    } else {
        documents->ShowWindow(SW_HIDE);
        if (m_bIsProduct) {
            h = cy - top - 75;
        } else {
            picture->ShowWindow(SW_HIDE);
            GetDlgItem(IDC_NAV_PICTURE_FRAME)->ShowWindow(SW_HIDE);
        }
    }
    if (m_gridPrices.GetSafeHwnd() != nullptr) {
        m_gridPrices.MoveWindow(5, top, w, m_bIsProduct ? 60 : cy - top);
        m_gridPrices.AdjustColumnWidths(w - 3, 1);
    }
    if (m_bIsProduct && m_gridCaract.GetSafeHwnd() != nullptr) {
        m_gridCaract.MoveWindow(5, top + 65, w, h);
        m_gridCaract.AdjustColumnWidths(w - 3, 1);
    }
    const struct {
        UINT id;
        BOOL placed;
    } buttons[] = {{IDOK, m_bLayoutOK},           {IDCANCEL, m_bLayoutCancel},
                   {IDC_NAV_REPORT, m_bLayoutReport}, {IDC_NAV_COMPLETE_PRODUCT, m_bLayoutComplete},
                   {IDC_NAV_POSTIT, m_bLayoutPostIt}, {IDC_NAV_MODIFY, m_bLayoutModify}};
    int y = top;
    int column = 0;
    for (const auto& button : buttons) {
        if (!button.placed) continue;
        CWnd* window = GetDlgItem(button.id);
        CRect rect;
        window->GetWindowRect(&rect);
        column = std::max(column, rect.Width());
        window->MoveWindow(cx - rect.Width() - 5, y, rect.Width(), rect.Height());
        y += rect.Height() + 10;
    }
    const int pictureLeft = cx - pictureRect.Width() - 5;
    const int pictureTop = cy - pictureRect.Height() - 20 - (m_bHasDocuments ? 0 : 10);
    picture->MoveWindow(pictureLeft, pictureTop, pictureRect.Width(), pictureRect.Height());
    GetDlgItem(IDC_NAV_PICTURE_FRAME)->MoveWindow(pictureLeft - 1, pictureTop - 1, pictureRect.Width() + 2,
                                                  pictureRect.Height() + 2);
    m_infoPicture.MoveWindow(pictureLeft, top + 4, pictureRect.Width(), 100);
    GetDlgItem(IDC_NAV_INFO_FRAME)->MoveWindow(pictureLeft - 1, top + 3, pictureRect.Width() + 2, 102);
}

void CPageResult::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout(cx, cy);
}

void CPageResult::OnOK()
{
    if (!m_bIsProduct && m_pDialog != nullptr && m_pDialog->IsQtyVisible()) {
        const int quantity = int(GetDlgItemInt(IDC_NAV_QUANTITY, nullptr, FALSE));
        if (quantity < kMinQuantity || quantity > kMaxQuantity) {
            CString message;
            message.Format(LoadNavigatorString(IDS_NAV_QUANTITY_RANGE), kMinQuantity, kMaxQuantity);
            MessageBox(message, LoadNavigatorString(IDS_NAV_QUANTITY_TITLE_BOX), MB_ICONWARNING);
            SetDlgItemText(IDC_NAV_QUANTITY, "1");
            return;
        }
        setPartQuantity(quantity);
    }
    ReadFunctionalLabel();
    if (m_pDialog != nullptr) m_pDialog->SendMessage(WM_COMMAND, IDOK);
}

void CPageResult::ReadFunctionalLabel()
{
    if (!m_bUseFunctionalLabels || GetSafeHwnd() == nullptr) return;
    GetDlgItemText(IDC_NAV_LABEL_EDIT, m_strFunctionalLabel);
    m_strFunctionalLabel.TrimLeft();
    m_strFunctionalLabel.TrimRight();
}

void CPageResult::OnCancel()
{
    if (m_pDialog != nullptr) m_pDialog->PostMessage(WM_COMMAND, IDCANCEL);
}

void CPageResult::RestoreQuantity()
{
    if (m_bInitialised) setPartQuantity(m_nOpeningQuantity);
}

void CPageResult::OnQuantityChange()
{
    if (!m_bInitialised) return;
    // Only a quantity the request can take reaches it; OK checks what was typed.
    const int quantity = int(GetDlgItemInt(IDC_NAV_QUANTITY, nullptr, FALSE));
    if (quantity < kMinQuantity || quantity > kMaxQuantity) return;
    setPartQuantity(quantity);
    if (m_pDialog != nullptr) m_pDialog->RefreshAssistantPage();
}

void CPageResult::OnModify()
{
    ResultBuilder* manager = m_pDialog != nullptr ? m_pDialog->GetResultManager() : nullptr;
    if (manager == nullptr || m_pResult == nullptr) return;
    int changed = 0;
    manager->ModifyResult(this, m_pResult, changed);
    if (!changed) return;
    m_pDialog->RefreshPages();
    Invalidate();
}

void CPageResult::OnCompleteProduct()
{
    m_bProductChosen = TRUE;
    if (m_pDialog != nullptr && m_pDialog->OwnsList()) m_pDialog->PostMessage(WM_COMMAND, IDCANCEL);
}

void CPageResult::OnPostIt() { OpenPostIt(); }

void CPageResult::OnSaveDocument()
{
    if (m_pDocuments != nullptr) m_pDocuments->OnSaveAs();
}

void CPageResult::OpenPostIt()
{
    CString folder;
    IniGetString(m_strIniFile, folder, "PATH", "POSTIT", "");
    folder = folder.IsEmpty() ? windowsFolder() : withSeparator(folder);
    const CString indexPath = folder + "postit.bin";
    CString reference = m_arrReferences.GetSize() > 0 ? m_arrReferences[0] : CString();

    CPostItIndex index;
    index.Load(indexPath);
    CString name;
    if (!index.Find(reference, name)) {
        name = index.NewNoteName(folder);
        // Made without truncating: a note that already holds text keeps it.
        CFile note;
        if (!note.Open(folder + name, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite)) return;
        note.Close();
        index.Add(reference, name);
        if (!index.Save(indexPath)) return;
    }
    // The index lies in a folder users share, so its names are data: a name that leaves
    // the notes folder could open (or run) any file, and is refused.
    if (!NameStaysInFolder(name)) return;
    ::ShellExecute(GetSafeHwnd(), "open", folder + name, nullptr, folder, SW_SHOW);
}

} // namespace cnavi
