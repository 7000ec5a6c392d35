// File-name operations of the output windows (see file_names.h).
#include "cnavi/file_names.h"

#include <algorithm>
#include <cstring>

namespace cnavi {

CString FileNameOf(const CString& path)
{
    const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return path.Mid(cut + 1);
}

CString FolderOf(const CString& path)
{
    const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return cut >= 0 ? path.Left(cut + 1) : CString();
}

CString ExtensionOf(const CString& path)
{
    const CString name = FileNameOf(path);
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot) : CString();
}

CString WithExtension(const CString& name, const CString& extension)
{
    const CString old = ExtensionOf(name);
    if (old.IsEmpty() || extension.IsEmpty()) return name;
    return name.Left(name.GetLength() - old.GetLength()) + extension;
}

CString LowerCopy(const CString& text)
{
    CString lower = text;
    lower.MakeLower();
    return lower;
}

CString UpperCopy(const CString& text)
{
    CString upper = text;
    upper.MakeUpper();
    return upper;
}

CString WithoutText(const CString& text, LPCSTR part)
{
    const int length = part != nullptr ? int(std::strlen(part)) : 0;
    if (length == 0) return text;
    CString result, rest = text;
    for (int at = rest.Find(part); at >= 0; at = rest.Find(part)) {
        result += rest.Left(at);
        rest = rest.Mid(at + length);
    }
    return result + rest;
}

CString WithFirstReplaced(const CString& text, char from, char to)
{
    CString result = text;
    if (const int at = result.Find(from); at >= 0) result.SetAt(at, to);
    return result;
}

} // namespace cnavi
