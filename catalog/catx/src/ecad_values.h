// How the ECAD writer turns article data into attribute texts and chooses the form of an
// attribute line: pure functions of the texts and numbers involved.
#pragma once

#include <afx.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "catx/ecad.h"

namespace catx::ecad {

// One data-type description and one data value of an article base, as read.
struct DataType {
    WORD number = 0;
    CString unit;
    WORD format = 0;
};
struct DataValue {
    WORD number = 0;
    std::string text;
};

// Appends `value` in decimal digits.
inline void appendNumber(std::string& out, long long value)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Decimals a format code takes from the value text (0 for none).
int decimalsOf(WORD format);

// The written text of a value: its decimals by format, rescaled by data-type number and
// formatted by the attribute's key number (-1: no key number, text unchanged).
CString formatValue(std::string_view text, int decimals, WORD dataTypeNumber, int keyNumber);

// The number of an attribute key "MMnnn"; -1 for any other key.
int keyNumberOf(const CString& key);

enum class LineForm { Counted, Raw, RawNominal, RawMinimum };
LineForm lineFormOf(int keyNumber);

// The switching elements of a contact entry: kinds from data-type numbers K on, terminals
// from T on, as many as the numbers K to E - 1 hold non-empty first values.
std::vector<EcadContact> contactTable(const std::vector<DataValue>& values, WORD t, WORD k, WORD e);

struct ContactLine {
    CString name;      // AUX, UNI, COIL or MAIN
    CString elements;  // the group size, then each element
};
// The "K1" lines of a contact table: one per run of elements of one family.
std::vector<ContactLine> contactLines(const std::vector<EcadContact>& table);

} // namespace catx::ecad
