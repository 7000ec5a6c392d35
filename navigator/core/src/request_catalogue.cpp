// What a request asks the catalogue access library: the texts of its references, the
// article data of its part models and the lines the result grid shows for it.
#include "cnavi/requete.h"

#include <catx/catx_maker.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr BYTE kMarker = 0xB2;
// A reference whose article field 150 holds this value is not shown: 17 blanks stand for it.
constexpr short kHiddenRefField = 150;
constexpr WORD kHiddenRefValue = 3;
constexpr int kCombiPositions = 16;

// The text of a fixed field, which may fill its field without terminator.
template <size_t N> std::string fieldText(const char (&field)[N]) { return std::string(field, strnlen(field, N)); }

// The characteristic positions that every combination of the first part model's reference
// fixes to one value; empty when the combinations cannot be read (`ok` false) and nothing when
// the model has no combination (`none` true).
struct Determining {
    bool ok = false;
    bool none = false;
    bool position[kCombiPositions] = {};
};

Determining findDeterminingPositions(const CRequete& request)
{
    Determining out;
    const CatxModelBlock* block = request.GetModelBlock();
    const std::string code = fieldText(block->catCode);
    const WORD model = request.GetModel(0)->internalId;
    WORD positions = 0, combis = 0;
    CatxCombiRecord probe{};
    CATX_CstrInqModCombi(code.c_str(), model, 0, kCombiPositions, &positions, nullptr, 1, &combis, &probe);
    if (combis == 0) {
        out.none = true;
        return out;
    }
    std::vector<CatxCombiRecord> records(combis);
    if (CATX_CstrInqModCombi(code.c_str(), model, 0, kCombiPositions, &positions, nullptr, combis, &combis,
                             records.data()) < 0)
        return out;
    out.ok = true;
    const std::string reference = fieldText(request.GetPartModel(0)->code);
    const int k = positions < kCombiPositions ? positions : kCombiPositions;
    bool seen = false;
    WORD first[kCombiPositions] = {};
    for (int p = 0; p < k; ++p) out.position[p] = true;
    for (const CatxCombiRecord& record : records) {
        if (fieldText(record.reference) != reference) continue;
        for (int p = 0; p < k; ++p) {
            if (!seen) first[p] = record.values[p];
            else if (record.values[p] != first[p]) out.position[p] = false;
        }
        seen = true;
    }
    return out;
}

// The value entry of a characteristic whose id is its value index; false when there is none.
bool findGraphicValue(LPCSTR code, const CatxCaractEntry& caract, CatxGraphicValueRecord& found)
{
    WORD count = 0;
    CATX_CstrInqCaractGraVal(code, caract.id, 0, &count, nullptr);
    if (count == 0) return false;
    std::vector<CatxGraphicValueRecord> values(count);
    if (CATX_CstrInqCaractGraVal(code, caract.id, count, &count, values.data()) < 0) return false;
    for (const CatxGraphicValueRecord& value : values)
        if (value.id == caract.valIndex) {
            found = value;
            return true;
        }
    return false;
}

} // namespace

void CRequete::ResolvePartTexts()
{
    const CString key = CatalogueKey(fieldText(m_block.catCode).c_str());
    for (int i = 0; i < GetNbPartModels(); ++i) {
        CatxRefEntry* part = GetPartModel(i);
        if (part == nullptr || part->type != QREQ_REF_COMMERCIAL) continue;
        WORD status = 1;
        char text[CATX_REF_TEXT_SIZE + 1] = {};
        if (CATX_CstrGetRefStr(key, fieldText(part->code).c_str(), 0, &status, text) >= 0 && status == 0) {
            std::memset(part->designation, 0, sizeof part->designation);
            std::memcpy(part->designation, text, strnlen(text, sizeof part->designation - 1));
        }
    }
}

void CRequete::LoadRefData()
{
    const CatxRefEntry* parts = GetNbPartModels() > 0 ? GetPartModel(0) : nullptr;
    m_refData.Load(fieldText(m_block.catCode).c_str(), parts, parts != nullptr ? GetNbPartModels() : 0);
}

