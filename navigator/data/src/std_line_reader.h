// Reads a table's data file line by line through the shared work buffer. A read starts
// with an empty buffer (tables take turns between reads, never within one) at a given
// offset, optionally limited to a number of bytes.
#pragma once

#include "navdata/std_table.h"

constexpr int STD_LINE_END_OF_DATA = -1;
constexpr int STD_LINE_UNREADABLE = -2;  // a line longer than the buffer, or a read error

class StdLineReader {
public:
    // limit: bytes the read may take from offset on; UINT32_MAX for the rest of the file.
    StdLineReader(CCatStd& table, DWORD offset, DWORD limit);
    // The next line's fields: their number, STD_LINE_END_OF_DATA when nothing is left, or
    // STD_LINE_UNREADABLE. The last line is read even without a line end. The array is
    // cut to the number of fields.
    int next(CStringArray& fields);
    // Offset of the first byte of the line last read.
    DWORD lineStart() const { return lineStart_; }

private:
    // Moves the unread part to the buffer's start and reads more; false on a read error
    // or when the buffer is full of one line.
    bool refill(size_t& scan);
    static bool endsLine(BYTE b) { return b == '\r' || b == '\n' || b == '\0'; }

    CCatStd& table_;
    DWORD remaining_;
    DWORD lineStart_ = 0;
    bool atEnd_ = false;
};
