// The text of format files, shared by the engine's reader and the format dialog's load
// and save: the header lines, the field lines and their numbers.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include <afx.h>

namespace xtra {

// The format file's version written; 100 is read too.
constexpr long formatFileVersion = 200;
// Positions of a field line: name (32 characters), location, length, third value.
constexpr size_t formatNameWidth = 32;
constexpr size_t formatLocationAt = 33, formatLengthAt = 37, formatThirdAt = 41;

// A decimal number at `position` of a line: leading blanks, an optional sign, digits (at
// most 65535); 0 when the line is shorter or holds no digits there.
long formatNumberAt(const std::string& line, size_t position);
// The next line without its line end (LF or CR LF), cut to `room` characters; false at
// the end of the stream.
bool nextFormatLine(std::istream& in, std::string& line, size_t room);
// The filter text of a field line: from the third value's position to the end, less the
// closing "@".
std::string formatFilterText(const std::string& line);

// One field line as written: the name cut to 32 characters (a longer name would shift the
// numbers), location and length in three digits, then the third value: "000" for a text
// field, the format index for money and time, the filter text for the filter field.
enum class FormatThird { text, index, filter };
std::string formatFieldLine(const CString& name, long location, long length, FormatThird kind, long index,
                            const CString& filter);
// The four header lines.
std::string formatHeader(long type, char separator, long recordLength);

} // namespace xtra
