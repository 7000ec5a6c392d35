// The catalogue's answers to the ECAD export's searches are outside data: any statuses,
// counts, records and references that do not move on must end the export without a crash,
// a hang or a record beyond its page. The input is read as the answers in turn.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cnavi/ecad_export.h"

namespace {

class AnswersFromInput : public cnavi::EcadCatalogue {
public:
    AnswersFromInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    short FindReferences(LPCSTR, LPCSTR, LPCSTR, LPCSTR, WORD capacity, WORD& count,
                         CatxRefSearchRecord* records) override
    {
        const uint8_t status = take();
        count = WORD(take() | (take() << 8));
        for (WORD i = 0; i < capacity && i < count && m_at < m_size; ++i) {
            const size_t n = std::min(sizeof(CatxRefSearchRecord), m_size - m_at);
            std::memcpy(&records[i], m_data + m_at, n);
            m_at += n;
        }
        return status % 5 == 0 ? -1 : 0;
    }
    short WriteRecords(LPCSTR, WORD count, const EcadReference*, WORD) override
    {
        if (count > cnavi::kEcadPageSize) std::abort();
        return take() % 7 == 0 ? -401 : 0;
    }

private:
    uint8_t take() { return m_at < m_size ? m_data[m_at++] : 0; }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    cnavi::EcadSearch search;
    search.catalogueCode = "TL";
    search.brand = "Brand";
    for (int i = 0; i <= data[0] % 3; ++i) search.patterns.push_back(i == 0 ? "AB" : "CD");
    int progressPages = 0;
    search.openProgress = [&](int pages) -> cnavi::IProgressGauge* {
        progressPages = pages;
        return nullptr;
    };
    AnswersFromInput catalogue(data + 1, size - 1);
    const cnavi::EcadOutcome outcome = cnavi::ExportSearch(catalogue, "fuzz.vgr", search);
    if (outcome.exported < 0 || progressPages < 0) std::abort();
    return 0;
}
