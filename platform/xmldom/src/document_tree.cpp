// Lifetime of libxml2 nodes under COM reference counting (see document_tree.h).
#include "document_tree.h"

namespace xmldom {

DocumentTree::DocumentTree(xmlDocPtr doc) : doc_(doc)
{
    // libxml2 writes attribute values of a document without an encoding as character
    // references; the text it holds is UTF-8, and the writers convert from that.
    if (doc_->encoding == nullptr) doc_->encoding = xmlStrdup(BAD_CAST "UTF-8");
}

DocumentTree::~DocumentTree()
{
    arena_.closing();
    orphans_.any([](const xmlNode* orphan, bool) {
        xmlFreeNode(const_cast<xmlNodePtr>(orphan));  // frees an attribute as an attribute
        return false;
    });
    xmlFreeDoc(doc_);
}

void DocumentTree::release()
{
    if (--refs_ == 0)
        delete this;
}

NodeCore* DocumentTree::objectOf(xmlNodePtr node) const
{
    NodeCore* const* found = objects_.find(node);
    return found == nullptr ? nullptr : *found;
}

void DocumentTree::registerObject(xmlNodePtr node, NodeCore* object)
{
    objects_.put(node, object);
}

void DocumentTree::unregisterObject(xmlNodePtr node)
{
    objects_.remove(node);
    if (orphans_.contains(node))
        freeIfUnreferenced(node);
}

void DocumentTree::detached(xmlNodePtr node)
{
    orphans_.put(node, true);
    freeIfUnreferenced(node);
}

// Whether an object stands for `root` or for a node below it (attributes included).
// Objects are few (a cursor holds one or two), so each is walked up to the top.
bool DocumentTree::referencedWithin(xmlNodePtr root) const
{
    return objects_.any([root](const xmlNode* object, NodeCore*) {
        for (const xmlNode* n = object; n != nullptr; n = n->parent)
            if (n == root)
                return true;
        return false;
    });
}

void DocumentTree::freeIfUnreferenced(xmlNodePtr node)
{
    // A node just made is held by its own object: found without a walk.
    if (openLists_ > 0 || objects_.contains(node) || referencedWithin(node))
        return;
    orphans_.remove(node);
    xmlFreeNode(node);
}

} // namespace xmldom
