// Serialisation through libxml2's node writer (see serializer.h).
#include "serializer.h"

#include "document_parser.h"
#include "dom_nodes.h"

#include <libxml/parserInternals.h>
#include <libxml/xmlsave.h>

namespace xmldom {

namespace {

// Where the encoding pseudo-attribute of a declaration stands: [begin, end) including
// the white space before it; npos when there is none.
std::pair<size_t, size_t> encodingSpan(const std::string& data, std::string* value)
{
    size_t at = 0;
    while ((at = data.find("encoding", at)) != std::string::npos) {
        if (at > 0 && !isXmlSpace(data[at - 1])) {
            at += 8;
            continue;
        }
        size_t p = at + 8;
        while (p < data.size() && isXmlSpace(data[p])) ++p;
        if (p >= data.size() || data[p] != '=') return {std::string::npos, 0};
        ++p;
        while (p < data.size() && isXmlSpace(data[p])) ++p;
        if (p >= data.size() || (data[p] != '"' && data[p] != '\'')) return {std::string::npos, 0};
        const size_t close = data.find(data[p], p + 1);
        if (close == std::string::npos) return {std::string::npos, 0};
        if (value != nullptr) *value = data.substr(p + 1, close - p - 1);
        size_t begin = at;
        while (begin > 0 && isXmlSpace(data[begin - 1])) --begin;
        return {begin, close + 1};
    }
    return {std::string::npos, 0};
}

bool isDeclaration(xmlNodePtr node)
{
    return node->type == XML_PI_NODE && xmlStrEqual(node->name, BAD_CAST "xml");
}

void writeDeclaration(xmlOutputBufferPtr out, xmlNodePtr node, bool dropEncoding)
{
    std::string data = contentOf(node);
    if (dropEncoding) {
        const auto span = encodingSpan(data, nullptr);
        if (span.first != std::string::npos) data.erase(span.first, span.second - span.first);
    }
    xmlOutputBufferWriteString(out, "<?xml");
    if (!data.empty()) {
        xmlOutputBufferWriteString(out, " ");
        xmlOutputBufferWriteString(out, data.c_str());
    }
    xmlOutputBufferWriteString(out, "?>");
}

// Appends text with the escapes libxml2 writes: `attribute` for an attribute's value
// (quotes and white space other than the blank as references too), else for content.
// Bytes beyond ASCII stay as they are: the documents' text is UTF-8 and so is the output
// before any conversion.
void appendEscaped(std::string& out, const char* text, bool attribute)
{
    const char* run = text;
    for (const char* p = text;; ++p) {
        const char* escape = nullptr;
        switch (*p) {
        case '\0': out.append(run, size_t(p - run)); return;
        case '&': escape = "&amp;"; break;
        case '<': escape = "&lt;"; break;
        case '>': escape = "&gt;"; break;
        case '\r': escape = "&#13;"; break;
        case '"': escape = attribute ? "&quot;" : nullptr; break;
        case '\n': escape = attribute ? "&#10;" : nullptr; break;
        case '\t': escape = attribute ? "&#9;" : nullptr; break;
        default: break;
        }
        if (escape == nullptr) continue;
        out.append(run, size_t(p - run));
        out += escape;
        run = p + 1;
    }
}

void appendName(std::string& out, xmlNodePtr node)
{
    if (node->ns != nullptr && node->ns->prefix != nullptr) {
        out += reinterpret_cast<const char*>(node->ns->prefix);
        out += ':';
    }
    out += reinterpret_cast<const char*>(node->name);
}

void writeAttribute(xmlOutputBufferPtr out, xmlNodePtr attribute)
{
    std::string text = qualifiedName(attribute) + "=\"";
    appendEscaped(text, contentOf(attribute).c_str(), true);
    text += '"';
    xmlOutputBufferWrite(out, int(text.size()), text.data());
}

// Whether the writer below writes the node itself as libxml2 would (an element without
// namespace declarations whose attributes hold plain text, a text, a CDATA section, a
// comment); anything else, and whatever lies below it, is left to libxml2.
bool writtenDirectly(xmlNodePtr node)
{
    switch (node->type) {
    case XML_TEXT_NODE: return node->name == xmlStringText;
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE: return true;
    case XML_ELEMENT_NODE:
        if (node->nsDef != nullptr) return false;
        for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next)
            for (xmlNodePtr c = a->children; c != nullptr; c = c->next)
                if (c->type != XML_TEXT_NODE) return false;
        return true;
    default: return false;
    }
}

// Writes a node and its descendants into one buffer, handed to the output in large pieces
// (where libxml2's own writer hands over every name, quote and escaped run on its own):
// the same bytes as xmlNodeDumpOutput without formatting, which writes what this writer
// does not know. Walks the tree without recursion.
class DirectWriter {
public:
    explicit DirectWriter(xmlOutputBufferPtr out) : out_(out) {}
    ~DirectWriter() { flush(); }
    DirectWriter(const DirectWriter&) = delete;
    DirectWriter& operator=(const DirectWriter&) = delete;

