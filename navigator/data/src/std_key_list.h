// One list of a key block while it is built: entries of a fixed size gathered in memory
// and, past 16 MiB, in a temporary file ("sdx" prefix, system temporary folder) made at
// the first entry, so that a folder where none can be made fails the build at once.
#pragma once

#include <vector>

#include "afx.h"

class StdKeyList {
public:
    explicit StdKeyList(size_t entrySize) : entrySize_(entrySize) {}
    ~StdKeyList();
    StdKeyList(const StdKeyList&) = delete;
    StdKeyList& operator=(const StdKeyList&) = delete;

    // Appends one entry; false when the temporary file cannot be made or written.
    bool add(const BYTE* entry);
    // Every entry added, read back from the file; false when that fails.
    bool readAll(std::vector<BYTE>& entries);
    DWORD count() const { return count_; }
    size_t entrySize() const { return entrySize_; }

private:
    bool create();
    bool flush();

    size_t entrySize_;
    DWORD count_ = 0;
    CFile file_;
    CString name_;
    std::vector<BYTE> pending_;
    bool failed_ = false;
};
