// The standard catalogue queries: families (tag 2000), one family with its attributes,
// values, links and tables (2001), attributes (2100) and one attribute with its values
// (2101). Each reads the task's current database, which the export opened and selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record_buffer.h"
#include "string_pool.h"

namespace blobex {

class CDbm;


// The text lines of a text set of the current record: the first line, and the others
// joined without separator.
struct TextLines {
    std::string first;
    std::string rest;
};
TextLines readTextLines(CDbm& dbm, CRecordBuffer& buffer, int set, int field);

// A value entry of tags 2001 and 2101 (12 bytes). A coded value's text offset is at 4,
// where the blocks' readers take it, and at 8; a numeric value's number is at 4.
void putStdValue(std::vector<uint8_t>& out, uint16_t attribute, uint16_t code, uint32_t number, uint32_t text,
                 bool coded);

// The values of the current attribute record (set 20007) as value entries of `attribute`.
// `type` below 10 is a coded attribute. Appends the entries; their count.
size_t readAttributeValues(CDbm& dbm, CRecordBuffer& buffer, CXtraStringPool& pool, uint16_t attribute,
                           uint16_t type, std::vector<uint8_t>& values);

std::vector<uint8_t> buildStdFamilies(CDbm& dbm, const std::string& catalogue);
std::vector<uint8_t> buildStdAttributes(CDbm& dbm, const std::string& catalogue);
// False when the family (attribute) is not in the catalogue.
bool buildStdFamilyInfo(CDbm& dbm, const std::string& catalogue, const std::string& family,
                        std::vector<uint8_t>& block);
bool buildStdAttributeInfo(CDbm& dbm, const std::string& catalogue, const std::string& attribute,
                           std::vector<uint8_t>& block);
// Tag 2101 without the attribute entry: value entries (`count` of them, attribute index
// 0) and their pool, as an add-on gives them for one attribute of a standard catalogue.
std::vector<uint8_t> buildStdAttributeTexts(const std::string& catalogue, const std::string& attribute,
                                            const std::vector<uint8_t>& values, size_t count,
                                            const CXtraStringPool& pool);

} // namespace blobex
