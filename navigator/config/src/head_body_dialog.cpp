// The head and body configurator (see head_body_dialog.h).
#include "cnavi/config/head_body_dialog.h"

#include <memory>

#include "cnavi/config/complete_product_dialog.h"
#include "cnavi/config/guide_texts.h"
#include "cnavi/config/model_step_dialog.h"
#include "cnavi/prod_tables.h"
#include "dialog_places.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "navres_ids.h"
#include "qryset/qryset.h"
#include "discovery_mode.h"

namespace cnavi {

namespace {

constexpr IhmValue kHeadBodyFirstCaractId = 1005;
constexpr IhmValue kHeadBodyFirstComponentId = 1002;
constexpr int kDialogWidth = 577;
constexpr int kBlockWidth = 562;
constexpr int kHeadBodyRowHeight = 50;
constexpr size_t kColourPosition = 5; // the sixth character of a reference
constexpr WORD kColourHeads[] = {39148, 39149};

// The first current reference of a session's model (empty when none).
CString firstSessionReference(BLBXSESSION session)
{
    WORD count = 0;
    IhmRefRecord* list = nullptr;
    if (!QGDC_GetCurReferences(session, IhmValue(&count), IhmValue(&list)) || count == 0 || list == nullptr)
        return CString();
    return CString(list[0].reference, int(strnlen(list[0].reference, sizeof list[0].reference)));
}

} // namespace

IMPLEMENT_DYNAMIC(CHeadBodyDialog, CDialog)

BEGIN_MESSAGE_MAP(CHeadBodyDialog, CDialog)
    ON_BN_CLICKED(IDC_HEAD_BODY_OK, OnAccept)
    ON_BN_CLICKED(IDC_HEAD_BODY_CANCEL, OnCancel)
END_MESSAGE_MAP()

CHeadBodyDialog::CHeadBodyDialog(const CProdComplet* completeProducts, CConfigur* settings, CWnd* parent)
    : CDialog(IDD_CNAVI_HEAD_BODY, parent), m_completeProducts(completeProducts), m_settings(settings)
{
}

CHeadBodyDialog::~CHeadBodyDialog()
{
    for (Requete** request : {&m_headRequest, &m_bodyRequest, &m_complementRequest})
        if (*request != nullptr) QREQ_FreeRequete(request);
}

int CHeadBodyDialog::BeginConsult(LPCSTR path, LPCSTR resource, LPCSTR headCode, WORD headNumber, LPCSTR bodyCode,
                                  WORD bodyNumber)
{
    QREQ_InitRequete(&m_headRequest);
    if (m_headRequest == nullptr || !QREQ_SetVisQteNF(m_headRequest, m_quantityVisibility) ||
        !QREQ_SetModelInfo(m_headRequest, "", headCode, headNumber, kDiscoveryMode) ||
        !QGDC_BeginConsult(&m_head, path, resource, "TETE"))
        return 0;
    QREQ_InitRequete(&m_bodyRequest);
    if (m_bodyRequest == nullptr || !QREQ_SetModelInfo(m_bodyRequest, "", bodyCode, bodyNumber, kDiscoveryMode) ||
        !QGDC_BeginConsult(&m_body, path, resource, "CORPS") || !QGDC_BeginConsult(&m_complement, path, resource, "COMPL"))
        return 0;
    QREQ_InitRequete(&m_complementRequest);
    return m_complementRequest != nullptr;
}

bool CHeadBodyDialog::openModel(BLBXSESSION session)
{
    const CRect start(0, 0, 100, 100);
    if (!QGDC_SetDialogModel(session, m_hWnd) ||
        !QGDC_CreateCaractInRect(session, m_hWnd, &start, IhmValue(m_hWnd), 0, -1, kHeadBodyFirstCaractId, 3))
        return false;
    QGDC_EnableCaractInRect(session, 0, 1);
    QGDC_CreateComposant(session, 13, m_hWnd, &start, m_hWnd, kHeadBodyFirstComponentId);
    return true;
}

BOOL CHeadBodyDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CFont* font = CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT)));
    for (int id : {IDC_HEAD_BODY_OK, IDC_HEAD_BODY_CANCEL, IDC_HEAD_FRAME, IDC_BODY_FRAME})
        if (CWnd* control = GetDlgItem(id)) control->SetFont(font);
    for (int id : {IDC_HEAD_BODY_SPARE1, IDC_HEAD_BODY_SPARE2})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    // The choice guide may put a model's name in the caption.
    CString title;
    GetWindowText(title);
    if (!QGDC_InitModelHwnd(m_body, m_bodyRequest, 1, m_hWnd) || !QGDC_InitModelHwnd(m_head, m_headRequest, 1, m_hWnd) ||
        !openModel(m_head) || !openModel(m_body))
        return FALSE;
    SetWindowText(title);
    const CRect small(0, 0, 30, 15);
    QGDC_CreateComposant(m_head, 8, m_hWnd, &small, m_hWnd, kHeadBodyFirstComponentId);
    int y = layOutBlock(m_head, IDC_HEAD_FRAME, 3, 30);
    y = layOutBlock(m_body, IDC_BODY_FRAME, 3, y);
    if (CWnd* ok = GetDlgItem(IDC_HEAD_BODY_OK)) ok->MoveWindow(kDialogWidth / 2 - 90, y + 3, 88, 22);
    if (CWnd* cancel = GetDlgItem(IDC_HEAD_BODY_CANCEL)) cancel->MoveWindow(kDialogWidth / 2 + 2, y + 3, 88, 22);
    MoveWindow(0, 0, kDialogWidth, y + 57);
    CenterWindow();
    SendMessage(DM_SETDEFID, IDC_HEAD_BODY_OK);
    return TRUE;
}

