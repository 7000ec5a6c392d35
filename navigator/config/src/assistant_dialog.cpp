// The assistant dialog base (see assistant_dialog.h).
#include "cnavi/config/assistant_dialog.h"

#include <win32/htmlhelp.h>

#include "cnavi/config/help_topics.h"
#include "assistant_toolbar.h"
#include "dialog_places.h"
#include "discovery_mode.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

namespace cnavi {

namespace {

constexpr int kHelpImage = 3; // the strip's fourth image
constexpr int kBarWidth = 160, kBarHeight = 27;
constexpr WORD kRuleKind = 1, kRuleType = 14;
constexpr WORD kDatabasePathLength = 256;

} // namespace

IMPLEMENT_DYNAMIC(CAssistantDialog, CDialog)

BEGIN_MESSAGE_MAP(CAssistantDialog, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CAssistantDialog::CAssistantDialog(BLBXSESSION session, Requete* request, UINT templateId, LPCSTR templateText,
                                   CAssistantContext* context, CWnd* parent)
    : CDialog(templateId, parent), m_session(session), m_request(request),
      m_templateText(templateText != nullptr ? templateText : ""), m_context(context)
{
}

int CAssistantDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    return CreateAssistantToolbar(m_toolbar, this) ? 0 : -1;
}

BOOL CAssistantDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetFont(CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT))));
    return TRUE;
}

int CAssistantDialog::BeginModel(BLBXSESSION session, Requete* request, DWORD initFlag, int helpIndex)
{
    WaitCursor wait;
    CString catalogueCode;
    if (!SetDiscoveryMode(request, catalogueCode)) return 0;
    if (m_context != nullptr) {
        for (const PendingValueRule& rule : m_context->PendingRules()) {
            const auto value = static_cast<signed char>(rule.number);
            QREQ_SetValCaract(request, rule.caract, &value, kRuleKind, kRuleType);
        }
        m_context->PendingRules().clear();
    }
    if (!QGDC_InitModelHwnd(session, request, initFlag, m_hWnd)) return 0;
    if (m_context != nullptr && !m_context->IsHelpResolved(helpIndex)) {
        char folder[kDatabasePathLength] = {};
        QGDC_GetDataBasePath(session, catalogueCode, kDatabasePathLength, folder);
        m_context->ResolveHelpFiles(helpIndex, folder);
    }
    UpdateHelpButton();
    return 1;
}

int CAssistantDialog::InitControls()
{
    if (!CreateStepControls() || !LayoutControls()) return 0;
    PlaceToolbar(IDC_TEMPLATE_TOOLBAR_PLACE);
    return 1;
}

CString CAssistantDialog::HelpKey() const
{
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD number = 0, mode = 0;
    if (!QREQ_GetModelInfo(m_request, &catalogue, &model, &number, &mode)) return CString();
    return ModelHelpKey(model, number);
}

void CAssistantDialog::UpdateHelpButton()
{
    if (m_toolbar.GetSafeHwnd() == nullptr) return;
    bool found = false;
    // Without an index file of the catalogue's general help the model has no topic.
    if (m_context != nullptr && !m_context->GetIdrFile(0).IsEmpty()) {
        const CString key = HelpKey();
        found = !HelpTopicText(m_context->GetIdrFile(0), key).IsEmpty() ||
                !HelpTopicText(m_context->GetIdrFile(1), key).IsEmpty();
    }
    if (found) m_toolbar.SetButtonInfo(kAssistantHelpPosition, ID_ASSISTANT_HELP, TBBS_BUTTON, kHelpImage);
    else RemoveHelpButton(m_toolbar);
}

void CAssistantDialog::ShowHelp(int index)
{
    if (m_context == nullptr) return;
    DWORD topic = 0;
    if (!HelpTopicNumber(m_context->GetIdrFile(index), HelpKey(), topic)) return;
    ::WinHelp(m_hWnd, m_context->GetHelpFile(index), HELP_CONTEXT, topic);
}

int CAssistantDialog::PlaceToolbar(int control)
{
    UpdateHelpButton();
    if (m_toolbar.GetSafeHwnd() == nullptr) return 0;
    CRect place;
    const CWnd* marker = control > 0 ? GetDlgItem(control) : nullptr;
    if (marker != nullptr) {
        place = ClientRectOfChild(*this, *marker);
        place.top -= 7;
        place.right += 20;
        // The bar is as large as its buttons: a wider window would pass the dialog's edge
        // with nothing on it.
        const CSize buttons = ToolbarButtonsSize(m_toolbar);
        if (buttons.cx > 0) place.SetRect(place.left, place.top, place.left + buttons.cx, place.top + buttons.cy);
    } else {
        CRect client;
        GetClientRect(&client);
        place.SetRect(0, 0, kBarWidth, kBarHeight);
        place.OffsetRect((client.Width() - kBarWidth) / 2, client.Height() - 28);
    }
    m_toolbar.MoveWindow(&place);
    return 1;
}

} // namespace cnavi
