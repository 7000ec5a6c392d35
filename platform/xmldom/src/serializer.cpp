// Serialisation through libxml2's node writer (see serializer.h).
#include "serializer.h"

#include "document_parser.h"
#include "dom_nodes.h"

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

void writeAttribute(xmlOutputBufferPtr out, xmlNodePtr attribute)
{
    xmlOutputBufferWriteString(out, qualifiedName(attribute).c_str());
    std::string escaped = "=\"";
    for (char c : contentOf(attribute)) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\n': escaped += "&#10;"; break;
        case '\r': escaped += "&#13;"; break;
        case '\t': escaped += "&#9;"; break;
        default: escaped += c;
        }
    }
    escaped += '"';
    xmlOutputBufferWriteString(out, escaped.c_str());
}

void writeNode(xmlOutputBufferPtr out, xmlNodePtr node, bool forProperty)
{
    if (isDeclaration(node)) writeDeclaration(out, node, forProperty);
    else if (node->type == XML_ATTRIBUTE_NODE) writeAttribute(out, node);
    else xmlNodeDumpOutput(out, node->doc, node, 0, 0, "UTF-8");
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
