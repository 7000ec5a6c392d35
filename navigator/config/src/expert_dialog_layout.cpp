// The expert assistant's controls: the step's characteristics, the history and the result
// characteristics, the distance entry, and their places in pixels.
#include <algorithm>
#include <climits>

#include "cnavi/config/expert_dialog.h"
#include "cnavi/config/expert_properties.h"
#include "dialog_places.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "navres_expert_ids.h"

namespace cnavi {
namespace {

constexpr IhmValue kStepArea = 0, kResultArea = 1;
constexpr IhmValue kStepAreaKind = 2, kResultAreaKind = 1;
constexpr UINT kDistanceEntryId = 7400, kDistanceLabelId = 7401, kFirstHistoryLabelId = 7410;

// Places of the layout, client pixels, for a line of text up to kLineHeight high: the two
// columns, each frame ending at kFramesBottom, and the row of Cancel and the toolbar under
// them. A taller font pushes the history, the frames' bottom and the row down, and the
// dialog grows to hold everything.
constexpr int kMargin = 5, kLineHeight = 15;
const CRect kModelFrame(5, 5, 5 + 385, 5 + 260);
constexpr int kCaractInsetX = 10, kCaractInsetTop = 20, kDistanceInset = 5, kDistanceMinHeight = 20;
const CRect kDistanceFrame(10, 0, 10 + 375, 0);
const CRect kDistanceLabel(10, 0, 10 + 177, 0);
const CRect kDistanceEntry(204, 0, 204 + 177, 0);
const CRect kDescription(395, 5, 395 + 240, 5 + 260);
constexpr int kToolbarLeft = 500, kToolbarMarkerWidth = 135, kToolbarMarkerHeight = 30, kToolbarAboveMarker = 7;
constexpr int kHistoryTop = 30, kHistoryHeight = 15, kHistoryStep = 20;
constexpr int kHistoryFrameLeft = 400, kHistoryFrameWidth = 230, kHistoryLabelInset = 2;
constexpr int kLeastResultLines = 3;
constexpr int kLayoutDialogWidth = 650, kLayoutDialogHeight = 335;
constexpr int kHistoryInset = 7;
constexpr int kDistanceHeight = 22, kDistanceRightGap = 3, kDistanceLabelGap = 5;

HFONT variableFont() { return HFONT(::GetStockObject(ANSI_VAR_FONT)); }

void place(CWnd* window, const CRect& r) {
    if (window && window->GetSafeHwnd()) window->MoveWindow(&r);
}

} // namespace

bool CExpertDialog::hasDistance() const { return ReadProperty(m_working, "DISTANCE").has_value(); }

int CExpertDialog::caractCount() const {
    WORD count = 0;
    GdcCaractRecord* caracts = nullptr;
    return QGDC_GetAllCaract(m_session, &count, &caracts) ? count : -1;
}

// Binds the entry to the characteristic whose index "DISTANCE" gives; an index the model
// does not have fails.
bool CExpertDialog::bindDistance() {
    const int index = ReadPropertyNumber(m_working, "DISTANCE");
    WORD count = 0;
    GdcCaractRecord* caracts = nullptr;
    if (!QGDC_GetAllCaract(m_session, &count, &caracts) || index < 0 || index >= count || caracts == nullptr)
        return false;
    m_distance.Bind(m_session, caracts[index].id);
    return true;
}

void CExpertDialog::showDistance(bool show) {
    m_distance.Show(show);
    if (m_distanceLabel.GetSafeHwnd()) m_distanceLabel.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CExpertDialog::CreateDistanceControls() {
    CWnd* frame = GetDlgItem(IDC_EXPERT_CARACT_FRAME);
    if (frame == nullptr) return false;
    const CRect r = ClientRectOfChild(*this, *frame);
    const int half = r.Width() / 2;
    const CRect entry(r.right - kDistanceRightGap - half, r.top, r.right - kDistanceRightGap, r.top + kDistanceHeight);
    const CRect label(r.left, r.top, entry.left - kDistanceLabelGap, r.top + kDistanceHeight);
    CString text;
    text.LoadString(IDS_EXPERT_DISTANCE_LABEL);
    if (!m_distance.GetSafeHwnd()) {
        if (!m_distance.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, entry,
                                 this, kDistanceEntryId) ||
            !m_distanceLabel.Create(text, WS_CHILD | SS_RIGHT, label, this, kDistanceLabelId))
            return false;
        m_distance.SetFont(CFont::FromHandle(variableFont()));
        m_distanceLabel.SetFont(CFont::FromHandle(variableFont()));
        m_distance.SetApplyChoices([this] { ApplyChoices(); });
    }
    if (!hasDistance()) {
        showDistance(false);
        return true;
    }
    return bindDistance();
}

int CExpertDialog::CreateStepControls() {
    // The title goes into the frame's caption: the choice guide hands the window on.
    if (CWnd* frame = GetDlgItem(IDC_EXPERT_MODEL_FRAME))
        QGDC_SetModelTitle(m_session, reinterpret_cast<LPCSTR>(frame->m_hWnd));
    if (hasDistance() && bindDistance()) {
        showDistance(true);
        if (m_distance.HasText()) m_distance.ApplyRules();
    } else {
        showDistance(false);
    }
    if (!CreateCaractControls() || !CreateHistory()) return 0;
    PlaceToolbar(IDC_EXPERT_TOOLBAR_PLACE);
    return 1;
}

bool CExpertDialog::CreateCaractControls() {
    CWnd* frame = GetDlgItem(hasDistance() ? IDC_EXPERT_DISTANCE_FRAME : IDC_EXPERT_CARACT_FRAME);
    if (frame == nullptr) return false;
    CRect r = ClientRectOfChild(*this, *frame);
    const std::vector<WORD>* list = currentStepList();
    const IhmValue last = list && !list->empty() ? IhmValue((*list)[0]) - 1 : -1;
    if (!QGDC_CreateCaractInRect(m_session, m_hWnd, &r, IhmValue(m_hWnd), 0, last, ID_ASSISTANT_RESET, kStepAreaKind))
        return false;
    QGDC_EnableCaractInRect(m_session, kStepArea, 1);
    QGDC_ShowDefaultCarInRect(m_session, kStepArea, 0);
    return true;
}

bool CExpertDialog::CreateHistory() {
    m_historyLabels.clear();
    CWnd* frame = GetDlgItem(IDC_EXPERT_HISTORY_FRAME);
    if (frame == nullptr) return false;
    const CRect area = ClientRectOfChild(*this, *frame);
    CRect r(area.left + kHistoryInset, area.top, area.right - kHistoryInset, area.top + kHistoryHeight);
    const std::vector<CString> lines = GetHistory();
    for (size_t i = 0; i < lines.size() && !m_stepLists.empty(); ++i) {
        if (lines[i].IsEmpty()) continue;
        auto label = std::make_unique<CStatic>();
        if (!label->Create(lines[i], WS_CHILD | WS_VISIBLE | SS_LEFT, r, this,
                           UINT(kFirstHistoryLabelId + m_historyLabels.size())))
            return false;
        label->SetFont(CFont::FromHandle(variableFont()));
        m_historyLabels.push_back(std::move(label));
        r.OffsetRect(0, kHistoryStep);
    }
    // The result characteristics: the span of the indexes "RESULTAT" lists that the model has.
    const auto listed = ReadNumberedProperties(m_working, "RESULTAT");
    const std::vector<int> results = listed ? IndexesWithin(*listed, std::max(caractCount(), 0)) : std::vector<int>{};
    int low = SHRT_MAX, high = -1;
    for (int index : results) {
        low = std::min(low, index);
        high = std::max(high, index);
    }
    if (high < 0) return true;
    CRect below(r.left, r.top, r.right, std::max(r.top, area.bottom));
    if (!QGDC_CreateCaractInRect(m_session, m_hWnd, &below, IhmValue(m_hWnd), low, high, ID_ASSISTANT_RESET,
                                 kResultAreaKind))
        return false;
    QGDC_EnableCaractInRect(m_session, kResultArea, 1);
    QGDC_ShowDefaultCarInRect(m_session, kResultArea, 0);
    return true;
}

// Lays the dialog out from its fonts: the description's lines push the history down, a
// line taller than the layout's pushes the frames' bottom down, Cancel and the toolbar stand
// in a row under the frames, and the dialog grows until every control is whole inside it.
int CExpertDialog::LayoutControls() {
    const int line = std::max(kLineHeight, FontLineHeight(variableFont()));
    const int grown = line - kLineHeight;
    // The right column: the description's wrapped lines, the history labels, the results.
    int descriptionHeight = 0;
    if (CWnd* description = GetDlgItem(IDC_EXPERT_DESCRIPTION)) {
        descriptionHeight = std::min(int(kDescription.Height()), WrappedTextHeight(*description, kDescription.Width()));
        place(description, CRect(kDescription.left, kDescription.top, kDescription.right,
                                 kDescription.top + descriptionHeight));
    }
    const int historyTop = std::max(kHistoryTop + grown, int(kDescription.top) + descriptionHeight + kMargin);
    const int labelHeight = kHistoryHeight + grown, step = kHistoryStep + grown;
    const int labels = int(m_historyLabels.size());
    for (int i = 0; i < labels; ++i)
        place(m_historyLabels[size_t(i)].get(),
              CRect(kHistoryFrameLeft + kHistoryLabelInset, historyTop + step * i,
                    kHistoryFrameLeft + kHistoryLabelInset + kHistoryFrameWidth - 2 * kHistoryLabelInset,
                    historyTop + step * i + labelHeight));
    const int resultTop = historyTop + step * labels + kMargin;
    const int framesBottom = std::max(kModelFrame.bottom + 2 * grown, resultTop + kLeastResultLines * step);
    const CRect results(kHistoryFrameLeft, resultTop, kHistoryFrameLeft + kHistoryFrameWidth, framesBottom);
    place(GetDlgItem(IDC_EXPERT_HISTORY_FRAME), results);
    QGDC_MoveCaractInRect(m_session, kResultArea, results.left, results.top, results.Width(), results.Height());

    // The left column: the model's frame, its characteristics under the frame's title, the
    // distance entry along the frame's bottom.
    const CRect model(kModelFrame.left, kModelFrame.top, kModelFrame.right, framesBottom);
    place(GetDlgItem(IDC_EXPERT_MODEL_FRAME), model);
    const CRect caracts(model.left + kCaractInsetX, model.top + kCaractInsetTop + grown, model.right - kMargin, framesBottom);
    place(GetDlgItem(IDC_EXPERT_CARACT_FRAME), caracts);
    QGDC_MoveCaractInRect(m_session, kStepArea, caracts.left, caracts.top, caracts.Width(), caracts.Height());
    const int distanceHeight = kDistanceMinHeight + grown;
    const int distanceTop = framesBottom - kDistanceInset - distanceHeight;
    place(GetDlgItem(IDC_EXPERT_DISTANCE_FRAME),
          CRect(kDistanceFrame.left, distanceTop, kDistanceFrame.right, distanceTop + distanceHeight));
    place(&m_distanceLabel, CRect(kDistanceLabel.left, distanceTop, kDistanceLabel.right, distanceTop + distanceHeight));
    place(&m_distance, CRect(kDistanceEntry.left, distanceTop, kDistanceEntry.right, distanceTop + distanceHeight));

    // The row under the frames: Cancel at the right column's left, the toolbar after it.
    const int rowTop = framesBottom + kMargin;
    int toolbarLeft = kToolbarLeft;
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) {
        CRect r = ClientRectOfChild(*this, *cancel);
        r.OffsetRect(kDescription.left - r.left, rowTop - r.top);
        place(cancel, r);
        toolbarLeft = std::max(toolbarLeft, int(r.right) + kMargin);
    }
    // The bar stands kToolbarAboveMarker pixels above its marker: its top on the row's.
    place(GetDlgItem(IDC_EXPERT_TOOLBAR_PLACE),
          CRect(toolbarLeft, rowTop + kToolbarAboveMarker, toolbarLeft + kToolbarMarkerWidth,
                rowTop + kToolbarAboveMarker + kToolbarMarkerHeight));
    PlaceToolbar(IDC_EXPERT_TOOLBAR_PLACE);
    SetWindowPos(nullptr, 0, 0, kLayoutDialogWidth, kLayoutDialogHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientToChildren(*this, kMargin);
    CenterWindow();
    return 1;
}

} // namespace cnavi
