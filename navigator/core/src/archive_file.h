// The project-folder files of the navigator's windows (favourites, hierarchy state) are
// archives read and written whole: a store is written beside the old file and renamed over
// it, so a failed write keeps the previous file; a load catches every file and archive error
// and answers that the file was not read.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <functional>

namespace cnavi {

// True when `store` ran to its end and the file replaced the old one.
bool StoreArchiveFile(LPCSTR path, const std::function<void(CArchive&)>& store);
// True when the file opened and `load` ran to its end without an error.
bool LoadArchiveFile(LPCSTR path, const std::function<void(CArchive&)>& load);

// The children of a tree node as the files hold them: a count, then each child as an object
// of `childClass`. Loading reads each child as an owned object (a child named twice, a
// shared or cyclic node, is refused with badIndex); the class library's archive refuses
// objects nested deeper than the stack holds, so a file of any bytes cannot exhaust it.
void StoreChildren(CArchive& ar, const CObArray& children);
void LoadChildren(CArchive& ar, CObArray& children, const CRuntimeClass* childClass);
void DeleteChildren(CObArray& children);

} // namespace cnavi
