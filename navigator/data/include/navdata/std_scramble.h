// Scrambled standard tables (extension "SDC"): every byte of a line but TAB, CR, LF and
// NUL is stored as the plain byte minus the line's key (CCatStd::LineKey of the offset of
// the line's first byte). Used by the tool that writes such tables and by tests.
#pragma once

#include <string>

// The scrambled form of a plain table's bytes, or false when a line holds a byte below
// 0x20 other than TAB, CR, LF and NUL (no key could keep it apart from a separator).
bool StdScrambleTable(const std::string& plain, std::string& scrambled);
// The plain form of scrambled bytes.
std::string StdUnscrambleTable(const std::string& scrambled);
