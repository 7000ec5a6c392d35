// The DOM's view of libxml2 nodes (see dom_nodes.h).
#include "dom_nodes.h"

#include <cstring>

namespace xmldom {

bool isShown(xmlNodePtr node)
{
    if (node == nullptr) return false;
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
    case XML_DOCUMENT_NODE:
        return true;
    case XML_DTD_NODE:
        return node->parent != nullptr && node->parent->type == XML_DOCUMENT_NODE;
    default:
        return false;
    }
}

DOMNodeType domTypeOf(xmlNodePtr node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE: return NODE_ELEMENT;
    case XML_ATTRIBUTE_NODE: return NODE_ATTRIBUTE;
    case XML_TEXT_NODE: return NODE_TEXT;
    case XML_CDATA_SECTION_NODE: return NODE_CDATA_SECTION;
    case XML_COMMENT_NODE: return NODE_COMMENT;
    case XML_PI_NODE: return NODE_PROCESSING_INSTRUCTION;
    case XML_DOCUMENT_NODE: return NODE_DOCUMENT;
    case XML_DTD_NODE: return NODE_DOCUMENT_TYPE;
    default: return NODE_INVALID;
    }
}

bool canHoldChildren(xmlNodePtr node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE;
}

namespace {

xmlNodePtr forwardShown(xmlNodePtr n)
{
    while (n != nullptr && !isShown(n)) n = n->next;
    return n;
}

xmlNodePtr backwardShown(xmlNodePtr n)
{
    while (n != nullptr && !isShown(n)) n = n->prev;
    return n;
}

} // namespace

xmlNodePtr shownFirstChild(xmlNodePtr node)
{
    return canHoldChildren(node) ? forwardShown(node->children) : nullptr;
}

xmlNodePtr shownLastChild(xmlNodePtr node)
{
    return canHoldChildren(node) ? backwardShown(node->last) : nullptr;
}

xmlNodePtr shownNext(xmlNodePtr node)
{
    if (node->type == XML_ATTRIBUTE_NODE || node->type == XML_DOCUMENT_NODE) return nullptr;
    return forwardShown(node->next);
}

xmlNodePtr shownPrevious(xmlNodePtr node)
{
    if (node->type == XML_ATTRIBUTE_NODE || node->type == XML_DOCUMENT_NODE) return nullptr;
    return backwardShown(node->prev);
}

xmlNodePtr shownParent(xmlNodePtr node)
{
    if (node->type == XML_ATTRIBUTE_NODE || node->type == XML_DOCUMENT_NODE) return nullptr;
    return node->parent;
}

std::string qualifiedName(xmlNodePtr node)
{
    std::string name;
    if (node->ns != nullptr && node->ns->prefix != nullptr) {
        name = reinterpret_cast<const char*>(node->ns->prefix);
        name += ':';
    }
    if (node->name != nullptr) name += reinterpret_cast<const char*>(node->name);
    return name;
}

bool hasQualifiedName(xmlNodePtr node, std::string_view name)
{
    if (node->ns != nullptr && node->ns->prefix != nullptr) {
        const std::string_view prefix = reinterpret_cast<const char*>(node->ns->prefix);
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 || name[prefix.size()] != ':')
            return false;
        name.remove_prefix(prefix.size() + 1);
    }
    // Compared as the name's bytes are read, without measuring it first.
    const char* own = node->name != nullptr ? reinterpret_cast<const char*>(node->name) : "";
    size_t i = 0;
    for (; i < name.size(); ++i)
        if (own[i] != name[i]) return false;  // also where the node's name ends first
    return own[i] == '\0';
}

std::string domNameOf(xmlNodePtr node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: return qualifiedName(node);
    case XML_PI_NODE:
    case XML_DTD_NODE: return node->name ? reinterpret_cast<const char*>(node->name) : "";
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    default: return "";
    }
}

