// The ECAD export without its window: the references of a result list, or those a
// catalogue's partial search finds for part-number patterns, gathered into the 134-byte
// records that the catalogue library's ECAD writer takes, and handed to it in slices (the
// first write creates the file, every later one appends). The catalogue calls go through
// `EcadCatalogue`, so that the paging can be driven by any answers.
#pragma once

#include <afxwin.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "catx/catx_maker_records.h"
#include "catx/ecad.h"
#include "cnavi/nav_utils.h"

class CListResult;
class CRefUtl;

namespace cnavi {

// The export record, field by field as the writer reads it.
static_assert(sizeof(EcadReference) == 134);
static_assert(offsetof(EcadReference, catCode) == 0 && sizeof(EcadReference::catCode) == 4);
static_assert(offsetof(EcadReference, manufacturer) == 4 && sizeof(EcadReference::manufacturer) == 32);
static_assert(offsetof(EcadReference, reference) == 36 && sizeof(EcadReference::reference) == 18);
static_assert(offsetof(EcadReference, internalCode) == 54 && sizeof(EcadReference::internalCode) == 18);
static_assert(offsetof(EcadReference, designation) == 72 && sizeof(EcadReference::designation) == 60);
static_assert(offsetof(EcadReference, quantity) == 132);
// The search record: its value, reference and designation.
static_assert(sizeof(CatxRefSearchRecord) == 82);
static_assert(offsetof(CatxRefSearchRecord, one) == 0 && offsetof(CatxRefSearchRecord, reference) == 2 &&
              offsetof(CatxRefSearchRecord, text) == 22);

// The two catalogue calls of the export.
class EcadCatalogue {
public:
    virtual ~EcadCatalogue() = default;
    // CATX_CstrFindRefResWithFirstRef (code, pattern, first, "*", mode, capacity, count, records).
    virtual short FindReferences(LPCSTR code, LPCSTR pattern, LPCSTR first, LPCSTR mode, WORD capacity, WORD& count,
                                 CatxRefSearchRecord* records) = 0;
    // CATX_CreateECAD (path, default ini, count, records, append).
    virtual short WriteRecords(LPCSTR path, WORD count, const EcadReference* records, WORD append) = 0;
};
// The catalogue library itself.
EcadCatalogue& CatalogueLibrary();

// Search-mode paging: counting answers at most this many per call, pages hold this many.
constexpr WORD kEcadCountingCapacity = 800;
constexpr WORD kEcadPageSize = 100;

struct EcadOutcome {
    long exported = 0;    // the count the user is told
    bool failed = false;  // a search or a write answered negative
};

// One record; texts are cut to their fields with their terminator.
EcadReference MakeEcadRecord(LPCSTR catalogueCode, LPCSTR brand, LPCSTR reference, LPCSTR userReference,
                             LPCSTR designation, WORD quantity);

// Every part-model line of every result: the result's catalogue code, BRANDS/<brand code of
// its model block>, the line's code, designation and batch value. Written in slices a
// 16-bit count holds (a list without lines asks the writer for 0 records, which it refuses).
EcadOutcome ExportResults(EcadCatalogue& catalogue, LPCSTR path, const CListResult& results, LPCSTR settingsFile);

// The search of a market's catalogue.
struct EcadSearch {
    CString catalogueCode;
    CString brand;                      // BRANDS/<catalogue code>
    std::vector<CString> patterns;      // in order
    const CRefUtl* userReferences = nullptr;
    // Called once the total is known and it is 200 or more, with the page count; the gauge
    // it gives (or null) is moved on after each page.
    std::function<IProgressGauge*(int pages)> openProgress;
};
// The number of references the patterns match.
long CountEcadMatches(EcadCatalogue& catalogue, const EcadSearch& search);
// Counts, then writes every page of every pattern.
EcadOutcome ExportSearch(EcadCatalogue& catalogue, LPCSTR path, const EcadSearch& search);

} // namespace cnavi
