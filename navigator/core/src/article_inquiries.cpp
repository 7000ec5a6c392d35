// The result inquiries the navigator derives from the article catalogue's base "CAD" of a
// result's catalogue: overall dimensions (ResInfoNum) and contact channels with their
// terminal marks (ResInfoStr).
#include "cnavi/session.h"

#include "cnavi/consult_catx.h"
#include "cnavi/result.h"
#include "fixed_text.h"
#include "result_inquiry_parts.h"

#include <catx/catx_exports.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr LPCSTR kDimensionBase = "CAD";
constexpr int kArticleCountOnly = -1;
// Article data types of the base.
constexpr SHORT kFirstTerminalMark = 170, kFirstChannel = 180, kLastChannel = 189;
constexpr SHORT kDimensionX = 190, kDimensionY = 192, kDimensionZ = 194;
// Texts of the base are read into buffers this large (the longest text type is 32 bytes).
constexpr size_t kArticleTextSize = 64;

// A dimension key: the data type of its value, and whether it asks for one part's value
// (the flag types follow their value types).
struct DimensionKey {
    const char* name;
    SHORT type;
    bool perPart;
};
constexpr DimensionKey kDimensionKeys[] = {
    {"DIM_X", kDimensionX, false},          {"DIM_Y", kDimensionY, false},          {"DIM_Z", kDimensionZ, false},
    {"DIM_PNB_X", kDimensionX, true},       {"DIM_PNB_Y", kDimensionY, true},       {"DIM_PNB_Z", kDimensionZ, true},
    {"DIM_PNBF_X", kDimensionX + 1, true},  {"DIM_PNBF_Y", kDimensionY + 1, true},  {"DIM_PNBF_Z", kDimensionZ + 1, true},
};

// The connection class that stands for a channel kind; the kind itself when none does.
// Some classes end in "@" and others not, as the drawing program's table has them.
CString connectionClass(const CString& kind)
{
    struct Class {
        const char* kind;
        const char* connection;
    };
    static constexpr Class classes[] = {
        {"PUI1", "MAIN@NO@"}, {"PUI2", "MAIN@NO@"}, {"PUI3", "MAIN@NO@"}, {"PUI4", "MAIN@NO@"},
        {"INVE", "UNI@CO@"},  {"NO", "AUX@NO"},     {"NF", "AUX@NF"},     {"TRNO", "AUX@NO"},
        {"TRNF", "AUX@NF@"},  {"TTNO", "AUX@NO@"},  {"TTNF", "AUX@NF@"},  {"PASSO", "AUX@NO@"},
        {"PASSF", "AUX@NF@"}, {"BOB", "COIL@TH@"},
    };
    for (const Class& c : classes)
        if (kind == c.kind) return c.connection;
    return kind;
}

// A text data type of a reference; empty when the read fails.
CString articleText(const CString& catalogue, const char* code, SHORT type)
{
    char text[kArticleTextSize] = {};
    if (CATX_ArtGetRefOneData(catalogue, kDimensionBase, catalogue, code, type, text) != 0) return CString();
    return cnavi::FixedText(text, sizeof text);
}

// The catalogue whose article base the inquiries read, and the manufacturer they read it
// for: the result's whole catalogue code. (ResInfo hands callers its first two characters,
// the key of catalogues in the drawing program; this system's catalogue codes run to three
// characters, and the article library knows a catalogue only by its whole code.)
CString articleCatalogue(const CRequete& request) { return cnavi::FixedText(request.GetModelBlock()->catCode); }

// A reference's code as a terminated text.
std::string partCode(const CatxRefEntry& part) { return std::string(cnavi::FixedText(part.code)); }

} // namespace

short CSession::openSettingsTask(CTaskCATX& task)
{
    return task.Open(m_config.GetTask(), CTaskCATX::kDatabase, WORD(m_config.GetQtyVisMode()),
                     WORD(m_config.GetCatxModeInterface()));
}

