// The navigator's list files (".cst"): the user's result list kept on disk, in one of two
// forms chosen by the session.
//
// Versioned form (sessions without mode bit 0), little-endian:
// | offset | size | meaning                                                    |
// | 0      | 4    | magic 0x01A6FF00                                           |
// | 4      | 2    | list version, 2 when written                               |
// | 6      | ...  | the result list serialised with that version, then the     |
// |        |      | settings object (its group map)                            |
// Plain form (sessions with mode bit 0, the list kept between consultations): the result
// list serialised with version 0 and nothing else.
//
// A file is read in the form its first four bytes give: the magic gives the version from
// the next two bytes; anything else is a plain file, read with version 0 in sessions with
// mode bit 0 and version 1 in the others. The library-wide list version is set before the
// list is read or written.
#pragma once

#include <windows.h>

#include <cstdint>

class CConfigur;

namespace cnavi {

constexpr uint32_t kListFileMagic = 0x01A6FF00;
constexpr WORD kListFileWrittenVersion = 2;

enum class ListFileStatus {
    done,
    cannotOpen,  // the file does not open (read: nothing changed; write: the old file whole)
    unreadable,  // read: bad bytes, the settings' list emptied
    writeFailed, // write: an error after the file opened; the old file whole
};

// Whether the session keeps its list in the plain form (mode bit 0).
bool SessionUsesPlainList(const CConfigur& settings);

// Reads the file into the settings' result list (and, in the versioned form, the settings'
// group map). A versioned file of a version above the one written is unreadable.
ListFileStatus ReadListFile(LPCSTR path, CConfigur& settings);

// Writes the settings' result list in the session's form, aside and renamed over the path
// when whole.
ListFileStatus WriteListFile(LPCSTR path, CConfigur& settings);

} // namespace cnavi
