// The result inquiries that read a result's request field by field: catalogue identity and
// version, product models, characteristics, accessories and part-number lines. Every text
// is handed out with its terminator; null outputs are skipped.
#include "cnavi/session.h"

#include "cnavi/list_result.h"
#include "cnavi/result.h"
#include "fixed_text.h"
#include "result_inquiry_parts.h"

#include <cstdlib>
#include <cstring>

using cnavi::CopyFieldOut;
using cnavi::FixedText;

namespace {

constexpr int kLastResult = -1;
constexpr int kCountOnly = -1;
constexpr size_t kCatalogueKeyLength = 2;

// A hierarchy field compared with a caller's text or another field.
bool sameHierarchy(const char (&field)[10], const CString& text, bool ignoreCase)
{
    const CString own = FixedText(field);
    return ignoreCase ? own.CompareNoCase(text) == 0 : own == text;
}

} // namespace

namespace cnavi {

std::vector<const CatxRefEntry*> CommercialParts(const CRequete& request)
{
    std::vector<const CatxRefEntry*> parts;
    for (int i = 0; i < request.GetNbPartModels(); ++i)
        if (const CatxRefEntry* part = request.GetPartModel(i); part->type == QREQ_REF_COMMERCIAL) parts.push_back(part);
    return parts;
}

} // namespace cnavi

const CResult* CSession::inquiredResult(int index) const
{
    const CListResult* results = m_config.GetListResult();
    if (results == nullptr || results->GetCount() == 0) return nullptr;
    if (index == kLastResult) index = results->GetCount() - 1;
    if (index < 0 || index >= results->GetCount()) return nullptr;
    const CResult* result = results->GetAt(index);
    return result != nullptr && result->GetRequete() != nullptr ? result : nullptr;
}

// Contract: 0 with the version date and the catalogue code's first two characters.
int CSession::ResInfo(int index, LONG* year, LONG* month, LONG* day, LPSTR catCode)
{
    const CResult* result = inquiredResult(index);
    if (result == nullptr) return -1;
    const CatxModelBlock& block = *result->GetRequete()->GetModelBlock();
    if (year != nullptr) *year = LONG(block.versionYear);
    if (month != nullptr) *month = LONG(block.versionMonth);
    if (day != nullptr) *day = LONG(block.versionDay);
    CopyFieldOut(catCode, block.catCode, std::min(kCatalogueKeyLength, sizeof block.catCode));
    return 0;
}

// Contract: the number of product models; -2 for a model number outside them (-1 counts).
int CSession::ResMod(int index, int modelNo, LPSTR hierarchy, LPSTR name)
{
    const CResult* result = inquiredResult(index);
    if (result == nullptr) return -1;
    const CRequete& request = *result->GetRequete();
    const int n = request.GetNbModels();
    if (modelNo == kCountOnly) return n;
    const CatxModelEntry* model = request.GetModel(modelNo);
    if (model == nullptr) return -2;
    CopyFieldOut(hierarchy, model->internalHierarchy);
    CopyFieldOut(name, model->name);
    return n;
}

// Contract: the number of characteristics of the model of that hierarchy (exact case); -3
// when no model has it, -2 for a characteristic number outside them (-1 counts).
int CSession::ResChar(int index, LPCSTR hierarchy, int charNo, LPSTR name, LPSTR value)
{
    const CResult* result = inquiredResult(index);
    if (result == nullptr) return -1;
    const CRequete& request = *result->GetRequete();
    const CString wanted = hierarchy != nullptr ? hierarchy : "";
    bool modelFound = false;
    for (int m = 0; m < request.GetNbModels() && !modelFound; ++m)
        modelFound = hierarchy != nullptr && sameHierarchy(request.GetModel(m)->internalHierarchy, wanted, false);
    if (!modelFound) return -3;
    int k = 0;
    const CatxCaractEntry* chosen = nullptr;
    for (int c = 0; c < request.GetNbCaracts(); ++c) {
        const CatxCaractEntry* caract = request.GetCaract(c);
        if (!sameHierarchy(caract->internalHierarchy, wanted, true)) continue;
        if (k == charNo) chosen = caract;
        ++k;
    }
    if (charNo == kCountOnly) return k;
    if (chosen == nullptr) return -2;
    CopyFieldOut(name, chosen->name);
    CopyFieldOut(value, chosen->value);
    return k;
}

