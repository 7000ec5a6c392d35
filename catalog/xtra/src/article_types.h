// The data type descriptions of the article catalogue registered under a catalogue key:
// manufacturer, group and article types, in buffers sized to the counts it reports.
#pragma once

#include <cstdint>
#include <vector>

#include <afx.h>

#include "prdx/prdx.h"

namespace xtra {

struct ArticleTypes {
    static constexpr size_t entrySize = PRDX_STRUCT_ENTRY_SIZE;
    // One data record exchanged with the article catalogue.
    static constexpr size_t dataSize = PRDX_DATA_ENTRY_SIZE;

    std::vector<uint8_t> fabr, group, ref;
    WORD fabrCount = 0, groupCount = 0, refCount = 0;

    // 0, or the status of a refused description (a refused count is no data types).
    SHORT Describe(LONG key);
};

// Data records (44 bytes each) made from descriptions: text, data id and default value.
std::vector<uint8_t> defaultDataRecords(const std::vector<uint8_t>& descriptions, WORD count);
// The value of the record of `dataId` among `count` data records; empty when none.
CString dataValue(const std::vector<uint8_t>& records, WORD count, WORD dataId);
// Sets the value of the record of `dataId`, cut to 31 characters.
void setDataValue(std::vector<uint8_t>& records, WORD count, WORD dataId, const CString& value);

} // namespace xtra