int CHeadBodyDialog::layOutBlock(BLBXSESSION session, int frame, int x, int y)
{
    WORD count = 0;
    GdcCaractRecord* list = nullptr;
    QGDC_GetAllCaract(session, &count, &list);
    const int height = RowsFor(count, 3) * kHeadBodyRowHeight;
    const int top = y;
    QGDC_MoveCaractInRect(session, 0, x + 5, y + 15, kBlockWidth, height);
    y += height + 15;
    QGDC_MoveComposant(session, 13, x + 5, y, 250, 45);
    if (CWnd* box = GetDlgItem(frame)) box->MoveWindow(x, top, kBlockWidth, (y - top) + 60);
    return y + 45 + 25;
}

void CHeadBodyDialog::CurrentValue(BLBXSESSION session, WORD caract, WORD& value)
{
    WORD count = 0;
    WORD* ids = nullptr;
    WORD* codes = nullptr;
    if (!QGDC_GetCurrentValues(session, IhmValue(&count), IhmValue(&ids), IhmValue(&codes)) || ids == nullptr ||
        codes == nullptr)
        return;
    for (WORD i = 0; i < count; ++i)
        if (ids[i] == caract) {
            value = codes[i];
            return;
        }
}

bool CHeadBodyDialog::ask(UINT text, UINT caption, UINT icon)
{
    CString question, title;
    question.LoadString(text);
    if (caption != 0) title.LoadString(caption);
    else GetWindowText(title);
    return ::MessageBox(m_hWnd, question, title, MB_YESNO | icon) == IDYES;
}

