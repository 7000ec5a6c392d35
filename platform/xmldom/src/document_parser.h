// Reading XML into a libxml2 tree the way the DOM document loads it, within the limits
// that keep outside input harmless: nothing is fetched from the network, no external
// entity or document type is loaded, entity expansion is bounded by libxml2's checks,
// documents over maxDocumentBytes or nested deeper than maxDocumentDepth are refused.
#pragma once

#include "parse_failure.h"

#include <libxml/dict.h>

#include <string>
#include <string_view>

namespace xmldom {

constexpr size_t maxDocumentBytes = 64u << 20;
constexpr int maxDocumentDepth = 200;

struct ParseSettings {
    bool preserveWhiteSpace = false;
    bool keepDeclaration = true;      // show the XML declaration as an "xml" instruction
    xmlDictPtr names = nullptr;       // a name dictionary to share (the style sheet's)
};

// Bytes of a file or a stream: the encoding comes from a byte-order mark or the XML
// declaration (UTF-8 without either). `url` is reported with errors.
ParseOutcome parseXmlBytes(std::string_view bytes, const std::string& url, ParseSettings settings);
// Text that is already Unicode (loadXML's string, as UTF-8): an encoding named in its
// declaration is ignored.
ParseOutcome parseXmlText(std::string_view utf8, ParseSettings settings);
// A file named by a path or a file: URL; other URLs are refused.
ParseOutcome parseXmlFile(const std::string& location, ParseSettings settings);

// The host path a path or file: URL names (Windows-style paths are accepted); empty
// when the location is a URL of another kind.
std::string hostPathOf(const std::string& location);

// Installs the entity loader that refuses while an ExternalEntitiesRefused lives on the
// thread, and keeps libxml2's messages off the terminal; called before any parse or write.
void prepareLibxml();

// While one lives, libxml2 loads no external entity or document type on this thread,
// whatever asks it to (our parses and transformations hold one).
class ExternalEntitiesRefused {
public:
    ExternalEntitiesRefused();
    ~ExternalEntitiesRefused();
    ExternalEntitiesRefused(const ExternalEntitiesRefused&) = delete;
    ExternalEntitiesRefused& operator=(const ExternalEntitiesRefused&) = delete;
};

} // namespace xmldom
