// What printing and RTF output share: the checked lists of printed rows and columns,
// the screen's resolution, and the texts of cells and headers.
#pragma once

#include "tbx_internal.h"

#include <optional>
#include <vector>

namespace tbx {

// The printed lines: the caller's list (each number checked against the count) or, with
// a count of 0, all lines in order. Empty optional when a listed number is bad.
std::optional<std::vector<int>> printedLines(int count, const SHORT* list, int total);

// Pixels per inch of the screen the table is measured on (its window's DC, else the screen).
int screenPixelsPerInch(Table* t, bool vertical);

// The text of a place as printed: formatted through its picture, trimmed for numbers.
std::string printedText(Table* t, int row, int col);

} // namespace tbx
