// Guided selection by head and body models. A catalogue may describe a product as a pair
// of choice-guide models, a head and a body, named by the model guide file (section
// IDMODEL, keys MODELGUIDETETE and MODELGUIDECORPS, each "code;number"). These entries run
// the guided selection dialog over such a pair and hand the head, body or complete-product
// results to the validation dialog, which adds them to the session's result list.
//
// The choice-guide operations below each open one model in a consultation on a request of
// their own; every request is freed after use and every opened model is left before the
// next one is opened. User-interface thread only; every dialog is modal. The entries live
// in their own namespace: the table of services of the dialogs has a `FindGuidePair` of
// its own, which calls the one here once it is registered.
#pragma once

#include <afxwin.h>

#include <vector>

#include "blobex/blobex.h"
#include "cnavi/config/guide_texts.h"

class CConfigur;
class CListResult;
class CResult;
struct IhmCombiRecord;

namespace cnavi::guided {

// One characteristic with one of its values.
struct CaractValue {
    WORD caract = 0;
    WORD value = 0;
    bool operator==(const CaractValue&) const = default;
};

// ---- Entries ----

// Plain guided selection, no preset values; 1 when results were validated.
int GuidedSelection(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                    int& ended);
// Runs the guide dialog until the user stops (after one pass in configure mode), each
// pass's results through the validation dialog; `ended` is set to 1. 1 when results were
// validated.
int GuideSelection(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                   int& ended, const CWordArray& presetCaracts, const CWordArray& presetValues);
// Finds the head and body choices that yield the part number: first through the
// cross-reference files, else through the combination tables of the two models. `code` is
// the answer of the last dialog shown (0 when none was). 1 unless a step failed.
int FindGuidePair(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                  LPCSTR partNumber, int& code);
// The part number through the complete-product list of the cross-reference folder: 1 when
// it gave results, which were shown (`code` the validation dialog's answer).
int LookupCrossReference(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                         LPCSTR partNumber, LPCSTR headModelCode, int& code);

// ---- Operations over the choice guide ----

// The distinct codes of the model's combinations, as 16-bit model numbers in the order met
// (codes that are no such number are skipped). 0 when the model cannot be opened or its
// combinations cannot be read.
int ListHeadCombinations(BLBXSESSION session, HWND parent, const ModelReference& model, std::vector<WORD>& numbers);
// The first of `numbers` whose model (code `modelCode`) has a combination with the part
// number as its code, with that combination's characteristic values: 1 found, 0 when none
// has, -1 when a model cannot be opened or its lists cannot be read.
int FindHeadForReference(BLBXSESSION session, HWND parent, LPCSTR modelCode, const std::vector<WORD>& numbers,
                         LPCSTR partNumber, WORD& found, std::vector<CaractValue>& values);
// The characteristics of the open model paired with the combination's values, within the
// lists the choice guide gave; values 0 (outside the table) are left out. 0 when the
// characteristics cannot be read.
int ListCombinationValues(BLBXSESSION session, const IhmCombiRecord& combination, std::vector<CaractValue>& values);
// The code of the first combination of the model under the values. 0 when the model cannot
// be opened or its combinations cannot be read; 1 with an empty code when none is left.
int ListBodyCombinations(BLBXSESSION session, HWND parent, const ModelReference& model,
                         const std::vector<CaractValue>& values, CString& firstCode);

// A combination code as a model number: a decimal number up to 65535, blanks around it.
bool ReadModelNumber(const CString& code, WORD& number);

// ---- The validation of chosen results ----

// Shows the results (complete product first, captioned by string 521; else head 522 and
// body 523, each when given; they become the dialog's) in the validation dialog, whose OK
// moves them to `sessionResults`; Cancel deletes them. The dialog's answer, 0 when there
// was nothing to show.
INT_PTR ValidateGuideResults(CWnd* parent, CConfigur& settings, CListResult* sessionResults, CResult* complete,
                             CResult* head, CResult* body);

} // namespace cnavi::guided
