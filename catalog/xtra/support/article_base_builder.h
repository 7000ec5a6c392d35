// Article bases built at test time: a QBAC database from the article dictionary with the
// data types asked for (manufacturers, groups and part numbers told apart by number).
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/byte_io.h"
#include "rdm/dictionary.h"
#include "rdm/rdm.h"

namespace xtrascratch {

// A data type: its number (below 200 part numbers, below 300 groups, else
// manufacturers), name, value type and initial value text.
struct ArticleType {
    int number;
    std::string name;
    int valueType;
    std::string initial = "";
};

// Creates QBAC.dbd in `folder` from the dictionary text `schema` with `types` (code "ART");
// false with `error` when it cannot.
inline bool createArticleBase(const std::string& schema, const std::string& folder,
                              const std::vector<ArticleType>& types, std::string& error)
{
    if (!rdm::createDatabase(schema, folder + "/QBAC.dbd", error)) return false;
    RdmTask task{};
    bool ok = dt_opentask(&task) == RDM_OKAY && dt_open((folder + "/QBAC").c_str(), "x", &task) == RDM_OKAY;
    // Value types by their code's word count; text codes 30 to 45 take code - 29 words.
    auto words = [](int code) { return code >= 30 && code <= 45 ? code - 29 : code >= 10 && code <= 18 ? 2 : 1; };
    std::set<int> codes;
    for (const ArticleType& t : types) codes.insert(t.valueType);
    for (int code : codes) {
        uint8_t record[36] = {};
        foundation::storeU16(record, uint16_t(code));
        foundation::storeU16(record + 2, uint16_t(2 * words(code)));
        ok = ok && dt_createrec(10001, record, &task, 0) == RDM_OKAY;
    }
    // Each kind packs its values into groups of 16 words (32 bytes).
    std::map<int, std::pair<int, int>> next;  // kind -> (group, word)
    for (const ArticleType& t : types) {
        const int kind = t.number < 200 ? 0 : t.number < 300 ? 1 : 2;
        auto& [group, word] = next[kind];
        const int width = t.valueType >= 100 ? 1 : words(t.valueType);
        if (word + width > 16) {
            ++group;
            word = 0;
        }
        uint8_t record[84] = {};
        foundation::storeU16(record, uint16_t(t.number));
        std::memcpy(record + 2, t.name.data(), std::min<size_t>(t.name.size(), 31));
        record[42] = uint8_t(group);
        record[43] = uint8_t(2 * word);  // a byte offset within the group
        word += width;
        foundation::storeU16(record + 44, uint16_t(t.valueType));
        std::memcpy(record + 46, t.initial.data(), std::min<size_t>(t.initial.size(), 31));
        ok = ok && dt_createrec(10002, record, &task, 0) == RDM_OKAY;
    }
    uint8_t info[34] = {};
    std::memcpy(info + 2, "ART", 3);
    ok = ok && dt_createrec(10000, info, &task, 0) == RDM_OKAY;
    dt_closeall(&task);
    dt_closetask(&task);
    if (!ok) error = "cannot fill the article base " + folder;
    return ok;
}

} // namespace xtrascratch
