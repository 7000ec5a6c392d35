// One libxml2 document and everything the DOM objects need to share about it: which
// nodes have a COM object, which nodes hang outside the tree, and when a node may go.
//
// libxml2 frees nodes eagerly; COM callers hold nodes as long as they like. The tree
// reconciles the two: a node leaves memory only when no object stands for it (or for
// anything below it) and it hangs in no tree; whatever is left over goes with the
// document. A reload gives the document object a new tree while objects of the old
// one keep theirs alive until they are released.
#pragma once

#include "node_arena.h"
#include "pointer_table.h"

#include <libxml/tree.h>

namespace xmldom {

class NodeCore;

class DocumentTree {
public:
    // Takes ownership of `doc`; the reference count starts at one.
    explicit DocumentTree(xmlDocPtr doc);
    DocumentTree(const DocumentTree&) = delete;
    DocumentTree& operator=(const DocumentTree&) = delete;

    void addRef() { ++refs_; }
    void release();

    xmlDocPtr doc() const { return doc_; }
    // Where the nodes made through the DOM's calls are allocated (see node_arena.h); it
    // goes with the tree, after the document.
    NodeArena* arena() { return &arena_; }

    NodeCore* objectOf(xmlNodePtr node) const;
    void registerObject(xmlNodePtr node, NodeCore* object);
    // The node's object is gone: a node outside every tree with no object left in it
    // is freed now.
    void unregisterObject(xmlNodePtr node);

    // The node was made or unlinked and has no parent now; it is freed at once when
    // nothing refers to it, else kept until that changes or the document goes.
    void detached(xmlNodePtr node);
    // The node was linked into a parent.
    void attached(xmlNodePtr node) { orphans_.remove(node); }

    // Node lists keep plain node addresses: while one is open nothing is freed early.
    void listOpened() { ++openLists_; }
    void listClosed() { --openLists_; }

private:
    ~DocumentTree();
    bool referencedWithin(xmlNodePtr root) const;
    void freeIfUnreferenced(xmlNodePtr node);

    NodeArena arena_;  // declared first: destroyed after everything freed into it
    xmlDocPtr doc_;
    unsigned long refs_ = 1;
    int openLists_ = 0;
    PointerTable<xmlNode, NodeCore*> objects_;
    PointerTable<xmlNode, bool> orphans_;
};

} // namespace xmldom
