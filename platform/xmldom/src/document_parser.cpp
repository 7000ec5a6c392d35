// Parsing with libxml2 for the DOM document (see document_parser.h).
#include "document_parser.h"

#include "dom_nodes.h"
#include "text_convert.h"
#include "xmldom/dom.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <mutex>
#include <optional>
#include <vector>

namespace xmldom {

namespace {

thread_local int refusalDepth = 0;
xmlExternalEntityLoader otherLoader = nullptr;

// libxml2's loader is one for the process: other users of libxml2 keep theirs.
xmlParserInputPtr refuseEntity(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    if (refusalDepth > 0 || otherLoader == nullptr) return nullptr;
    return otherLoader(url, id, ctxt);
}

void ignoreMessage(void*, const char*, ...) {}

// What one parse gathers through libxml2's callbacks; reached from the context.
struct ParseRun {
    ParseFailure failure;
    bool failed = false;
};

ParseRun* runOf(void* context)
{
    return static_cast<ParseRun*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void fail(ParseRun* run, xmlParserCtxtPtr ctxt, std::string reason, long line, long column)
{
    if (run->failed) return;  // the first error is the one reported
    run->failed = true;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    run->failure.code = E_FAIL;
    run->failure.reason = std::move(reason);
    run->failure.line = line;
    run->failure.linePosition = column;
    run->failure.filePosition = ctxt != nullptr ? long(xmlByteConsumed(ctxt)) : 0;
}

void recordError(void* context, xmlErrorPtr error)
{
    if (error == nullptr || error->level < XML_ERR_ERROR) return;
    auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
    fail(runOf(context), ctxt, error->message ? error->message : "The document is not well formed.",
         error->line, error->int2);
}

// Element starts pass through here so that the depth limit is ours and clearly reported.
void startElementWithinDepth(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                             int namespaceCount, const xmlChar** namespaces, int attributeCount,
                             int defaultedCount, const xmlChar** attributes)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
    if (ctxt->nameNr >= maxDocumentDepth) {
        char reason[96];
        std::snprintf(reason, sizeof reason, "The document nests elements deeper than %d levels.", maxDocumentDepth);
        fail(runOf(context), ctxt, reason, xmlSAX2GetLineNumber(ctxt), xmlSAX2GetColumnNumber(ctxt));
        xmlStopParser(ctxt);
        return;
    }
    xmlSAX2StartElementNs(context, localName, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
}

bool onlySpace(const xmlChar* text)
{
    for (; text != nullptr && *text != 0; ++text)
        if (!isXmlSpace(char(*text))) return false;
    return true;
}

// Without preserveWhiteSpace the DOM keeps no text node made only of white space, except
// under xml:space="preserve".
void dropIgnorableSpace(xmlDocPtr doc)
{
    std::vector<bool> outerStates;
    bool preserve = false;
    xmlNodePtr parent = reinterpret_cast<xmlNodePtr>(doc);
    xmlNodePtr n = doc->children;
    while (n != nullptr) {
        if (n->type == XML_ELEMENT_NODE && n->children != nullptr) {
            outerStates.push_back(preserve);
            preserve = preservesSpace(n, preserve);
            parent = n;
            n = n->children;
            continue;
        }
        xmlNodePtr following = n->next;
        if (n->type == XML_TEXT_NODE && !preserve && onlySpace(n->content)) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        }
        n = following;
        while (n == nullptr && !outerStates.empty()) {
            n = parent->next;
            parent = parent->parent;
            preserve = outerStates.back();
            outerStates.pop_back();
        }
    }
}

// Hands libxml2 the input a piece at a time.
struct MemoryReader {
    std::string_view left;

    static int read(void* context, char* buffer, int length)
    {
        auto* reader = static_cast<MemoryReader*>(context);
        const size_t n = std::min(reader->left.size(), size_t(length > 0 ? length : 0));
        std::memcpy(buffer, reader->left.data(), n);
        reader->left.remove_prefix(n);
        return int(n);
    }
};

// The first characters of the input as UTF-8, enough to read an XML declaration.
std::string headAsUtf8(std::string_view bytes)
{
    const size_t limit = 512;
    auto utf16 = [&](size_t start, bool bigEndian) {
        std::u16string wide;
        for (size_t i = start; i + 1 < bytes.size() && wide.size() < limit; i += 2) {
            const unsigned char a = bytes[i], b = bytes[i + 1];
            wide += char16_t(bigEndian ? (a << 8 | b) : (b << 8 | a));
        }
        return utf8FromUtf16(wide.data(), wide.size());
    };
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE) return utf16(2, false);
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFE && (unsigned char)bytes[1] == 0xFF) return utf16(2, true);
    if (bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == 0) return utf16(0, false);
    if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] == '<') return utf16(0, true);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes.substr(0, limit));
}

// The text between "<?xml" and "?>" when the input opens with an XML declaration.
std::optional<std::string> declarationOf(std::string_view bytes)
{
    const std::string head = headAsUtf8(bytes);
    if (head.size() < 6 || head.compare(0, 5, "<?xml") != 0 || !isXmlSpace(head[5])) return std::nullopt;
    const size_t end = head.find("?>");
    if (end == std::string::npos) return std::nullopt;
    size_t first = 5, last = end;
    while (first < last && isXmlSpace(head[first])) ++first;
    while (last > first && isXmlSpace(head[last - 1])) --last;
    return head.substr(first, last - first);
}

// The DOM shows the XML declaration as a processing instruction "xml" before everything.
void keepDeclaration(xmlDocPtr doc, const std::string& data)
{
    xmlNodePtr declaration = xmlNewDocPI(doc, BAD_CAST "xml", BAD_CAST data.c_str());
    if (declaration == nullptr) return;
    if (doc->children == nullptr) xmlAddChild(reinterpret_cast<xmlNodePtr>(doc), declaration);
    else xmlAddPrevSibling(doc->children, declaration);
}

