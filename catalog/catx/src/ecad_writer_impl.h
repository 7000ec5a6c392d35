// What the ECAD writer keeps for one run beside its public members.
#pragma once

#include <map>
#include <string>

#include "catx/ecad.h"

namespace catx {

// Deletes the objects of an owning array of T* and empties it.
template <class T> void deleteAll(CObArray& objects)
{
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete static_cast<T*>(objects[i]);
    objects.RemoveAll();
}

} // namespace catx

struct CEcadWriter::Impl {
    // INDIR sections read so far: upper-cased key -> value, by upper-cased section name.
    std::map<std::string, std::map<std::string, std::string>> indirect;

    static CEcadSection* findSection(const CObArray& sections, const CString& name)
    {
        for (INT_PTR i = 0; i < sections.GetSize(); ++i) {
            CEcadSection* section = static_cast<CEcadSection*>(sections[i]);
            if (section->GetName() == name) return section;
        }
        return nullptr;
    }
    // The line being built, its buffer kept from line to line.
    std::string line;

    // Writes one line; false when the file refuses it.
    static bool writeText(CStdioFile* output, const std::string& line);
    // Counted-value or raw-value line, with a suffix after a raw value.
    bool writeLine(CStdioFile* output, LPCSTR record, LPCSTR name, LPCSTR value, bool raw, LPCSTR suffix);
};
