// Atom tables: the process's local table and the global one.
//
// A string atom (0xC000 and up) names a string compared without regard to case and
// counts its references; an integer atom ("#123" or MAKEINTATOM(123), below 0xC000) is
// its own value and is never stored. The global table lives in this process only.
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <windows.h>

#include "ansi_text.h"

namespace kernel32 {
namespace {

constexpr size_t longestAtomName = 255;
constexpr ATOM firstStringAtom = MAXINTATOM;
constexpr size_t stringAtomCount = 0x10000 - MAXINTATOM;

// What an atom argument names: an integer atom, a string, or nothing valid.
struct AtomName {
    enum { Integer, String, Invalid } kind;
    ATOM integer = 0;
    std::string_view text;
};

// Windows reads "#" followed by decimal digits as an integer atom; "#" followed by
// anything else is an ordinary name.
AtomName classify(LPCSTR name) {
    if (IS_INTRESOURCE(name)) {
        const ATOM value = LOWORD(name);
        if (value == 0 || value >= MAXINTATOM) return {AtomName::Invalid, 0, {}};
        return {AtomName::Integer, value, {}};
    }
    const std::string_view text = name;
    if (text.size() > 1 && text[0] == '#' && text.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        unsigned long value = 0;
        for (char c : text.substr(1)) {
            value = value * 10 + unsigned(c - '0');
            if (value >= MAXINTATOM) return {AtomName::Invalid, 0, {}};
        }
        if (value == 0) return {AtomName::Invalid, 0, {}};
        return {AtomName::Integer, ATOM(value), {}};
    }
    if (text.empty() || text.size() > longestAtomName) return {AtomName::Invalid, 0, {}};
    return {AtomName::String, 0, text};
}

std::string foldedKey(std::string_view text) {
    std::string key(text);
    for (char& c : key) c = char(ansiUpper(static_cast<unsigned char>(c)));
    return key;
}

class AtomTable {
public:
    ATOM add(LPCSTR name) {
        const AtomName what = classify(name);
        if (what.kind == AtomName::Integer) return what.integer;
        if (what.kind == AtomName::Invalid) return fail(ERROR_INVALID_PARAMETER);
        std::lock_guard lock(mutex_);
        std::string key = foldedKey(what.text);
        if (const auto found = byName_.find(key); found != byName_.end()) {
            ++entries_[found->second].references;
            return ATOM(firstStringAtom + found->second);
        }
        size_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else if (entries_.size() < stringAtomCount) {
            slot = entries_.size();
            entries_.emplace_back();
        } else {
            return fail(ERROR_NOT_ENOUGH_MEMORY);
        }
        entries_[slot] = {std::string(what.text), 1};
        byName_.emplace(std::move(key), slot);
        return ATOM(firstStringAtom + slot);
    }

    ATOM find(LPCSTR name) {
        const AtomName what = classify(name);
        if (what.kind == AtomName::Integer) return what.integer;
        if (what.kind == AtomName::Invalid) return fail(ERROR_INVALID_PARAMETER);
        std::lock_guard lock(mutex_);
        const auto found = byName_.find(foldedKey(what.text));
        if (found == byName_.end()) return fail(ERROR_FILE_NOT_FOUND);
        return ATOM(firstStringAtom + found->second);
    }

    // 0 on success, the atom itself when it names nothing.
    ATOM remove(ATOM atom) {
        if (atom < firstStringAtom) return atom ? 0 : fail(ERROR_INVALID_HANDLE);
        std::lock_guard lock(mutex_);
        Entry* entry = live(atom);
        if (!entry) {
            SetLastError(ERROR_INVALID_HANDLE);
            return atom;
        }
        if (--entry->references == 0) {
            byName_.erase(foldedKey(entry->name));
            entry->name.clear();
            freeSlots_.push_back(size_t(atom - firstStringAtom));
        }
        return 0;
    }

    // Copies at most size - 1 characters and a NUL; returns the characters copied.
    UINT name(ATOM atom, LPSTR buffer, int size) {
        if (!buffer || size <= 0) {
            SetLastError(ERROR_MORE_DATA);
            return 0;
        }
        std::string text;
        if (atom != 0 && atom < firstStringAtom) {
            text = "#" + std::to_string(atom);
        } else {
            std::lock_guard lock(mutex_);
            const Entry* entry = atom ? live(atom) : nullptr;
            if (!entry) {
                buffer[0] = 0;
                SetLastError(ERROR_INVALID_HANDLE);
                return 0;
            }
            text = entry->name;
        }
        const size_t copied = text.size() < size_t(size) ? text.size() : size_t(size) - 1;
        memcpy(buffer, text.data(), copied);
        buffer[copied] = 0;
        return UINT(copied);
    }

private:
    struct Entry {
        std::string name;  // spelling of the first AddAtom
        UINT references = 0;
    };

    static ATOM fail(DWORD error) {
        SetLastError(error);
        return 0;
    }

    Entry* live(ATOM atom) {
        const size_t slot = size_t(atom - firstStringAtom);
        return slot < entries_.size() && entries_[slot].references ? &entries_[slot] : nullptr;
    }

    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<size_t> freeSlots_;
    std::unordered_map<std::string, size_t> byName_;
};

AtomTable& localTable() {
    static AtomTable table;
    return table;
}

AtomTable& globalTable() {
    static AtomTable table;
    return table;
}

} // namespace
} // namespace kernel32

using kernel32::globalTable;
using kernel32::localTable;

ATOM WINAPI AddAtom(LPCSTR name) { return localTable().add(name); }
ATOM WINAPI FindAtom(LPCSTR name) { return localTable().find(name); }
ATOM WINAPI DeleteAtom(ATOM atom) { return localTable().remove(atom); }
UINT WINAPI GetAtomName(ATOM atom, LPSTR buffer, int size) { return localTable().name(atom, buffer, size); }
// The table grows as it needs; the size hint has nothing left to do.
BOOL WINAPI InitAtomTable(DWORD) { return TRUE; }

ATOM WINAPI GlobalAddAtom(LPCSTR name) { return globalTable().add(name); }
ATOM WINAPI GlobalFindAtom(LPCSTR name) { return globalTable().find(name); }
ATOM WINAPI GlobalDeleteAtom(ATOM atom) { return globalTable().remove(atom); }
UINT WINAPI GlobalGetAtomName(ATOM atom, LPSTR buffer, int size) { return globalTable().name(atom, buffer, size); }