// Contract: whole-result keys answer 1 for number -1 and hand out the total of the
// commercial parts' dimension: summed in proportion to each part's batches when the
// dimension adds up, else the largest; per-part keys answer the number of commercial parts
// for -1 and hand out that part's value. -2 for another key, -1 when there is nothing to
// read.
int CSession::ResInfoNum(int index, LPCSTR key, int number, LONG* value)
{
    const CResult* result = inquiredResult(index);
    if (result == nullptr) return -1;
    CString upper = key != nullptr ? key : "";
    upper.MakeUpper();
    const DimensionKey* dimension = nullptr;
    for (const DimensionKey& k : kDimensionKeys)
        if (upper == k.name) dimension = &k;
    if (dimension == nullptr) return -2;
    if (!dimension->perPart) {
        if (number == kArticleCountOnly) return 1;
        if (number > 0) return -2;
    }
    if (m_config.GetIniFile().IsEmpty()) return -1;
    const std::vector<const CatxRefEntry*> parts = cnavi::CommercialParts(*result->GetRequete());
    const int n = int(parts.size());
    if (dimension->perPart && number == kArticleCountOnly) return n;
    if (number < 0 || number >= n) return -1;

    const CString catalogue = articleCatalogue(*result->GetRequete());
    if (catalogue.IsEmpty()) return -1;
    CTaskCATX task;
    openSettingsTask(task);
    if (dimension->perPart) {
        const std::string code = partCode(*parts[size_t(number)]);
        if (dimension->type % 2 == 0) {
            WORD v = 0;
            CATX_ArtGetRefOneData(catalogue, kDimensionBase, catalogue, code.c_str(), dimension->type, &v);
            if (value != nullptr) *value = LONG(v);
        } else {
            LONG flag = 0;
            CATX_ArtGetRefOneData(catalogue, kDimensionBase, catalogue, code.c_str(), dimension->type, &flag);
            if (value != nullptr) *value = flag;
        }
    } else {
        // A batch quantity of 0 counts as one batch; the total is kept in 32 bits.
        auto batches = [](const CatxRefEntry* part) { return std::max<DWORD>(part->batchQuantity, 1); };
        const DWORD firstBatches = batches(parts[0]);
        DWORD total = 0;
        for (const CatxRefEntry* part : parts) {
            const std::string code = partCode(*part);
            WORD v = 0;
            LONG additive = 0;
            if (CATX_ArtGetRefTwoData(catalogue, kDimensionBase, catalogue, code.c_str(), dimension->type,
                                      SHORT(dimension->type + 1), &v, &additive) != 0)
                continue;
            if (additive != 0) total += DWORD(v) * (batches(part) / firstBatches);
            else total = std::max<DWORD>(total, v);
        }
        if (value != nullptr) *value = LONG(total);
    }
    task.Close();
    return n;
}

// Contract: for number -1 the count of non-empty channels of the commercial parts (types
// 180 to 189 of each part in order); else the number of terminal marks of the part holding
// the number-th channel, with `text` its channel kind ("CHANNEL": as its connection class;
// "_CHANNEL": followed by "@") and then the marks joined by "-". -2 for another key.
int CSession::ResInfoStr(int index, LPCSTR key, int number, LPSTR text)
{
    const CResult* result = inquiredResult(index);
    if (result == nullptr) return -1;
    const CString keyText = key != nullptr ? key : "";
    const bool asClass = keyText == "CHANNEL";
    if (!asClass && keyText != "_CHANNEL") return -2;
    if (m_config.GetIniFile().IsEmpty()) return -1;
    const CRequete& request = *result->GetRequete();
    const std::vector<const CatxRefEntry*> parts = cnavi::CommercialParts(request);
    const CString catalogue = articleCatalogue(request);
    if (catalogue.IsEmpty()) return -1;

    CTaskCATX task;
    openSettingsTask(task);
    // The current code starts as the first part line of the first product model.
    std::string current;
    char hierarchy[16] = {};
    if (ResMod(index, 0, hierarchy, nullptr) >= 0) {
        char code[32] = {};
        if (ResPnb(index, hierarchy, 0, code, nullptr, nullptr, nullptr) > 0) current = code;
    }
    CString kind;
    int found = 0;
    bool reached = false;
    for (size_t p = 0; p < parts.size() && !reached; ++p) {
        const std::string code = partCode(*parts[p]);
        for (SHORT type = kFirstChannel; type <= kLastChannel && !reached; ++type) {
            const CString channel = articleText(catalogue, code.c_str(), type);
            if (channel.IsEmpty()) continue;
            if (found == number) {
                reached = true;
                current = code;
                kind = channel;
            }
            ++found;
        }
    }
    if (number == kArticleCountOnly || number < kArticleCountOnly) {
        task.Close();
        return number == kArticleCountOnly ? found : -1;
    }
    CString marks;
    int m = 0;
    for (SHORT type = kFirstTerminalMark; type < kFirstChannel; ++type, ++m) {
        const CString mark = articleText(catalogue, current.c_str(), type);
        if (mark.IsEmpty()) break;
        if (m > 0) marks += "-";
        marks += mark;
    }
    const CString shown = (asClass ? connectionClass(kind) : kind + "@") + marks;
    if (text != nullptr) std::strcpy(text, shown);
    task.Close();
    return m;
}
