// Small operations on the file names the output windows take from catalogues and settings.
#pragma once

#include <afx.h>

namespace cnavi {

// The name of a path without its folder ("\" or "/").
CString FileNameOf(const CString& path);
// The folder of a path, its last separator included; empty when it has none.
CString FolderOf(const CString& path);
// The extension of a path's name from its last dot ("." included); empty when none.
CString ExtensionOf(const CString& path);
// The name with its extension replaced; unchanged when either has none.
CString WithExtension(const CString& name, const CString& extension);
CString LowerCopy(const CString& text);
CString UpperCopy(const CString& text);
// The text without any occurrence of `part`.
CString WithoutText(const CString& text, LPCSTR part);
// The text with its first `from` turned into `to`.
CString WithFirstReplaced(const CString& text, char from, char to);

} // namespace cnavi
