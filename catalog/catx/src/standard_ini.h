// STANDARD.INI in the task's catalogue root: per standard equipment name (a section,
// compared exactly) the maker catalogue or chapter code (CAT, its first 3 characters)
// and the module number (MOD, decimal) of the equipment. Read by its own reader: lines
// end at a line feed (a carriage return before it is dropped, and a last line without
// one is read), a line is cut to its first 511 bytes.
#pragma once

#include <afx.h>

#include <string>

namespace catx {

struct StandardEquipment {
    CString code;         // at most 3 characters
    bool moduleGiven = false;
    long module = 0;      // as written (any range)
};

// The equipment `name` in the text of a STANDARD.INI file.
StandardEquipment findStandardEquipment(const std::string& text, const CString& name);

} // namespace catx
