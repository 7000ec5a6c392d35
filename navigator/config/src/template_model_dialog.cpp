// The template model dialog (see template_model_dialog.h).
#include "cnavi/config/template_model_dialog.h"

#include <algorithm>
#include <vector>

#include "cnavi/config/caract_group_page.h"
#include "cnavi/config/template_description.h"
#include "dialog_places.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

namespace cnavi {

namespace {

constexpr IhmValue kFirstCaractId = 1005;
constexpr IhmValue kFirstComponentId = 1002;
constexpr int kCaractsPerRow = 3;
constexpr int kRowHeight = 58;
constexpr int kAreaLeft = 5, kAreaRight = 585;
constexpr int kDefaultTabWidth = 18;
constexpr int kGraphLeft = 5, kGraphTop = 5, kGraphWidth = 595, kGraphHeight = 140, kGraphGap = 5;
constexpr int kTemplateDialogWidth = 600;
constexpr int kFitMargin = 5;

} // namespace

IMPLEMENT_DYNAMIC(CTemplateModelDialog, CAssistantDialog)

BEGIN_MESSAGE_MAP(CTemplateModelDialog, CAssistantDialog)
    ON_COMMAND(ID_ASSISTANT_NEXT, OnNext)
    ON_COMMAND(ID_ASSISTANT_BACK, OnBack)
    ON_COMMAND(ID_ASSISTANT_RESET, OnResetChoices)
    ON_COMMAND(ID_ASSISTANT_HELP, OnHelpCommand)
END_MESSAGE_MAP()

ModelChainState& CTemplateModelDialog::Chain()
{
    static ModelChainState state;
    return state;
}

CTemplateModelDialog::CTemplateModelDialog(BLBXSESSION session, Requete* request, DWORD initFlag,
                                           LPCSTR templateText, CAssistantContext* context, CWnd* parent)
    : CAssistantDialog(session, request, IDD_CNAVI_TEMPLATE_MODEL, templateText, context, parent),
      m_initFlag(initFlag)
{
    if (m_initFlag != 0) Chain() = {};
    if (context != nullptr) {
        m_templatePath = PlainFileInFolder(context->GetTemplateFolder(), templateText);
        if (!m_templatePath.IsEmpty() && ::GetFileAttributes(m_templatePath) == INVALID_FILE_ATTRIBUTES)
            m_templatePath.Empty();
    }
}

CTemplateModelDialog::~CTemplateModelDialog() = default;

BOOL CTemplateModelDialog::OnInitDialog()
{
    CAssistantDialog::OnInitDialog();
    if (!BeginModel(m_session, m_request, m_initFlag, 1)) return FALSE;
    if (QGDC_SetDialogModel(m_session, m_hWnd)) {
        SendMessage(DM_SETDEFID, ID_ASSISTANT_NEXT);
        InitControls();
    }
    return FALSE;
}

int CTemplateModelDialog::CreateStepControls()
{
    WORD count = 0;
    GdcCaractRecord* list = nullptr;
    QGDC_GetAllCaract(m_session, &count, &list);
    const TemplateDescription description =
        m_templatePath.IsEmpty() ? TemplateDescription{} : ReadTemplateDescription(m_templatePath, count);
    if (!description.title.IsEmpty()) SetWindowText(description.title);
    if (!createCaractArea(count, description)) return 0;
    CWnd* reference = GetDlgItem(IDC_TEMPLATE_REFERENCE_AREA);
    if (reference == nullptr) return 0;
    CRect r = ClientRectOfChild(*this, *reference);
    m_referenceCreated = QGDC_CreateComposant(m_session, 2, m_hWnd, &r, m_hWnd, kFirstComponentId) != 0;
    if (m_caractAreaUsed) {
        if (const CWnd* quantity = GetDlgItem(IDC_TEMPLATE_QUANTITY_AREA)) {
            r = ClientRectOfChild(*this, *quantity);
            m_quantityCreated = QGDC_CreateComposant(m_session, 7, m_hWnd, &r, m_hWnd, kFirstComponentId) != 0;
        }
    }
    createGraphics(description);
    return 1;
}

int CTemplateModelDialog::createCaractArea(int caractCount, const TemplateDescription& description)
{
    const bool fromFile = !m_templatePath.IsEmpty();
    const std::vector<TemplateTab> tabs = fromFile ? description.tabs : DefaultTemplateTabs(caractCount);
    if (tabs.empty()) return 1;
    CWnd* area = GetDlgItem(IDC_TEMPLATE_CARACT_AREA);
    if (area == nullptr) return 0;
    m_caractAreaUsed = true;
    const int widest = fromFile ? WidestTab(tabs) : std::min(caractCount, kDefaultTabWidth);
    const int pageHeight = RowsFor(widest, kCaractsPerRow) * kRowHeight;
    const CRect placed = ClientRectOfChild(*this, *area);
    m_caractArea.SetRect(kAreaLeft, placed.top, kAreaRight, placed.top + pageHeight);
    if (tabs.size() == 1) {
        area->MoveWindow(&m_caractArea);
        QGDC_CreateCaractInRect(m_session, m_hWnd, &m_caractArea, IhmValue(m_hWnd), tabs[0].first, tabs[0].last,
                                kFirstCaractId, kCaractsPerRow);
        QGDC_EnableCaractInRect(m_session, 0, 1);
        return 1;
    }
    m_tabs = std::make_unique<CTemplateTabDialog>(IDD_CNAVI_CARACT_PAGE, this);
    if (!m_tabs->CreateChild()) {
        m_tabs.reset();
        return 0;
    }
    const CRect pageRect(0, 0, m_caractArea.Width(), pageHeight);
    for (size_t i = 0; i < tabs.size(); ++i) {
        auto page = std::make_unique<CCaractGroupPage>();
        bool made = page->Create(IDD_CNAVI_CARACT_PAGE, m_tabs.get()) != FALSE;
        made = made && QGDC_CreateCaractInRect(m_session, page->m_hWnd, &pageRect, IhmValue(page->m_hWnd),
                                               tabs[i].first, tabs[i].last, kFirstCaractId, kCaractsPerRow);
        if (made) QGDC_EnableCaractInRect(m_session, IhmValue(i), 1);
        if (!made || !m_tabs->AppendPage(std::move(page), tabs[i].title)) {
            m_tabs.reset();
            return 0;
        }
    }
    m_caractArea.bottom = m_caractArea.top + pageHeight + m_tabs->GetStripHeight();
    m_tabs->MoveWindow(&m_caractArea);
    // The tab dialog is made from the pages' template, which is not visible by itself.
    m_tabs->ShowWindow(SW_SHOW);
    return 1;
}

int CTemplateModelDialog::createGraphics(const TemplateDescription& description)
{
    CWnd* area = GetDlgItem(IDC_TEMPLATE_GRAPH_AREA);
    if (!description.hasGraphics) {
        if (area != nullptr) area->ShowWindow(SW_HIDE);
        return 0;
    }
    if (area != nullptr) area->MoveWindow(kGraphLeft, kGraphTop, kGraphWidth, kGraphHeight);
    const int n = int(description.graphicIds.size());
    if (n == 0) return 0;
    const int width = (kGraphWidth - kGraphGap * n - kGraphGap) / n;
    // The choice guide takes a characteristic's position in its list; an id the model
    // lacks is a graphic that could not be made.
    WORD count = 0;
    GdcCaractRecord* list = nullptr;
    QGDC_GetAllCaract(m_session, &count, &list);
    const std::vector<GdcCaractRecord> caracts(list, list + (list != nullptr ? count : 0));
    int x = kGraphLeft, made = 0;
    for (WORD id : description.graphicIds) {
        const auto at = std::find_if(caracts.begin(), caracts.end(), [id](const GdcCaractRecord& c) { return c.id == id; });
        if (at == caracts.end()) break;
        const CRect r(x, kGraphTop, x + width, kGraphTop + kGraphHeight);
        if (!QGDC_CreateCaractGraph(m_session, IhmValue(m_hWnd), IhmValue(&r), IhmValue(m_hWnd), IhmValue(at - caracts.begin())))
            break;
        ++made;
        x += width + kGraphGap;
    }
    m_graphicsShown = made > 0;
    return made;
}

int CTemplateModelDialog::LayoutControls()
{
    int y = m_graphicsShown ? kGraphHeight + 5 : 0;
    if (m_caractAreaUsed) {
        if (m_tabs != nullptr) {
            m_caractArea.OffsetRect(kAreaLeft - m_caractArea.left, y - m_caractArea.top);
            m_tabs->MoveWindow(&m_caractArea);
        } else {
            y += 5;
            m_caractArea.SetRect(10, y, 10 + 580, y + m_caractArea.Height());
            if (CWnd* area = GetDlgItem(IDC_TEMPLATE_CARACT_AREA)) area->MoveWindow(&m_caractArea);
            QGDC_MoveCaractInRect(m_session, 0, m_caractArea.left, m_caractArea.top, m_caractArea.Width(),
                                  m_caractArea.Height());
        }
        y += m_caractArea.Height() + 5;
    }
    int bottom = y;
    if (m_referenceCreated) {
        const int right = m_quantityCreated ? 375 : 560;
        if (CWnd* area = GetDlgItem(IDC_TEMPLATE_REFERENCE_AREA)) area->MoveWindow(5, y + 5, right - 5, 135);
        QGDC_MoveComposant(m_session, 2, 5, y + 5, right - 5, 135);
        bottom = y + (m_quantityCreated ? 115 : 130);
    }
    if (m_quantityCreated) {
        if (CWnd* area = GetDlgItem(IDC_TEMPLATE_QUANTITY_AREA)) area->MoveWindow(395, y + 5, 185, 110);
        QGDC_MoveComposant(m_session, 7, 395, y + 5, 185, 110);
        bottom = y + 117;
    }
    if (CWnd* place = GetDlgItem(IDC_TEMPLATE_TOOLBAR_PLACE)) {
        const CRect r = ClientRectOfChild(*this, *place);
        place->MoveWindow(395, bottom + 5 + (m_quantityCreated ? 0 : 13), r.Width(), 35);
    }
    // The bar goes to its place before the dialog takes its size, which holds it whole.
    PlaceToolbar(IDC_TEMPLATE_TOOLBAR_PLACE);
    CRect window(0, 0, kTemplateDialogWidth, bottom + 55);
    MoveWindow(&window);
    FitClientToChildren(*this, kFitMargin);
    GetWindowRect(&window);
    if (m_initFlag != 0 || GetParent() == nullptr) {
        CenterWindow();
    } else {
        // A dialog of the chain sits on its parent's left edge and bottom.
        CRect parent;
        GetParent()->GetWindowRect(&parent);
        window.OffsetRect(parent.left - window.left, parent.bottom - window.bottom);
        MoveWindow(&window);
    }
    return 1;
}

void CTemplateModelDialog::endChain(int code)
{
    QGDC_EndModel(m_session, m_initFlag);
    EndDialog(code);
}

void CTemplateModelDialog::OnNext()
{
    ModelChainState& chain = Chain();
    DWORD more = chain.hasNext;
    WORD depth = WORD(chain.nextIndex);
    const LONG moved = QGDC_OnNextModel(m_session, &more, &depth);
    chain.hasNext = more;
    chain.nextIndex = SHORT(depth);
    if (!moved) {
        if (QGDC_UpdateQteNomFonc(m_session) && chain.nextIndex <= m_index) EndDialog(kTemplateBack);
        return;
    }
    if (chain.hasNext == 0) {
        if (!QGDC_UpdateQteNomFonc(m_session)) return;
        QGDC_GetResultat(m_session, m_request, 1);
        endChain(kTemplateCompleted);
        return;
    }
    if (chain.nextIndex <= m_index) {
        endChain(kTemplateCompleted);
        return;
    }
    for (;;) {
        CTemplateModelDialog inner(m_session, m_request, 0, "", m_context, this);
        inner.SetModelIndex(chain.nextIndex);
        const INT_PTR end = inner.DoModal();
        if (end == kTemplateCompleted) {
            if (chain.hasNext == 0 || m_index >= chain.nextIndex) {
                endChain(kTemplateCompleted);
                return;
            }
            continue;
        }
        if (end == IDCANCEL) {
            OnCancel();
            return;
        }
        // The user came back to this model, unless the chain was left below it.
        if (m_index >= chain.nextIndex) endChain(kTemplateBack);
        return;
    }
}

void CTemplateModelDialog::OnBack()
{
    Chain().hasNext = 0;
    // The step's value rules go with the step the root opened.
    if (m_initFlag != 0) QREQ_RemoveReglesValCaract(m_request);
    EndDialog(kTemplateBack);
    QGDC_OnPrevModel(m_session, Chain().previous);
    QGDC_EndModel(m_session, m_initFlag);
}

void CTemplateModelDialog::OnCancel()
{
    QGDC_OnPrevModel(m_session, Chain().previous);
    endChain(IDCANCEL);
}

void CTemplateModelDialog::OnResetChoices()
{
    WaitCursor wait;
    QGDC_OnResetChoice(m_session);
}

void CTemplateModelDialog::OnHelpCommand() { ShowHelp(1); }

int RunTemplateDialog(BLBXSESSION session, CAssistantContext& context, Requete* request, LPCSTR templateText,
                      CWnd* parent, int& end)
{
    CTemplateModelDialog dialog(session, request, 1, templateText, &context, parent);
    const INT_PTR result = dialog.DoModal();
    if (result == -1) return 0;
    end = int(result);
    return 1;
}

} // namespace cnavi
