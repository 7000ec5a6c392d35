// The library-wide map from the callers' 32-bit model handles to model holders, and the
// frame every export but MODCOR_InitModel runs in.
#pragma once

#include <afxcoll.h>

#include <vector>

#include "model.h"

namespace modcor {

// Built on first use and never destroyed: the library's unload deletes the holders left.
CMapPtrToPtr& handleMap();
CModcorHolder* findHolder(DWORD handle);
void deleteAllHolders();

// Runs `work` on the model of `handle`; 3 when the handle has none.
template <class F> DWORD withModel(DWORD handle, F work)
{
    CModcorHolder* holder = findHolder(handle);
    if (holder == nullptr || holder->model == nullptr) return MODCOR_NO_MODEL;
    return work(*holder->model);
}

// Hands out a list the model keeps: its count (at most 65,535 entries) and its address,
// null when it is empty.
template <class T> void handOut(std::vector<T>& list, WORD* count, T** out)
{
    if (count != nullptr) *count = WORD(list.size() < 0xFFFF ? list.size() : 0xFFFF);
    if (out != nullptr) *out = list.empty() ? nullptr : list.data();
}

template <class T> void handOutNothing(WORD* count, T** out)
{
    if (count != nullptr) *count = 0;
    if (out != nullptr) *out = nullptr;
}

} // namespace modcor
