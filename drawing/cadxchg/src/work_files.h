// The work files of an export: the DXF file, a symbol's block graphics, the entities file
// and the two templates, as five slots of the export context.
#pragma once

#include "cadxchg_internal.h"

namespace cadxchg {

enum FileOperation { kCreate = 1, kRead = 2, kAppend = 3, kDelete = 4, kReadAppend = 5, kExists = 6, kClose = 7 };

// Fills the five paths: the DXF file, the symbol and entities files in a private folder
// made for this export, the templates beside this library. 0, or the error to report.
int prepareWorkFiles(ExportContext& c, const std::string& dxfPath);
void closeWorkFile(ExportContext& c, int slot);
// Puts the complete DXF file in place of its destination; 0 or 1.
int putInPlace(ExportContext& c);
// Removes the private folder and what is left in it.
void removeWorkFolder(ExportContext& c);

// The file operations of a slot; 0 on success (operation 6: 0 exists, -1 absent), 1 on failure.
int DXFFILE_OpOne(ExportContext& c, int slot, int operation);
// Reads one line of at most 255 characters, its line feed included; 1 at the end or on error.
int DXFFILE_ReadLine(ExportContext& c, int slot, char line[256]);
int DXFFILE_WriteLine(ExportContext& c, int slot, const char* text);
int DXFFILE_WriteText(ExportContext& c, int slot, const char* text, size_t length);
int DXFFILE_Append(ExportContext& c, int source, int target);

// Free bytes of the file system that holds `folder` (empty: the current folder); false
// when they cannot be read.
bool freeBytes(const std::string& folder, uint64_t& bytes);

} // namespace cadxchg
