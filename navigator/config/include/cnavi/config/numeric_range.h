// Numeric ranges written as catalogue value texts ("Sn <= 4", "2 < Sn <= 4", a plain "5"):
// the interval record, its parser, the membership and overlap tests, the best-candidate
// step of the calibration solvers, and the word splitter of the assistants' command lines.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace cnavi {

// An interval of the real line. The calibration tables are arrays of these records, so
// the fields keep their order: low end's flag, low end, high end's flag, high end.
struct Interval {
    int lowIncluded;   // 1 when the low end belongs to the interval
    double low;
    int highIncluded;  // 1 when the high end belongs to the interval
    double high;
};

// The ends given to a range that names none on that side; never included.
constexpr double kMissingLow = -2147483648.0;
constexpr double kMissingHigh = 2147483647.0;

// Reads a range text into `out`: "Sn <= 4", "Sn > 10", "Sn = 5", "2 < Sn <= 4",
// "10 > Sn >= 2" or a plain number ([n, n]). A number may carry a decimal comma (the
// first comma reads as a point). 1 when the text was read; 0 for a null, empty or blank
// text, a number followed by '=', a name without an operator, or a text starting with
// anything but a digit or a letter. `out` is written only when the result is 1.
int ParseRange(const char* text, Interval& out);

// 1 when x belongs to `range`, honouring the excluded ends. (Inline: the calibration
// solvers call it for every product of every input.)
inline int InRange(double x, const Interval& range) {
    if (!range.lowIncluded && x == range.low) return 0;
    if (!range.highIncluded && x == range.high) return 0;
    return x >= range.low && x <= range.high ? 1 : 0;
}

// 1 when the two intervals have no common point.
int RangesDisjoint(const Interval& a, const Interval& b);

// One candidate step of the calibration solvers: candidate i becomes `best` when x lies
// between its interval's ends (the ends' flags are not consulted) and best is negative
// or values[i] is smaller than values[best]. Called for the candidates in increasing
// order it keeps the smallest value whose interval holds x, the first on ties. An index
// outside either table changes nothing.
inline void KeepBestRange(double x, std::span<const Interval> intervals, std::span<const double> values,
                          int& best, int i) {
    if (i < 0 || size_t(i) >= intervals.size() || size_t(i) >= values.size()) return;
    const Interval& r = intervals[size_t(i)];
    if (!(r.low <= x && x <= r.high)) return;
    if (best < 0 || size_t(best) >= values.size() || values[size_t(i)] < values[size_t(best)]) best = i;
}

// The separators of a command line: blank, tab, carriage return, line feed.
inline constexpr const char* kCommandSeparators = " \t\r\n";

// Appends the words of `text` (runs of characters that are not in `separators`) to
// `words`; consecutive separators never give empty words. A null text appends nothing.
void SplitList(const char* text, std::vector<std::string>& words,
               const char* separators = kCommandSeparators);

// Reads the number that starts `text` (after blanks) as the C library's atof does, with
// the first comma read as a decimal point; 0 when no number starts there. Shared with the
// readers of catalogue values that hold a single number.
double CatalogueNumber(const char* text);

} // namespace cnavi
