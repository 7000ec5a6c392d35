// The drive letters of this system: a table that $BUSPLAN_DRIVES gives as
// "C=/folder;D=/other" (letters in either case, each the root of the folder after it),
// else one drive C: at "/". Paths that name a letter of the table start in its folder;
// other letters are dropped, as the current drive's are.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kernel32 {

struct DriveEntry {
    char letter;         // upper case
    std::string folder;  // host folder (UTF-8), no trailing '/' except "/" itself
};

// The table in the order it was given; entries that are not "<letter>=<folder>" are
// skipped, and a letter given twice keeps its first folder.
std::vector<DriveEntry> driveTable();

// The host folder of `letter` (either case), or nothing when the table does not name it.
std::optional<std::string> driveFolder(char letter);

} // namespace kernel32
