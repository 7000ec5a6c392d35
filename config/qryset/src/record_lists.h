// Lists and text fields of the request record: every array a record points to is owned by
// the record, allocated zeroed here and freed here, and every text is written cut to its
// field so that it always ends with a NUL inside it.
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>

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

template <class T> void freeEntries(T*& list)
{
    std::free(list);
    list = nullptr;
}

// A fresh copy of `count` entries; a list given as null is empty, whatever its count.
template <class T> T* copyEntries(const T* source, size_t count)
{
    if (source == nullptr || count == 0) return nullptr;
    T* copy = allocEntries<T>(count);
    std::memcpy(static_cast<void*>(copy), source, count * sizeof(T));
    return copy;
}

// Replaces a record's list by a copy of `count` entries of `source`; the count stored is
// the count of the copy (0 when the source list is absent).
template <class T, class Count> void replaceList(T*& list, Count& storedCount, const T* source, size_t count)
{
    T* copy = copyEntries(source, count);
    freeEntries(list);
    list = copy;
    storedCount = Count(copy != nullptr ? count : 0);
}

// Appends one zeroed entry: a new array one entry longer replaces the old one. A list
// already holding 65,535 entries takes no more (its 16-bit count could not say so).
template <class T, class Count> T* appendEntry(T*& list, Count& count)
{
    const size_t old = WORD(count);
    if (old >= 0xFFFF) return nullptr;
    T* grown = allocEntries<T>(old + 1);
    if (old != 0 && list != nullptr) std::memcpy(static_cast<void*>(grown), list, old * sizeof(T));
    freeEntries(list);
    list = grown;
    count = Count(old + 1);
    return &grown[old];
}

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

// Resets a record to its empty state (lists freed, every byte zero, `modVis` 2).
void resetRecord(Requete& record);

// Copies one standard attribute entry field by field, its texts as strings.
void copyStdAttr(StdAttrEntry& to, const StdAttrEntry& from);

} // namespace qryset
