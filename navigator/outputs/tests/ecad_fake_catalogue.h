// A fake catalogue for the ECAD export: references by catalogue code, found by their first
// characters after a first reference as the catalogue library's partial search finds them
// (counting answers at most 800 with the last one counted, listing fills at most the
// capacity), with answers that can be made to stall or fail; every search and write noted.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cnavi/ecad_export.h"

namespace ecadfake {

struct Write {
    std::string path;
    WORD append = 0;
    std::vector<EcadReference> records;
};

struct Search {
    std::string mode, pattern, first;
};

class FakeCatalogue : public cnavi::EcadCatalogue {
public:
    // `count` references "<prefix><4 digits>" designated "Part <reference>".
    void AddReferences(const std::string& code, const std::string& prefix, int count)
    {
        for (int i = 0; i < count; ++i) {
            char reference[32];
            std::snprintf(reference, sizeof reference, "%s%04d", prefix.c_str(), i);
            references[code].push_back(reference);
        }
    }

    short FindReferences(LPCSTR code, LPCSTR pattern, LPCSTR first, LPCSTR mode, WORD capacity, WORD& count,
                         CatxRefSearchRecord* records) override
    {
        searches.push_back({mode, pattern, first});
        count = 0;
        if (failingSearch) return -1;
        std::vector<std::string> matches;
        for (const std::string& r : references[code])
            if (r.rfind(pattern, 0) == 0 && (stuckPages || stuckCounting || std::string(first).empty() || r > first)) matches.push_back(r);
        const bool counting = std::string(mode) == "99";
        if (counting) {
            const size_t n = stuckCounting ? 800 : std::min<size_t>(800, matches.size());
            count = WORD(n);
            if (n > 0 && !matches.empty()) fill(records[0], stuckCounting ? matches[0] : matches[n - 1]);
            return 0;
        }
        const size_t n = std::min<size_t>(capacity, matches.size());
        for (size_t i = 0; i < n; ++i) fill(records[i], matches[i]);
        count = WORD(n == capacity && pageCountOverstated > 0 ? pageCountOverstated : n);
        return 0;
    }

    short WriteRecords(LPCSTR path, WORD count, const EcadReference* records, WORD append) override
    {
        writes.push_back({path, append, std::vector<EcadReference>(records, records + count)});
        if (int(writes.size()) == failingWrite) return -401;
        return count == 0 ? -803 : 0;
    }

    // The searches of one mode, each "pattern>first", joined by " ".
    std::string Searches(const std::string& mode) const
    {
        std::string joined;
        for (const Search& s : searches)
            if (s.mode == mode) joined += (joined.empty() ? "" : " ") + s.pattern + ">" + s.first;
        return joined;
    }

    std::map<std::string, std::vector<std::string>> references;
    std::vector<Search> searches;
    std::vector<Write> writes;
    bool stuckCounting = false;  // counting answers 800 at the first match, whatever the first reference
    bool stuckPages = false;     // pages start at the first match, whatever the first reference
    WORD pageCountOverstated = 0; // a full page answers this count
    bool failingSearch = false;
    int failingWrite = 0;         // the write (from 1) that fails

private:
    static void fill(CatxRefSearchRecord& record, const std::string& reference)
    {
        record = CatxRefSearchRecord{};
        record.one = 1;
        std::snprintf(record.reference, sizeof record.reference, "%s", reference.c_str());
        std::snprintf(record.text, sizeof record.text, "Part %s", reference.c_str());
    }
};

} // namespace ecadfake