std::string tooLargeReason()
{
    return "The document is larger than the " + std::to_string(maxDocumentBytes >> 20) + " MB that can be loaded.";
}

ParseOutcome failedWith(HRESULT code, std::string reason, const std::string& url)
{
    ParseOutcome outcome;
    outcome.failure.code = code;
    outcome.failure.reason = std::move(reason);
    outcome.failure.url = url;
    return outcome;
}

ParseOutcome parse(std::string_view bytes, const std::string& url, ParseSettings settings, const char* encoding)
{
    prepareLibxml();
    ExternalEntitiesRefused refused;
    if (bytes.size() > maxDocumentBytes)
        return failedWith(E_FAIL, tooLargeReason(), url);
    if (bytes.empty()) return failedWith(E_FAIL, "The document is empty.", url);

    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (ctxt == nullptr) return failedWith(E_OUTOFMEMORY, "Out of memory.", url);
    if (settings.names != nullptr) {
        xmlDictFree(ctxt->dict);
        ctxt->dict = settings.names;
        xmlDictReference(ctxt->dict);
    }
    ParseRun run;
    ctxt->_private = &run;
    ctxt->sax->serror = recordError;
    ctxt->sax->startElementNs = startElementWithinDepth;
    // Internal entities are expanded under libxml2's amplification checks; external
    // ones go to the refusing loader; document types are never fetched.
    int options = XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    if (encoding != nullptr) options |= XML_PARSE_IGNORE_ENC;
    // libxml2 drops most white-space-only text itself, never under xml:space="preserve",
    // which spares making those nodes; dropIgnorableSpace takes the rest.
    if (!settings.preserveWhiteSpace) options |= XML_PARSE_NOBLANKS;
    // Read in pieces as from a file: handed the whole text at once, libxml2 copies it into
    // one buffer as large as the document and keeps it to the end of the parse.
    MemoryReader reader{bytes};
    xmlDocPtr doc = xmlCtxtReadIO(ctxt, MemoryReader::read, nullptr, &reader, url.empty() ? nullptr : url.c_str(),
                                  encoding, options);
    const bool wellFormed = ctxt->wellFormed != 0;
    xmlFreeParserCtxt(ctxt);

    ParseOutcome outcome;
    if (doc == nullptr || run.failed || !wellFormed) {
        if (doc != nullptr) xmlFreeDoc(doc);
        if (!run.failed) fail(&run, nullptr, "The document is not well formed.", 0, 0);
        outcome.failure = run.failure;
        outcome.failure.url = url;
        return outcome;
    }
    if (xmlDocGetRootElement(doc) == nullptr) {
        xmlFreeDoc(doc);
        return failedWith(E_FAIL, "The document has no root element.", url);
    }
    if (!settings.preserveWhiteSpace) dropIgnorableSpace(doc);
    if (settings.keepDeclaration)
        if (std::optional<std::string> declaration = declarationOf(bytes)) keepDeclaration(doc, *declaration);
    outcome.doc = doc;
    return outcome;
}

} // namespace

ExternalEntitiesRefused::ExternalEntitiesRefused()
{
    ++refusalDepth;
}

ExternalEntitiesRefused::~ExternalEntitiesRefused()
{
    --refusalDepth;
}

void prepareLibxml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        otherLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(refuseEntity);
    });
    // Errors reach the caller through parseError and statuses; libxml2's messages without
    // a parser (encoding and output errors) would otherwise go to the terminal. This
    // setting is per thread in libxml2.
    thread_local const bool quiet = (xmlSetGenericErrorFunc(nullptr, ignoreMessage), true);
    (void)quiet;
}

ParseOutcome parseXmlBytes(std::string_view bytes, const std::string& url, ParseSettings settings)
{
    return parse(bytes, url, settings, nullptr);
}

ParseOutcome parseXmlText(std::string_view utf8, ParseSettings settings)
{
    return parse(utf8, std::string(), settings, "UTF-8");
}

std::string hostPathOf(const std::string& location)
{
    std::string path = location;
    const size_t scheme = path.find("://");
    if (scheme != std::string::npos && scheme > 1) {  // "C://" is a drive, not a scheme
        if (path.compare(0, 7, "file://") != 0) return std::string();
        path.erase(0, 7);
        if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.erase(0, 1);  // file:///C:/...
    }
    // The system's paths are Windows-1252 text; the kernel maps them to the host's.
    return win32HostPath(win32Utf8ToAnsi(path).c_str());
}

ParseOutcome parseXmlFile(const std::string& location, ParseSettings settings)
{
    const std::string path = hostPathOf(location);
    if (path.empty()) return failedWith(E_ACCESSDENIED, "Documents are loaded from files only.", location);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failedWith(objectNotFound, "The system cannot locate the object specified.", location);
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return failedWith(objectNotFound, "The file cannot be read.", location);
    }
    if (size_t(status.st_size) > maxDocumentBytes) {
        close(fd);
        return failedWith(E_FAIL, tooLargeReason(), location);
    }
    // Mapped, not copied: a large read buffer would cost more than the parse around it.
    const size_t size = size_t(status.st_size);
    void* mapped = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
    close(fd);
    if (mapped == MAP_FAILED) return failedWith(objectNotFound, "The file cannot be read.", location);
    ParseOutcome outcome = parse(std::string_view(static_cast<const char*>(mapped), size), location, settings, nullptr);
    if (mapped != nullptr) munmap(mapped, size);
    return outcome;
}

} // namespace xmldom
