// Writing nodes out as the DOM component writes them: no indentation added, each node
// of the document's top level followed by CR LF, the XML declaration (a processing
// instruction "xml") written as it stands. The xml property is Unicode text, so its
// declaration loses the encoding; a saved file is written in the encoding its
// declaration names (UTF-8 when there is none).
#pragma once

#include <libxml/tree.h>

#include <string>

namespace xmldom {

// An output buffer that appends what is written to `text` (converted by `encoder` when
// one is given); the caller closes it.
xmlOutputBufferPtr outputToString(std::string& text, xmlCharEncodingHandlerPtr encoder = nullptr);

// The xml property of a node, in UTF-8.
std::string xmlPropertyOf(xmlNodePtr node);

// Whether the encoding the document's declaration names can be written.
bool canSaveEncoding(xmlDocPtr doc);
// Writes the document as a saved file to a descriptor (left open); false when the
// encoding cannot be written or a write fails.
bool writeSavedDocument(xmlDocPtr doc, int descriptor);

// Declaration data with its encoding pseudo-attribute's value replaced (data without one
// comes back as it is).
std::string withDeclaredEncoding(const std::string& declaration, const std::string& encoding);
// The encoding named in an XML declaration's data, or empty.
std::string declaredEncodingIn(const std::string& declaration);

} // namespace xmldom