    void write(xmlNodePtr top)
    {
        for (xmlNodePtr n = top;;) {
            const bool descend = open(n);
            if (descend) {
                n = n->children;
                continue;
            }
            // Up through the parents whose last child this was, closing them.
            while (n != top && n->next == nullptr) {
                n = n->parent;
                close(n);
            }
            if (n == top) break;
            n = n->next;
        }
        if (text_.size() >= kFlushAt) flush();
    }

private:
    static constexpr size_t kFlushAt = 64 * 1024;

    // Writes the node's start, or the whole node when it has nothing below it to walk;
    // true when its children come next.
    bool open(xmlNodePtr n)
    {
        if (text_.size() >= kFlushAt) flush();
        if (!writtenDirectly(n)) {
            flush();
            xmlNodeDumpOutput(out_, n->doc, n, 0, 0, "UTF-8");
            return false;
        }
        switch (n->type) {
        case XML_TEXT_NODE:
            if (n->content != nullptr) appendEscaped(text_, reinterpret_cast<const char*>(n->content), false);
            return false;
        case XML_COMMENT_NODE:
            if (n->content != nullptr) {
                text_ += "<!--";
                text_ += reinterpret_cast<const char*>(n->content);
                text_ += "-->";
            }
            return false;
        case XML_CDATA_SECTION_NODE: cdata(reinterpret_cast<const char*>(n->content)); return false;
        default: break;
        }
        text_ += '<';
        appendName(text_, n);
        for (xmlAttrPtr a = n->properties; a != nullptr; a = a->next) {
            text_ += ' ';
            appendName(text_, reinterpret_cast<xmlNodePtr>(a));
            text_ += "=\"";
            for (xmlNodePtr c = a->children; c != nullptr; c = c->next)
                if (c->content != nullptr) appendEscaped(text_, reinterpret_cast<const char*>(c->content), true);
            text_ += '"';
        }
        if (n->children == nullptr) {
            text_ += "/>";
            return false;
        }
        text_ += '>';
        return true;
    }

    void close(xmlNodePtr element)
    {
        text_ += "</";
        appendName(text_, element);
        text_ += '>';
    }

    // A section is cut after each "]]" followed by ">", as libxml2 cuts it.
    void cdata(const char* content)
    {
        if (content == nullptr || *content == '\0') {
            text_ += "<![CDATA[]]>";
            return;
        }
        const char* start = content;
        const char* end = content;
        for (; *end != '\0'; ++end)
            if (end[0] == ']' && end[1] == ']' && end[2] == '>') {
                end += 2;
                text_ += "<![CDATA[";
                text_.append(start, size_t(end - start));
                text_ += "]]>";
                start = end;
            }
        if (start != end) {
            text_ += "<![CDATA[";
            text_.append(start, size_t(end - start));
            text_ += "]]>";
        }
    }

