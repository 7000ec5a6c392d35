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
    // The lines not yet in the file, each ended by a carriage return and a line feed as
    // the text-mode file writes them; they go to the file in pieces of about 64 KB.
    std::string pending;

    // Starts a line in `pending`; false without a file.
    bool beginLine(CStdioFile* output, LPCSTR record);
    // Ends the line, passing the lines on when enough wait; false when the file refuses them.
    bool endLine(CStdioFile* output);
    // Passes every waiting line on to the file; false when it refuses them.
    bool flush(CStdioFile* output);
    // Counted-value or raw-value line, with a suffix after a raw value.
    bool writeLine(CStdioFile* output, LPCSTR record, LPCSTR name, LPCSTR value, bool raw, LPCSTR suffix);
};
