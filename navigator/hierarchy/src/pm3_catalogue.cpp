// The product-code tree's catalogue questions: a family's references and a reference's
// family.
#include "pm3_catalogue.h"

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"

#include <catx/catx_exports.h>

#include <cstring>
#include <set>
#include <string>

namespace cnavi {

namespace {

// References have at most 19 characters.
const size_t kReferenceBuffer = 20;
// The family record the catalogue fills: code (10 bytes), title (46), language (2).
const size_t kFamilyRecord = 58;
const size_t kFamilyCodeSize = 10;

// A catalogue task for the length of one question.
class QuestionTask {
public:
    explicit QuestionTask(CConfigur& settings)
    {
        m_task.Open(settings.GetTask(), CTaskCATX::kDatabase, WORD(settings.GetQtyVisMode()),
                    WORD(settings.GetCatInterfaceMode()));
    }
    ~QuestionTask() { m_task.Close(); }
    QuestionTask(const QuestionTask&) = delete;
    QuestionTask& operator=(const QuestionTask&) = delete;

private:
    CTaskCATX m_task;
};

CString TextOf(const char* buffer, size_t size) { return CString(buffer, int(strnlen(buffer, size))); }

} // namespace

void ListFamilyReferences(CConfigur& settings, const CString& brand, const CString& catalogue, const CString& family,
                          CStringArray& references)
{
    QuestionTask task(settings);
    std::set<std::string> listed;
    for (INT_PTR i = 0; i < references.GetSize(); ++i) listed.insert(std::string(references[i]));
    for (;;) {
        const CString previous = references.GetSize() > 0 ? references[references.GetSize() - 1] : CString();
        char buffer[kReferenceBuffer] = {};
        const short status = CATX_ArtGetNextFamRef(brand, catalogue, brand, family, previous, buffer);
        if (status != 0) break;  // 400 (no further reference) or an error
        const CString reference = TextOf(buffer, sizeof buffer - 1);
        // A catalogue that gives back the reference it was given, or one already listed,
        // would keep the listing going for ever.
        if (reference.IsEmpty() || reference == previous || !listed.insert(std::string(reference)).second) break;
        references.Add(reference);
    }
}

int FindFamilyOfReference(CConfigur& settings, const CStringArray& brands, const CStringArray& catalogues,
                          const CString& reference, CString& family)
{
    QuestionTask task(settings);
    for (INT_PTR brand = 0; brand < brands.GetSize(); ++brand) {
        char record[kFamilyRecord] = {};
        const CString catalogue = brand < catalogues.GetSize() ? catalogues[brand] : CString();
        if (CATX_ArtInqRefFam(brands[brand], catalogue, brands[brand], reference, 0, record) < 0) continue;
        family = TextOf(record, kFamilyCodeSize);
        return int(brand);
    }
    return -1;
}

} // namespace cnavi