// Contract: the number of accessory letters of the model whose id the decimal text gives;
// -2 for a position below -1 or above the number of models, -3 when no model has the id, -1
// when the model has no accessory. At a letter's position: an empty name, or the name of
// the sub-model that letter opens, and whether the accessory is proposed.
int CSession::ResAcc(int index, LPCSTR modelId, int pos, LPSTR name, WORD* proposed)
{
    const CResult* result = inquiredResult(index);
    if (result == nullptr) return -1;
    const CRequete& request = *result->GetRequete();
    if (pos != kCountOnly && (pos < 0 || pos > request.GetNbModels())) return -2;
    const WORD id = WORD(std::atoi(modelId != nullptr ? modelId : ""));
    const CatxModelEntry* model = nullptr;
    for (int m = 0; m < request.GetNbModels() && model == nullptr; ++m)
        if (request.GetModel(m)->internalId == id) model = request.GetModel(m);
    if (model == nullptr) return -3;
    const CString modelHierarchy = FixedText(model->internalHierarchy);
    const CatxAccEntry* accessory = nullptr;
    for (int a = 0; a < request.GetNbAccessories() && accessory == nullptr; ++a)
        if (sameHierarchy(request.GetAccessory(a)->internalHierarchy, modelHierarchy, true))
            accessory = request.GetAccessory(a);
    if (accessory == nullptr) return -1;
    const int letters = int(strnlen(accessory->accCode, sizeof accessory->accCode));
    if (pos == kCountOnly || pos >= letters) return letters;
    if (name != nullptr) *name = '\0';
    if (proposed != nullptr) *proposed = accessory->states[pos] == QREQ_CHOICE_PROPOSED ? 1 : 0;
    const CString subModel = modelHierarchy + accessory->accCode[pos];
    for (int m = 1; m < request.GetNbModels(); ++m)
        if (sameHierarchy(request.GetModel(m)->internalHierarchy, subModel, false)) {
            CopyFieldOut(name, request.GetModel(m)->name);
            break;
        }
    return letters;
}

// Contract: with a hierarchy, the number of its part models (exact case), also in `second`
// unless a line in range gives its batch quantity there; without, the number of
// commercial part models, -2 for a line outside them (-1 counts).
int CSession::ResPnb(int index, LPCSTR hierarchy, int lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second)
{
    const CResult* result = inquiredResult(index);
    if (result == nullptr) return -1;
    const CRequete& request = *result->GetRequete();
    auto giveLine = [&](const CatxRefEntry& part) {
        CopyFieldOut(code, part.code);
        CopyFieldOut(text, part.designation);
        if (quantity != nullptr) *quantity = part.globalQuantity;
        if (second != nullptr) *second = LONG(part.batchQuantity);
    };
    if (hierarchy != nullptr) {
        std::vector<const CatxRefEntry*> lines;
        for (int i = 0; i < request.GetNbPartModels(); ++i)
            if (sameHierarchy(request.GetPartModel(i)->internalHierarchy, hierarchy, false))
                lines.push_back(request.GetPartModel(i));
        const int k = int(lines.size());
        if (second != nullptr) *second = k;
        if (lineNo >= 0 && lineNo < k) giveLine(*lines[size_t(lineNo)]);
        return k;
    }
    const std::vector<const CatxRefEntry*> parts = cnavi::CommercialParts(request);
    const int count = int(parts.size());
    if (lineNo == kCountOnly) return count;
    if (lineNo < 0 || lineNo >= count) return -2;
    giveLine(*parts[size_t(lineNo)]);
    return count;
}
