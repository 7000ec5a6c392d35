// IXMLDOMNodeList over a list of nodes taken when the list was made (children, elements
// by tag name, XPath selections). Node objects are made when an item is asked for.
#pragma once

#include "node_core.h"

#include <vector>

namespace xmldom {

IXMLDOMNodeList* nodeListObject(DocumentObject* owner, DocumentTree* tree, std::vector<xmlNodePtr> nodes);

// Elements below `root` (not `root` itself) in document order whose qualified name is
// `name`, or every element for "*".
std::vector<xmlNodePtr> elementsByTagName(xmlNodePtr root, const std::string& name);

} // namespace xmldom