std::string contentOf(xmlNodePtr node)
{
    if (node->type == XML_ATTRIBUTE_NODE) {
        std::string value;
        for (xmlNodePtr c = node->children; c != nullptr; c = c->next)
            if (c->content != nullptr) value += reinterpret_cast<const char*>(c->content);
        return value;
    }
    return node->content ? reinterpret_cast<const char*>(node->content) : "";
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool setAttributeValue(xmlNodePtr attribute, const std::string& value)
{
    xmlNodePtr text = xmlNewDocTextLen(attribute->doc, BAD_CAST value.data(), int(value.size()));
    if (text == nullptr) return false;
    xmlFreeNodeList(attribute->children);
    text->parent = attribute;
    attribute->children = attribute->last = text;
    return true;
}

void linkBefore(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr ref)
{
    node->parent = parent;
    if (ref == nullptr) {
        node->next = nullptr;
        node->prev = parent->last;
        if (parent->last != nullptr) parent->last->next = node;
        else parent->children = node;
        parent->last = node;
        return;
    }
    node->next = ref;
    node->prev = ref->prev;
    if (ref->prev != nullptr) ref->prev->next = node;
    else parent->children = node;
    ref->prev = node;
}

void unlinkKeepingNamespaces(xmlNodePtr node)
{
    xmlUnlinkNode(node);
    if (node->type == XML_ELEMENT_NODE) xmlDOMWrapReconcileNamespaces(nullptr, node, 0);
}

const char* xmlSpaceOf(xmlNodePtr element)
{
    for (xmlAttrPtr a = element->properties; a != nullptr; a = a->next)
        if (a->ns != nullptr && xmlStrEqual(a->ns->href, XML_XML_NAMESPACE) && xmlStrEqual(a->name, BAD_CAST "space")
            && a->children != nullptr && a->children->content != nullptr)
            return reinterpret_cast<const char*>(a->children->content);
    return nullptr;
}

bool preservesSpace(xmlNodePtr element, bool inherited)
{
    const char* space = xmlSpaceOf(element);
    if (space == nullptr) return inherited;
    return std::strcmp(space, "preserve") == 0;
}

bool inPreservedSpace(xmlNodePtr node)
{
    for (xmlNodePtr n = node; n != nullptr; n = n->parent)
        if (n->type == XML_ELEMENT_NODE && xmlSpaceOf(n) != nullptr)
            return preservesSpace(n, false);
    return false;
}

namespace {

// Collects text with white space normalised where the DOM's rule asks for it: runs
// become one space, and the ends of the whole result lose theirs.
class TextGatherer {
public:
    void add(const char* text, bool normalise)
    {
        if (text == nullptr) return;
        if (!normalise) {
            out_ += text;
            pendingSpace_ = false;
            return;
        }
        // Words are appended whole; the white space between them becomes one space.
        for (const char* p = text; *p != 0;) {
            if (isXmlSpace(*p)) {
                pendingSpace_ = !out_.empty();
                ++p;
                continue;
            }
            const char* word = p;
            while (*p != 0 && !isXmlSpace(*p)) ++p;
            if (pendingSpace_) out_ += ' ';
            pendingSpace_ = false;
            out_.append(word, size_t(p - word));
        }
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
    bool pendingSpace_ = false;
};

} // namespace

std::string domTextOf(xmlNodePtr node, bool preserveWhiteSpace)
{
    switch (node->type) {
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
    case XML_ATTRIBUTE_NODE:
        return contentOf(node);
    case XML_TEXT_NODE: {
        TextGatherer text;
        text.add(reinterpret_cast<const char*>(node->content),
                 !preserveWhiteSpace && !inPreservedSpace(node->parent));
        return text.take();
    }
    case XML_ELEMENT_NODE:
    case XML_DOCUMENT_NODE:
        break;
    default:
        return "";
    }
    TextGatherer text;
    // Walks the subtree in document order without recursion.
    for (xmlNodePtr n = node->children; n != nullptr && n != node;) {
        if (n->type == XML_TEXT_NODE)
            text.add(reinterpret_cast<const char*>(n->content), !preserveWhiteSpace && !inPreservedSpace(n->parent));
        else if (n->type == XML_CDATA_SECTION_NODE)
            text.add(reinterpret_cast<const char*>(n->content), false);
        if (n->type == XML_ELEMENT_NODE && n->children != nullptr) {
            n = n->children;
            continue;
        }
        while (n != node && n->next == nullptr) n = n->parent;
        if (n != node) n = n->next;
    }
    return text.take();
}

} // namespace xmldom
