// The editor's content as text: RTF written by the editor and read from word processors,
// and plain text. The RTF subset is stated in the library's README.
#pragma once

#include <cstddef>
#include <string>

#include "document.h"

namespace noteedit {

// The document as RTF in Windows-1252; empty for a document without paragraphs, so an
// empty editor gives an empty content block.
std::string writeRtf(const Document& document);
// The same into `out`, whose room is kept from one call to the next.
void writeRtf(const Document& document, std::string& out);

// Any bytes give a document: RTF when they start with "{\rtf", plain text otherwise.
// Nothing the reader does not know stops it; it never reads past `size`.
Document readContent(const char* data, size_t size);
Document readRtf(const char* data, size_t size);
Document readPlainText(const char* data, size_t size);

} // namespace noteedit
