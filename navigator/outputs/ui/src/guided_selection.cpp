// The entries of the guided selection by head and body models (see guided_selection.h).
#include "cnavi/guided_selection.h"

#include <memory>

#include "cnavi/config/guide_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "cnavi/result.h"
#include "cnavi/tab_valid.h"
#include "modlnk/modlnk.h"
#include "navres_ecad_ids.h"
#include "navres_ids.h"
#include "navres_validation_ids.h"

namespace cnavi::guided {

namespace {

constexpr int kHeadBodyCompleted = 1047;

CString crossReferenceFolder(CConfigur& settings)
{
    CString folder;
    IniGetString(settings.GetIniFile(), folder, "PATH", "CROSSREF", "");
    return folder;
}

// A guide dialog given the model guide file, the catalogue and the cross-reference folder.
void prepareGuideDialog(CGuideDialog& dialog, LPCSTR catalogue, LPCSTR guideFile, CConfigur& settings)
{
    dialog.SetGuideFile(guideFile);
    dialog.SetTask(catalogue);
    dialog.SetPath(crossReferenceFolder(settings));
}

// A consultation of the catalogue's choice guide, ended when this goes.
class Consultation {
public:
    Consultation(const CGuideDialog& dialog, LPCSTR catalogue)
    {
        CString path, resource;
        dialog.GetCataloguePaths(path, resource);
        m_open = QGDC_BeginConsult(&m_session, path, resource, catalogue) != 0;
    }
    ~Consultation()
    {
        if (m_open) QGDC_EndConsult(&m_session);
    }
    Consultation(const Consultation&) = delete;
    Consultation& operator=(const Consultation&) = delete;

