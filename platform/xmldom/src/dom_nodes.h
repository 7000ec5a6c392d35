// How libxml2's nodes look through the DOM: which of them the DOM shows, their node
// types and names, their neighbours, and their text.
#pragma once

#include "xmldom/dom.h"

#include <libxml/tree.h>

#include <string>
#include <string_view>

namespace xmldom {

// Nodes the DOM shows: elements, attributes, texts, CDATA sections, comments,
// processing instructions, documents and document types. Declarations inside a
// document type, and anything else libxml2 keeps, stay hidden.
bool isShown(xmlNodePtr node);
DOMNodeType domTypeOf(xmlNodePtr node);
// Whether the node may hold children in the DOM (a document or an element).
bool canHoldChildren(xmlNodePtr node);

xmlNodePtr shownFirstChild(xmlNodePtr node);
xmlNodePtr shownLastChild(xmlNodePtr node);
xmlNodePtr shownNext(xmlNodePtr node);
xmlNodePtr shownPrevious(xmlNodePtr node);
// The parent the DOM shows: none for a document or an attribute.
xmlNodePtr shownParent(xmlNodePtr node);

// nodeName: the qualified name of elements and attributes, the target of a processing
// instruction, the name of a document type, else "#text", "#comment" and so on.
std::string domNameOf(xmlNodePtr node);
std::string qualifiedName(xmlNodePtr node);

// The text property: an element's or document's text and CDATA descendants joined; a
// character node's or attribute's own value. Unless `preserveWhiteSpace`, text (not
// CDATA) outside xml:space="preserve" is trimmed at both ends of the result and its runs
// of white space are given as one space.
std::string domTextOf(xmlNodePtr node, bool preserveWhiteSpace);
// The raw content of a character node, processing instruction or attribute.
std::string contentOf(xmlNodePtr node);

bool isXmlSpace(char c);
// Whether the text is an XML name (a tag or attribute name).
bool isName(const std::string& name);
// Whether the node's qualified name (prefix, colon, local name) is `name`.
bool hasQualifiedName(xmlNodePtr node, std::string_view name);
// Sets an attribute's value as plain text (no entity references are read from it).
bool setAttributeValue(xmlNodePtr attribute, const std::string& value);
// Links `node` into `parent` before `ref` (null: at the end). Unlike libxml2's own
// linking it never merges adjacent texts, since a DOM caller may hold either of them.
void linkBefore(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr ref);
// Takes a node out of its parent; an element keeps the namespaces it uses.
void unlinkKeepingNamespaces(xmlNodePtr node);
// Whether the node stands inside xml:space="preserve" (the nearest xml:space decides).
bool inPreservedSpace(xmlNodePtr node);
// Whether an element keeps its white space, given what its parent does.
bool preservesSpace(xmlNodePtr element, bool inherited);

} // namespace xmldom
