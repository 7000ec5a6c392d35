// Lists and text fields of the request record: every array a record points to is owned by
// the record, allocated zeroed here and freed here, and every text is written cut to its
// field so that it always ends with a NUL inside it.
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "qryset/qryset.h"

namespace qryset {

// Allocates `count` zeroed entries (null for none); running out of memory raises the
// allocator's out-of-memory condition.
template <class T> T* allocEntries(size_t count)
{
    if (count == 0) return nullptr;
    void* block = std::calloc(count, sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
}

// Frees a list; the null pointer to store in its place.
template <class T> T* freed(T* list)
{
    std::free(list);
    return nullptr;
}

// A fresh copy of `count` entries; a list given as null is empty, whatever its count.
template <class T> T* copyEntries(const T* source, size_t count)
{
    if (source == nullptr || count == 0) return nullptr;
    T* copy = allocEntries<T>(count);
    std::memcpy(static_cast<void*>(copy), source, count * sizeof(T));
    return copy;
}

// The copy of `count` entries of `source` that replaces the list `old`, which is freed
// after the copy (so a list may be replaced by itself).
template <class T> T* replaced(T* old, const T* source, size_t count)
{
    T* copy = copyEntries(source, count);
    std::free(old);
    return copy;
}

// `list` of `count` entries grown by one zeroed entry at its end; the old array is freed.
template <class T> T* grown(T* list, size_t count)
{
    T* bigger = allocEntries<T>(count + 1);
    if (count != 0 && list != nullptr) std::memcpy(static_cast<void*>(bigger), list, count * sizeof(T));
    std::free(list);
    return bigger;
}

// The fields of packed records may be misaligned, so no reference is ever bound to them:
// these two statements work on the fields themselves.
//
// FREE_LIST frees a list field and clears it; REPLACE_LIST replaces a list field and its
// count field by a copy of `count` entries of `source` (a count without its list is 0).
#define FREE_LIST(list) ((list) = ::qryset::freed(list))
#define REPLACE_LIST(list, storedCount, source, count)                      \
    do {                                                                     \
        const size_t replaceCount_ = (count);                                \
        (list) = ::qryset::replaced((list), (source), replaceCount_);        \
        (storedCount) = (list) != nullptr ? std::remove_reference_t<decltype(storedCount)>(replaceCount_) : 0; \
    } while (0)

// A list counted by a 16-bit field takes at most 65,535 entries.
constexpr size_t kMaxEntries = 0xFFFF;

// Writes `text` into a field of `size` bytes, cut to size - 1 characters, the rest zeroed.
inline void putText(char* field, size_t size, const char* text)
{
    std::memset(field, 0, size);
    if (text != nullptr) std::memcpy(field, text, strnlen(text, size - 1));
}

template <size_t N> void putText(char (&field)[N], const char* text) { putText(field, N, text); }

// Copies a text field into a field of the same width as a string, reading the source only
// within its width (a source without its NUL is cut to fit).
template <size_t N> void copyField(char (&field)[N], const char (&source)[N])
{
    std::memset(field, 0, N);
    std::memcpy(field, source, strnlen(source, N - 1));
}

// Frees the eight lists of a catalogue-access structure and clears them; counts stay.
inline void freeStructCATXLists(StructCATX& catx)
{
    FREE_LIST(catx.hier);
    FREE_LIST(catx.varCalc);
    FREE_LIST(catx.models);
    FREE_LIST(catx.caracts);
    FREE_LIST(catx.accs);
    FREE_LIST(catx.refs);
    FREE_LIST(catx.seventh);
    FREE_LIST(catx.standards);
}

// Resets a record to its empty state (lists freed, every byte zero, `modVis` 2).
void resetRecord(Requete& record);

// Copies one standard attribute entry field by field, its texts as strings.
void copyStdAttr(StdAttrEntry& to, const StdAttrEntry& from);

} // namespace qryset
