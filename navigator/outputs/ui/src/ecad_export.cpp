// The ECAD export without its window (see ecad_export.h).
#include "cnavi/ecad_export.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "catx/catx_maker.h"
#include "catx/catx_settings_exports.h"
#include "cnavi/list_result.h"
#include "cnavi/ref_utl.h"
#include "cnavi/requete.h"
#include "cnavi/result.h"

namespace cnavi {

namespace {

constexpr COLORREF kBarColour = 0xFF0000;
constexpr COLORREF kBarTextColour = 0xFFFFFF;
// The most records one write takes: its count is 16-bit.
constexpr size_t kMostRecordsPerWrite = 0xFFFF;

class CatalogueLibraryCalls : public EcadCatalogue {
public:
    short FindReferences(LPCSTR code, LPCSTR pattern, LPCSTR first, LPCSTR mode, WORD capacity, WORD& count,
                         CatxRefSearchRecord* records) override
    {
        return CATX_CstrFindRefResWithFirstRef(code, pattern, first, "*", mode, capacity, &count, records);
    }
    short WriteRecords(LPCSTR path, WORD count, const EcadReference* records, WORD append) override
    {
        return CATX_CreateECAD(path, nullptr, count, records, append);
    }
};

template <size_t N>
void copyField(char (&field)[N], LPCSTR text)
{
    if (text != nullptr) std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

// A text field of a catalogue record, which may fill it without a terminator.
template <size_t N>
CString fieldText(const char (&field)[N])
{
    return CString(field, int(strnlen(field, N)));
}

// Writes the records; the first write of the file creates it, every later one appends.
class EcadWriter {
public:
    EcadWriter(EcadCatalogue& catalogue, LPCSTR path) : m_catalogue(catalogue), m_path(path) {}
    bool Write(const EcadReference* records, size_t count)
    {
        size_t done = 0;
        do {
            const WORD slice = WORD(std::min(count - done, kMostRecordsPerWrite));
            if (m_catalogue.WriteRecords(m_path, slice, records + done, m_written ? 1 : 0) < 0) return false;
            m_written = true;
            done += slice;
        } while (done < count);
        return true;
    }

private:
    EcadCatalogue& m_catalogue;
    LPCSTR m_path;
    bool m_written = false;
};

} // namespace

EcadCatalogue& CatalogueLibrary()
{
    static CatalogueLibraryCalls library;
    return library;
}

EcadReference MakeEcadRecord(LPCSTR catalogueCode, LPCSTR brand, LPCSTR reference, LPCSTR userReference,
                             LPCSTR designation, WORD quantity)
{
    EcadReference record{};
    copyField(record.catCode, catalogueCode);
    copyField(record.manufacturer, brand);
    copyField(record.reference, reference);
    copyField(record.internalCode, userReference);
    copyField(record.designation, designation);
    record.quantity = quantity;
    return record;
}

EcadOutcome ExportResults(EcadCatalogue& catalogue, LPCSTR path, const CListResult& results, LPCSTR settingsFile)
{
    std::vector<EcadReference> records;
    for (int r = 0; r < results.GetCount(); ++r) {
        const CResult* result = results.GetAt(r);
        const CRequete* request = result != nullptr ? result->GetRequest() : nullptr;
        if (request == nullptr) continue;
        CString brand;
        GetBrandName(brand, fieldText(request->GetModelBlock()->groupCode), settingsFile);
        const int lines = std::max<int>(0, request->GetCounts()[CATX_REFS]);
        for (int k = 0; k < lines; ++k) {
            const CatxRefEntry* line = request->GetPartModel(k);
            if (line == nullptr) break;
            records.push_back(MakeEcadRecord(result->GetModelCode(), brand, fieldText(line->code), "",
                                             fieldText(line->designation), line->batchQuantity));
        }
    }
    EcadOutcome outcome;
    outcome.exported = long(records.size());
    outcome.failed = !EcadWriter(catalogue, path).Write(records.data(), records.size());
    return outcome;
}

long CountEcadMatches(EcadCatalogue& catalogue, const EcadSearch& search)
{
    long total = 0;
    for (const CString& pattern : search.patterns) {
        CString first;
        for (;;) {
            CatxRefSearchRecord last{};
            WORD count = 0;
            const short answer =
                catalogue.FindReferences(search.catalogueCode, pattern, first, "99", 1, count, &last);
            total += std::min(count, kEcadCountingCapacity);
            // Counting goes on from the last reference counted while the answers are full,
            // as long as that reference moves on.
            const CString reached = fieldText(last.reference);
            if (answer != 0 || count != kEcadCountingCapacity || reached.IsEmpty() || reached == first) break;
            first = reached;
        }
    }
    return total;
}

EcadOutcome ExportSearch(EcadCatalogue& catalogue, LPCSTR path, const EcadSearch& search)
{
    EcadOutcome outcome;
    const long total = CountEcadMatches(catalogue, search);
    const long pages = total <= kEcadPageSize ? 1 : (total + kEcadPageSize - 1) / kEcadPageSize;
    IProgressGauge* progress = nullptr;
    if (total >= 2 * kEcadPageSize && search.openProgress) {
        progress = search.openProgress(int(pages));
        if (progress != nullptr) progress->SetRange(int(pages), kBarColour, kBarTextColour);
    }
    EcadWriter writer(catalogue, path);
    std::vector<CatxRefSearchRecord> found(kEcadPageSize);
    std::vector<EcadReference> records;
    records.reserve(kEcadPageSize);
    long pagesDone = 0;
    for (const CString& pattern : search.patterns) {
        CString first;
        for (;;) {
            std::fill(found.begin(), found.end(), CatxRefSearchRecord{});
            WORD count = 0;
            if (catalogue.FindReferences(search.catalogueCode, pattern, first, "0", kEcadPageSize, count,
                                         found.data()) < 0) {
                outcome.failed = true;
                break;
            }
            count = std::min(count, kEcadPageSize);
            records.clear();
            for (WORD i = 0; i < count; ++i) {
                const CString reference = fieldText(found[i].reference);
                CString userReference;
                if (search.userReferences == nullptr || !search.userReferences->Lookup(reference, userReference))
                    userReference.Empty();
                records.push_back(MakeEcadRecord(search.catalogueCode, search.brand, reference, userReference,
                                                 fieldText(found[i].text), found[i].one));
            }
            if (!records.empty() && !writer.Write(records.data(), records.size())) {
                outcome.failed = true;
                break;
            }
            if (progress != nullptr && pagesDone < pages) progress->SetPos(int(pagesDone), nullptr);
            ++pagesDone;
            // The next page starts after this one's last reference, while pages come back
            // full and that reference moves on.
            const CString reached = count > 0 ? fieldText(found[count - 1].reference) : CString();
            if (count < kEcadPageSize || reached.IsEmpty() || reached == first) break;
            first = reached;
        }
    }
    outcome.exported = total;
    return outcome;
}

} // namespace cnavi