void CRequete::BuildDisplayLists(CStringArray& linesA, CStringArray& linesB, CWordArray& kinds, BOOL markerMode,
                                 BOOL quantityMode, BOOL allCaracts) const
{
    linesA.RemoveAll();
    linesB.RemoveAll();
    kinds.RemoveAll();
    const int models = GetNbModels(), caracts = GetNbCaracts(), parts = GetNbPartModels();
    if (parts == 0 || GetPartModel(0) == nullptr) return;

    Determining determining;
    if (!allCaracts && models > 0 && GetModel(0) != nullptr) {
        determining = findDeterminingPositions(*this);
        if (determining.none) return;
        if (!determining.ok) allCaracts = TRUE;
    }
    const std::string catCode = fieldText(m_block.catCode);
    const std::string groupCode = fieldText(m_block.groupCode);
    std::set<std::string> hierarchiesSeen;
    for (int i = 0; i < parts; ++i) {
        CatxRefEntry* part = GetPartModel(i);
        if (part == nullptr || part->type != QREQ_REF_COMMERCIAL) continue;
        const std::string hierarchy = fieldText(part->internalHierarchy);
        if (!hierarchiesSeen.insert(hierarchy).second) continue;

        const CatxModelEntry* model = nullptr;
        for (int m = 0; m < models && model == nullptr; ++m)
            if (const CatxModelEntry* candidate = GetModel(m); candidate && fieldText(candidate->internalHierarchy) == hierarchy)
                model = candidate;
        if (model != nullptr) {
            WORD field = 0;
            if (CATX_ArtGetRefOneData(groupCode.c_str(), RefDataLists::kArticleBase, groupCode.c_str(),
                                      fieldText(part->code).c_str(), kHiddenRefField, &field) == 0 &&
                field == kHiddenRefValue) {
                std::memset(part->code, 0, sizeof part->code);
                std::memset(part->code, ' ', 17);
            }
            std::string reference = fieldText(part->code);
            for (int next = i + 1; next < parts; ++next) {
                const CatxRefEntry* follower = GetPartModel(next);
                if (fieldText(follower->internalHierarchy) != hierarchy) break;
                reference += " + " + fieldText(follower->code);
            }
            const std::string name = fieldText(model->name);
            if (!markerMode) {
                linesA.Add(name.c_str());
                linesB.Add(fieldText(part->code).c_str());
            } else {
                std::string lineA(1, char(kMarker));
                if (quantityMode) {
                    char quantity[16];
                    std::snprintf(quantity, sizeof quantity, "%-6lu", static_cast<unsigned long>(DWORD(part->globalQuantity)));
                    lineA += quantity;
                }
                linesA.Add((lineA + name).c_str());
                linesB.Add((std::string(1, char(kMarker)) + reference).c_str());
            }
            kinds.Add(0);
        }

        // Characteristic lines: those with a picture value go right after the reference
        // line, the later one first; the others follow in order.
        const INT_PTR insertAt = linesA.GetSize();
        for (int c = 0; c < caracts; ++c) {
            const CatxCaractEntry* caract = GetCaract(c);
            if (caract == nullptr || fieldText(caract->internalHierarchy) != hierarchy) continue;
            if (!allCaracts && !(c < kCombiPositions && determining.position[c])) continue;
            CatxGraphicValueRecord value{};
            if (findGraphicValue(catCode.c_str(), *caract, value) && value.graphic[0] != '\0') {
                linesA.InsertAt(insertAt, fieldText(value.text).c_str());
                linesB.InsertAt(insertAt, fieldText(value.graphic).c_str());
                kinds.InsertAt(insertAt, 2);
            } else {
                linesA.Add(fieldText(caract->name).c_str());
                linesB.Add(fieldText(caract->value).c_str());
                kinds.Add(1);
            }
        }
    }
}