bool CHeadBodyDialog::coherent()
{
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD number = 0, mode = 0;
    QREQ_GetModelInfo(m_headRequest, &catalogue, &model, &number, &mode);
    if (number == kColourHeads[0] || number == kColourHeads[1]) {
        // The sixth character of a reference is its colour; a shorter reference has none.
        const CString head = firstSessionReference(m_head), body = firstSessionReference(m_body);
        if (size_t(head.GetLength()) > kColourPosition && size_t(body.GetLength()) > kColourPosition) {
            const char h = head[int(kColourPosition)], b = body[int(kColourPosition)];
            if (h != b && h != '9' && h != '0' && b != '0' && !ask(IDS_NAV_HEAD_BODY_COLOUR, 0, 0)) return false;
        }
    }
    const CoherenceRules rules = ReadCoherenceRules(m_coherenceFile);
    if (!rules.AppliesTo(number) || !rules.pairRule) return true;
    WORD headValue = 0, bodyValue = 0;
    CurrentValue(m_head, rules.headCaract, headValue);
    CurrentValue(m_body, rules.bodyCaract, bodyValue);
    if (!rules.PairAllowed(headValue, bodyValue) && !ask(IDS_NAV_HEAD_BODY_MISMATCH, IDS_NAV_CAPTION, MB_ICONEXCLAMATION))
        return false;
    if (!rules.bodyCondition) return true;
    CurrentValue(m_body, rules.conditionCaract, bodyValue);
    if (!rules.ConditionMet(bodyValue) || !rules.sameRule) return true;
    CurrentValue(m_head, rules.sameCaract, headValue);
    CurrentValue(m_body, rules.sameCaract, bodyValue);
    return headValue == bodyValue || ask(IDS_NAV_HEAD_BODY_MISMATCH, IDS_NAV_CAPTION, MB_ICONEXCLAMATION);
}

void CHeadBodyDialog::OnOK() { OnAccept(); }

void CHeadBodyDialog::OnAccept()
{
    if (!coherent()) return;
    QGDC_UpdateQteNomFonc(m_head);
    GdcQuantityInfo info{};
    DWORD flag = 0;
    QGDC_GetInfoQte(m_head, &info, &flag);
    // The body takes the head's quantity (minimum, maximum, quantity, ...).
    QGDC_SetQte(m_body, info.values[2]);
    complete();
}

void CHeadBodyDialog::reopenHead()
{
    QGDC_EndModel(m_head, 1);
    QGDC_InitModelHwnd(m_head, m_headRequest, 1, m_hWnd);
    openModel(m_head);
    layOutBlock(m_head, IDC_HEAD_FRAME, 0, 25);
}

void CHeadBodyDialog::complete()
{
    m_visited.clear();
    auto choice = std::make_unique<CCompleteProductDialog>(m_head, m_body, m_complement, m_headRequest,
                                                           m_bodyRequest, m_complementRequest, this);
    static const CProdComplet kNoProducts;
    choice->FindCompleteProduct(m_completeProducts != nullptr ? *m_completeProducts : kNoProducts, m_settings);
    int state = 2;
    for (;;) {
        m_visited.push_back(state);
        DWORD end = 0;
        switch (state) {
        case 2:
            state = choice->DoModal() == IDOK ? 3 : 0;
            break;
        case 3:
            if (!choice->IsChosen()) {
                state = 4;
                break;
            }
            RunModelChain(m_complement, m_complementRequest, end, this);
            state = end == kChainCompleted || end == kChainComputedAtOnce ? 1 : 2;
            break;
        case 4:
            RunModelChain(m_head, m_headRequest, end, this);
            state = end == kChainComputedAtOnce ? 5 : end == kChainCompleted ? 6 : 2;
            break;
        case 5:
        case 6:
            RunModelChain(m_body, m_bodyRequest, end, this);
            if (end == kChainCompleted || end == kChainComputedAtOnce) {
                state = 1;
            } else {
                reopenHead();
                state = state == 5 ? 2 : 4;
            }
            break;
        case 1:
            QGDC_EndModel(m_head, 1);
            QGDC_EndConsult(&m_head);
            QGDC_EndModel(m_body, 1);
            QGDC_EndConsult(&m_body);
            if (choice->IsFound()) QGDC_EndModel(m_complement, 1);
            QGDC_EndConsult(&m_complement);
            m_outcome = choice->IsChosen();
            EndDialog(kCompleted);
            return;
        default: // 0: cancelled in the choice; the configurator stays open
            if (choice->IsFound()) QGDC_EndModel(m_complement, 1);
            m_outcome = 0;
            return;
        }
    }
}

void CHeadBodyDialog::OnCancel()
{
    for (BLBXSESSION* session : {&m_head, &m_body}) {
        QGDC_OnPrevModel(*session, m_previous);
        QGDC_EndModel(*session, 1);
        QGDC_EndConsult(session);
    }
    QGDC_EndConsult(&m_complement);
    EndDialog(kCancelled);
}

} // namespace cnavi
