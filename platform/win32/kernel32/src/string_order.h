// The order in which lstrcmp and lstrcmpi sort Windows-1252 text.
#pragma once

namespace kernel32 {

// Compares as the Windows word sort does: letters by their base letter first (accents
// and case only break ties, in that order; lower case before upper case), digits
// before letters, punctuation before digits, and hyphens, apostrophes and control
// characters counted only when everything else is equal. Returns -1, 0 or 1.
int compareWordSort(const char* a, const char* b, bool ignoreCase);

} // namespace kernel32