    void flush()
    {
        if (text_.empty()) return;
        xmlOutputBufferWrite(out_, int(text_.size()), text_.data());
        text_.clear();
    }

    xmlOutputBufferPtr out_;
    std::string text_;
};

void writeNode(xmlOutputBufferPtr out, xmlNodePtr node, bool forProperty)
{
    if (isDeclaration(node)) writeDeclaration(out, node, forProperty);
    else if (node->type == XML_ATTRIBUTE_NODE) writeAttribute(out, node);
    else DirectWriter(out).write(node);
}

void writeDocument(xmlOutputBufferPtr out, xmlDocPtr doc, bool forProperty)
{
    for (xmlNodePtr child = doc->children; child != nullptr; child = child->next) {
        if (!isShown(child)) continue;
        writeNode(out, child, forProperty);
        xmlOutputBufferWriteString(out, "\r\n");
    }
}

std::string declaredEncodingOf(xmlDocPtr doc)
{
    for (xmlNodePtr child = doc->children; child != nullptr; child = child->next)
        if (isDeclaration(child)) return declaredEncodingIn(contentOf(child));
    return std::string();
}

} // namespace

std::string declaredEncodingIn(const std::string& declaration)
{
    std::string value;
    return encodingSpan(declaration, &value).first == std::string::npos ? std::string() : value;
}

xmlOutputBufferPtr outputToString(std::string& text, xmlCharEncodingHandlerPtr encoder)
{
    auto append = [](void* context, const char* data, int length) {
        static_cast<std::string*>(context)->append(data, size_t(length));
        return length;
    };
    return xmlOutputBufferCreateIO(append, nullptr, &text, encoder);
}

std::string withDeclaredEncoding(const std::string& declaration, const std::string& encoding)
{
    std::string old;
    const auto span = encodingSpan(declaration, &old);
    if (span.first == std::string::npos) return declaration;
    std::string replaced = declaration;
    const size_t valueEnd = span.second - 1;  // the closing quote
    replaced.replace(valueEnd - old.size(), old.size(), encoding);
    return replaced;
}

std::string xmlPropertyOf(xmlNodePtr node)
{
    std::string text;
    xmlOutputBufferPtr out = outputToString(text);
    if (out == nullptr) return text;
    if (node->type == XML_DOCUMENT_NODE) writeDocument(out, reinterpret_cast<xmlDocPtr>(node), true);
    else writeNode(out, node, true);
    xmlOutputBufferClose(out);
    return text;
}

namespace {

// The converter for a saved file: null for UTF-8; false when the encoding is unknown.
bool saveEncoder(xmlDocPtr doc, xmlCharEncodingHandlerPtr& encoder)
{
    prepareLibxml();
    encoder = nullptr;
    const std::string encoding = declaredEncodingOf(doc);
    if (encoding.empty() || xmlStrcasecmp(BAD_CAST encoding.c_str(), BAD_CAST "UTF-8") == 0) return true;
    encoder = xmlFindCharEncodingHandler(encoding.c_str());
    return encoder != nullptr;
}

} // namespace

bool canSaveEncoding(xmlDocPtr doc)
{
    xmlCharEncodingHandlerPtr encoder;
    if (!saveEncoder(doc, encoder)) return false;
    if (encoder != nullptr) xmlCharEncCloseFunc(encoder);
    return true;
}

bool writeSavedDocument(xmlDocPtr doc, int descriptor)
{
    xmlCharEncodingHandlerPtr encoder;
    if (!saveEncoder(doc, encoder)) return false;
    xmlOutputBufferPtr out = xmlOutputBufferCreateFd(descriptor, encoder);  // takes the encoder
    if (out == nullptr) {
        if (encoder != nullptr) xmlCharEncCloseFunc(encoder);
        return false;
    }
    writeDocument(out, doc, false);
    return xmlOutputBufferClose(out) >= 0;
}

} // namespace xmldom
