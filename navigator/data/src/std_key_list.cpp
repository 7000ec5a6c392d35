// Temporary lists of a key block build.
#include "std_key_list.h"

#include <cstring>

#include "std_internal.h"

namespace {
// Entries a list keeps in memory before it writes them to its file: a list of a few
// hundred thousand rows never goes through the disk.
constexpr size_t pendingLimit = size_t(16) << 20;
} // namespace

StdKeyList::~StdKeyList()
{
    if (stdtab::isOpen(file_)) {
        try {
            file_.Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    if (!name_.IsEmpty()) DeleteFile(name_);
}

bool StdKeyList::create()
{
    char folder[MAX_PATH], name[MAX_PATH];
    if (GetTempPath(MAX_PATH, folder) == 0 || GetTempFileName(folder, "sdx", 0, name) == 0) return false;
    name_ = name;
    return file_.Open(name, CFile::modeReadWrite | CFile::shareExclusive | CFile::typeBinary);
}

bool StdKeyList::flush()
{
    if (pending_.empty()) return true;
    try {
        file_.Write(pending_.data(), UINT(pending_.size()));
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    pending_.clear();
    return true;
}

bool StdKeyList::add(const BYTE* entry)
{
    if (failed_) return false;
    if (name_.IsEmpty() && !create()) {
        failed_ = true;
        return false;
    }
    pending_.insert(pending_.end(), entry, entry + entrySize_);
    if (pending_.size() >= pendingLimit && !flush()) {
        failed_ = true;
        return false;
    }
    ++count_;
    return true;
}

bool StdKeyList::readAll(std::vector<BYTE>& entries)
{
    entries.clear();
    if (failed_) return false;
    if (count_ == 0) return true;
    if (pending_.size() == size_t(count_) * entrySize_) {
        entries.swap(pending_);
        return true;
    }
    if (!flush()) return false;
    entries.resize(size_t(count_) * entrySize_);
    return stdtab::readAt(file_, 0, entries.data(), entries.size());
}