    bool Open() const { return m_open; }
    BLBXSESSION Session() const { return m_session; }

private:
    BLBXSESSION m_session = 0;
    bool m_open = false;
};

INT_PTR validateDialogResults(CGuideDialog& dialog, CWnd* parent, CConfigur& settings, CListResult* results)
{
    CResult* complete = dialog.TakeCompleteResult();
    CResult* head = dialog.TakeHeadResult();
    CResult* body = dialog.TakeBodyResult();
    return ValidateGuideResults(parent, settings, results, complete, head, body);
}

// The head and body models and the part number's side of the pair.
struct GuidePair {
    WORD headNumber = 0, bodyNumber = 0;
    CString headReference, bodyReference;
};

enum class PairSearch { Failed, NotFound, Found };

// Which model of which selector holds the part number, then the other half from the other
// selector's first combination under that combination's values.
PairSearch searchPair(BLBXSESSION session, HWND window, const GuideFile& guide, LPCSTR partNumber, GuidePair& pair)
{
    std::vector<CaractValue> values;
    bool inHead = true;
    WORD number = 0;
    for (const ModelReference* selector : {&guide.head, &guide.body}) {
        inHead = selector == &guide.head;
        std::vector<WORD> models;
        if (!ListHeadCombinations(session, window, *selector, models)) return PairSearch::Failed;
        const int found = FindHeadForReference(session, window, selector->code, models, partNumber, number, values);
        if (found < 0) return PairSearch::Failed;
        if (found > 0) break;
        if (!inHead) return PairSearch::NotFound;
    }
    const ModelReference& other = inHead ? guide.body : guide.head;
    CString otherCode;
    if (!ListBodyCombinations(session, window, other, values, otherCode)) return PairSearch::Failed;
    WORD otherNumber = 0;
    if (!ReadModelNumber(otherCode, otherNumber)) return PairSearch::NotFound;
    pair.headNumber = inHead ? number : otherNumber;
    pair.bodyNumber = inHead ? otherNumber : number;
    (inHead ? pair.headReference : pair.bodyReference) = partNumber;
    return PairSearch::Found;
}

} // namespace

INT_PTR ValidateGuideResults(CWnd* parent, CConfigur& settings, CListResult* sessionResults, CResult* complete,
                             CResult* head, CResult* body)
{
    CListResult chosen;
    CStringArray captions;
    const struct {
        CResult* result;
        UINT caption;
    } entries[] = {{complete, IDS_NAV_OUTPUT_TAB_1}, {head, IDS_NAV_OUTPUT_TAB_2}, {body, IDS_NAV_OUTPUT_TAB_3}};
    for (const auto& entry : entries) {
        if (entry.result == nullptr) continue;
        chosen.Add(entry.result);
        captions.Add(LoadNavigatorString(entry.caption));
    }
    if (chosen.GetCount() == 0) return 0;
    INT_PTR answer = IDCANCEL;
    {
        CTabValid dialog(&settings, &chosen, parent, settings.IsQuotation(), &captions, nullptr, nullptr);
        dialog.SetOutputList(sessionResults);
        answer = dialog.DoModal();
    }
    // What the dialog did not move to the session's list was not validated.
    chosen.RemoveAll();
    return answer;
}

int GuideSelection(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                   int& ended, const CWordArray& presetCaracts, const CWordArray& presetValues)
{
    int validated = 0;
    {
        auto dialog = std::make_unique<CGuideDialog>(&settings, parent);
        prepareGuideDialog(*dialog, catalogue, guideFile, settings);
        Consultation consultation(*dialog, catalogue);
        for (;;) {
            dialog->SetSession(consultation.Session());
            if (presetCaracts.GetSize() > 0) dialog->SetPresetChoices(presetCaracts, presetValues);
            if (dialog->DoModal() != IDOK) break;
            if (validateDialogResults(*dialog, parent, settings, results) == IDOK) validated = 1;
            if (settings.IsConfigureMode()) break;
            // A dialog window runs once: the next pass shows a new one.
            dialog = std::make_unique<CGuideDialog>(&settings, parent);
            prepareGuideDialog(*dialog, catalogue, guideFile, settings);
        }
    }
    ended = 1;
    return validated;
}

int GuidedSelection(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                    int& ended)
{
    return GuideSelection(parent, catalogue, guideFile, results, settings, ended, CWordArray(), CWordArray());
}

int LookupCrossReference(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                         LPCSTR partNumber, LPCSTR headModelCode, int& code)
{
    CGuideDialog dialog(&settings, parent);
    prepareGuideDialog(dialog, catalogue, guideFile, settings);
    if (!dialog.SelectByReference(partNumber, headModelCode)) return 0;
    code = int(validateDialogResults(dialog, parent, settings, results));
    return 1;
}

int FindGuidePair(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                  LPCSTR partNumber, int& code)
{
    code = 0;
    const GuideFile guide = ReadGuideFile(guideFile);
    if (!guide.hasHead) return 0;
    if (LookupCrossReference(parent, catalogue, guideFile, results, settings, partNumber, guide.head.code, code))
        return 1;
    if (!guide.hasBody) return 0;

    CGuideDialog dialog(&settings, parent);
    prepareGuideDialog(dialog, catalogue, guideFile, settings);
    GuidePair pair;
    PairSearch search = PairSearch::Failed;
    {
        Consultation consultation(dialog, catalogue);
        if (!consultation.Open()) return 0;
        search = searchPair(consultation.Session(), parent != nullptr ? parent->GetSafeHwnd() : nullptr, guide,
                            partNumber, pair);
    }
    if (search == PairSearch::Failed) return 0;
    if (search == PairSearch::NotFound) {
        ::MessageBox(parent != nullptr ? parent->GetSafeHwnd() : nullptr, LoadNavigatorString(IDS_NAV_GUIDE_NOT_FOUND),
                     LoadNavigatorString(IDS_NAV_CAPTION), MB_OK | MB_ICONWARNING);
        return 1;
    }
    dialog.RunHeadBody(parent, guide.head.code, pair.headNumber, pair.headReference, guide.body.code, pair.bodyNumber,
                       pair.bodyReference, code);
    if (code == kHeadBodyCompleted) code = int(validateDialogResults(dialog, parent, settings, results));
    return 1;
}

} // namespace cnavi::guided
