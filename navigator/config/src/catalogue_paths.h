// The catalogue folder and resource file of a task, from its section of the catalogue ini
// file CATX.INI.
#pragma once

#include <afx.h>

namespace cnavi {

// "PATH", and "RESSOURCE" after that folder; both empty when the file has neither, so that
// no folder is guessed.
void CataloguePaths(LPCSTR task, CString& path, CString& resource);

} // namespace cnavi
