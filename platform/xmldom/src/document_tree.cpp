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
    for (xmlNodePtr orphan : orphans_)
        xmlFreeNode(orphan);  // frees an attribute as an attribute
    xmlFreeDoc(doc_);
}

void DocumentTree::release()
{
    if (--refs_ == 0)
        delete this;
}

NodeCore* DocumentTree::objectOf(xmlNodePtr node) const
{
    auto found = objects_.find(node);
    return found == objects_.end() ? nullptr : found->second;
}

void DocumentTree::registerObject(xmlNodePtr node, NodeCore* object)
{
    objects_[node] = object;
}

void DocumentTree::unregisterObject(xmlNodePtr node)
{
    objects_.erase(node);
    if (orphans_.count(node))
        freeIfUnreferenced(node);
}

void DocumentTree::detached(xmlNodePtr node)
{
    orphans_.insert(node);
    freeIfUnreferenced(node);
}

// Whether an object stands for `root` or for a node below it (attributes included).
// Objects are few (a cursor holds one or two), so each is walked up to the top.
bool DocumentTree::referencedWithin(xmlNodePtr root) const
{
    for (const auto& entry : objects_)
        for (xmlNodePtr n = entry.first; n != nullptr; n = n->parent)
            if (n == root)
                return true;
    return false;
}

void DocumentTree::freeIfUnreferenced(xmlNodePtr node)
{
    if (openLists_ > 0 || referencedWithin(node))
        return;
    orphans_.erase(node);
    xmlFreeNode(node);
}

} // namespace xmldom
