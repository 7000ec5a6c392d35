// Reading a counted run of elements without trusting the count: the collection grows as
// elements arrive, so a damaged count fails at the end of the data, not at the allocator.
#pragma once

#include "afx.h"

namespace mfc {

template <class Array, class ReadOne>
void readArrayElements(CArchive& ar, Array& array, DWORD count, ReadOne readOne)
{
    if (count > 0x7FFFFFFFu) AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    const DWORD firstStep = 4096;
    array.SetSize(int(count < firstStep ? count : firstStep));
    for (DWORD i = 0; i < count; ++i) {
        if (int(i) == array.GetSize()) {
            DWORD next = DWORD(array.GetSize()) * 2;
            array.SetSize(int(next < count ? next : count));
        }
        readOne(array.ElementAt(int(i)));
    }
}

} // namespace mfc
