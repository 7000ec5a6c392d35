// CArchive: the exact bytes of texts, counts, arrays and object tags; round trips of nested
// objects with back-references; and damaged archives, which must end in an exception.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "afx.h"
#include "afxcoll.h"
#include "afxtempl.h"

namespace {
using Bytes = std::vector<BYTE>;

Bytes store(void (*fill)(CArchive&))
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    fill(ar);
    ar.Close();
    Bytes out(file.GetLength());
    file.SeekToBegin();
    file.Read(out.data(), UINT(out.size()));
    return out;
}

// Runs `read` over the bytes; returns the cause of the archive exception, or -1.
template <class Read>
int loadCause(const Bytes& bytes, Read read)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load);
        read(ar);
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
} // namespace

class Node : public CObject {
    DECLARE_SERIAL(Node)
public:
    Node() { live().insert(this); }
    ~Node() override
    {
        live().erase(this);
        for (int i = 0; i < children.GetSize(); ++i) delete children[i];
    }
    // Nodes read before an archive failed belong to nobody; the tests free them here.
    static std::set<Node*>& live()
    {
        static std::set<Node*> all;
        return all;
    }
    static void freeStrays()
    {
        for (Node* n : live()) n->children.RemoveAll();
        while (!live().empty()) delete *live().begin();
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << name << (CObject*)parent;
        } else {
            ar >> name;
            parent = (Node*)ar.ReadObject(RUNTIME_CLASS(Node));
        }
        children.Serialize(ar);
    }
    CString name;
    Node* parent = nullptr;
    CObArray children;
};
IMPLEMENT_SERIAL(Node, CObject, 1)

class Other : public CObject {
    DECLARE_SERIAL(Other)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    WORD value = 0;
};
IMPLEMENT_SERIAL(Other, CObject, 3)

class Versioned : public CObject {
    DECLARE_SERIAL(Versioned)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading()) seenSchema = ar.GetObjectSchema();
    }
    UINT seenSchema = 0;
};
IMPLEMENT_SERIAL(Versioned, CObject, VERSIONABLE_SCHEMA | 2)

// Writes its base's class record too, so that the base reads its own stored version.
class Extended : public Versioned {
    DECLARE_SERIAL(Extended)
public:
    void Serialize(CArchive& ar) override
    {
        ar.SerializeClass(RUNTIME_CLASS(Versioned));
        Versioned::Serialize(ar);
    }
};
IMPLEMENT_SERIAL(Extended, Versioned, 1)

TEST(ArchiveLayout, TextsCountsAndArraysAsTheLibraryWritesThem)
{
    struct Case { int length; Bytes prefix; };
    const Case texts[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : texts) {
        static int length;
        length = c.length;
        Bytes bytes = store([](CArchive& ar) { ar << CString('x', length); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + size_t(c.length)) << "length " << c.length;
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << "length " << c.length;
        CString back;
        EXPECT_EQ(loadCause(bytes, [&](CArchive& ar) { ar >> back; }), -1);
        EXPECT_EQ(back.GetLength(), c.length);
    }

    EXPECT_EQ(store([](CArchive& ar) { ar.WriteCount(0xFFFE); ar.WriteCount(0xFFFF); }),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    // A settings file holding one word: 01 00, then the word, low byte first.
    EXPECT_EQ(store([](CArchive& ar) { CWordArray a; a.Add(0xFFFF); a.Serialize(ar); }), (Bytes{0x01, 0x00, 0xFF, 0xFF}));
    EXPECT_EQ(store([](CArchive& ar) { CDWordArray a; a.Add(0x04030201); a.Serialize(ar); }),
              (Bytes{0x01, 0x00, 0x01, 0x02, 0x03, 0x04}));
    EXPECT_EQ(store([](CArchive& ar) { ar << BYTE(1) << WORD(2) << LONG(-1) << 1.0f; }),
              (Bytes{0x01, 0x02, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F}));
    // A text written by a Unicode program is read back as Windows-1252.
    CString wide;
    EXPECT_EQ(loadCause(Bytes{0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 0xAC, 0x20}, [&](CArchive& ar) { ar >> wide; }), -1);
    EXPECT_STREQ(wide, "a\x80");
    EXPECT_EQ(loadCause(Bytes{0xFF, 0xFE, 0xFF, 0x02, 0x81, 0, 0x11, 0x04}, [&](CArchive& ar) { ar >> wide; }), -1);
    EXPECT_STREQ(wide, "??") << "a C1 control and a character outside the code page";
}

TEST(ArchiveLayout, PointsSizesAndRectanglesAsTheirFields)
{
    Bytes bytes = store([](CArchive& ar) {
        const POINT point = {-1, 0x01020304};
        const SIZE size = {INT32_MIN, INT32_MAX};
        const RECT rect = {1, -2, 0x7F000000, -0x10000};
        ar << point << size << rect << CPoint(5, -6) << CSize(7, 8) << CRect(-9, 10, 11, -12);
    });
    ASSERT_EQ(bytes.size(), size_t(8 + 8 + 16 + 8 + 8 + 16));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 32),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F,
                     0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x7F, 0x00, 0x00, 0xFF, 0xFF}));
    POINT point;
    SIZE size;
    RECT rect;
    CPoint cpoint;
    CSize csize;
    CRect crect;
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { ar >> point >> size >> rect >> cpoint >> csize >> crect; }), -1);
    EXPECT_EQ(point.x, -1);
    EXPECT_EQ(point.y, 0x01020304);
    EXPECT_EQ(size.cx, INT32_MIN);
    EXPECT_EQ(size.cy, INT32_MAX);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, -2);
    EXPECT_EQ(rect.right, 0x7F000000);
    EXPECT_EQ(rect.bottom, -0x10000);
    EXPECT_TRUE(cpoint == CPoint(5, -6));
    EXPECT_TRUE(csize == CSize(7, 8));
    EXPECT_TRUE(crect == CRect(-9, 10, 11, -12));
    EXPECT_NE(loadCause(Bytes(bytes.begin(), bytes.begin() + 12), [&](CArchive& ar) { ar >> point >> size; }), -1)
        << "a size cut short";
}

TEST(ArchiveObjects, TagsNewClassesClassReferencesAndBackReferences)
{
    Bytes bytes = store([](CArchive& ar) {
        Other a, b;
        a.value = 0x1111;
        b.value = 0x2222;
        ar << (CObject*)&a << (CObject*)&b << (CObject*)&a << (CObject*)NULL;
    });
    const Bytes want = {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'O', 't', 'h', 'e', 'r', 0x11, 0x11,  // class 1, object 2
                        0x01, 0x80, 0x22, 0x22,                                                   // class 1 again, object 3
                        0x02, 0x00,                                                               // object 2 again
                        0x00, 0x00};                                                              // null
    EXPECT_EQ(bytes, want);
}

TEST(ArchiveObjects, RoundTripKeepsTheGraph)
{
    Bytes bytes = store([](CArchive& ar) {
        Node root;
        root.name = "racine";
        for (const char* n : {"a", "b"}) {
            Node* child = new Node;
            child->name = n;
            child->parent = &root;
            root.children.Add(child);
        }
        ar << (CObject*)&root << (CObject*)root.children[1];
    });
    Node* root = nullptr;
    CObject* again = nullptr;
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { ar >> root >> again; }), -1);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->name, "racine");
    ASSERT_EQ(root->children.GetSize(), 2);
    Node* b = (Node*)root->children[1];
    EXPECT_STREQ(b->name, "b");
    EXPECT_EQ(b->parent, root);
    EXPECT_EQ(again, b) << "a second mention is the same object";
    EXPECT_TRUE(b->IsKindOf(RUNTIME_CLASS(Node)));
    delete root;
}

// MapObject takes an index on both sides for every object, one mapped already included,
// so that the objects after it keep their indexes: a back-reference to a mapped object
// reads as the object mapped on loading, and the next new class and object read. NULL
// maps nothing: the bytes are those of the same calls without it, and a file stored
// without it loads with it.
TEST(ArchiveObjects, MapObjectTakesAnIndexForEveryObjectOnBothSidesAndNoneForNull)
{
    struct Case {
        const char* name;
        std::vector<int> maps;  // 0: NULL, 1: the first object, 2: the second
    };
    const Case cases[] = {
        {"one object", {1}},
        {"NULL first", {0, 1}},
        {"mapped twice", {1, 1}},
        {"NULL between two", {1, 0, 2}},
        {"the second mapped twice around the first", {2, 1, 2}},
    };
    static std::vector<int> storedMaps;
    auto storeWith = [](const std::vector<int>& maps) {
        storedMaps = maps;
        return store([](CArchive& ar) {
            Other mapped[2], fresh[2];
            fresh[0].value = 0x1234;
            fresh[1].value = 0x5678;
            for (int m : storedMaps) ar.MapObject(m == 0 ? NULL : &mapped[m - 1]);
            ar << (CObject*)&mapped[0] << (CObject*)&fresh[0] << (CObject*)&fresh[1] << (CObject*)&mapped[0];
        });
    };
    for (const Case& c : cases) {
        std::vector<int> withoutNull;
        for (int m : c.maps)
            if (m) withoutNull.push_back(m);
        Bytes bytes = storeWith(c.maps);
        EXPECT_EQ(bytes, storeWith(withoutNull)) << c.name << ": NULL took an index";
        for (const Bytes& stored : {bytes, storeWith(withoutNull)}) {
            Other mapped[2];
            CObject* read[4] = {};
            ASSERT_EQ(loadCause(stored, [&](CArchive& ar) {
                          for (int m : c.maps) ar.MapObject(m == 0 ? NULL : &mapped[m - 1]);
                          for (CObject*& p : read) ar >> p;
                      }), -1) << c.name;
            EXPECT_EQ(read[0], &mapped[0]) << c.name;
            EXPECT_EQ(read[3], &mapped[0]) << c.name;
            for (int i : {1, 2})
                ASSERT_TRUE(read[i] != NULL && read[i] != &mapped[0] && read[i] != &mapped[1]) << c.name << ": object " << i;
            EXPECT_EQ(((Other*)read[1])->value, 0x1234) << c.name;
            EXPECT_EQ(((Other*)read[2])->value, 0x5678) << c.name;
            delete read[1];
            delete read[2];
        }
    }
}

TEST(ArchiveObjects, BigIndexesUseTheEscapeTag)
{
    static std::vector<Other> many(0x7FFF);
    Bytes bytes = store([](CArchive& ar) {
        for (Other& o : many) ar << (CObject*)&o;  // class index 1, objects 2..0x8000
        ar << (CObject*)&many.back();              // index 0x8000 needs 32 bits
        ar << (CObject*)&many[0x7FFC];             // index 0x7FFE still fits
    });
    const Bytes tail = {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00, 0xFE, 0x7F};
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - tail.size(), bytes.end()), tail);
    std::vector<CObject*> read(many.size() + 2);
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { for (CObject*& p : read) ar >> p; }), -1);
    EXPECT_EQ(read[many.size()], read[many.size() - 1]);
    EXPECT_EQ(read[many.size() + 1], read[0x7FFC]);
    for (size_t i = 0; i < many.size(); ++i) delete read[i];
}

// Objects packed next to each other share the write index's home slots; every one of
// them, written and then mentioned again in the other order, must come back as itself
// while the index grows under it.
TEST(ArchiveObjects, EveryBackReferenceFindsItsObjectAmongNeighbours)
{
    static std::vector<Other> packed(5000);
    Bytes bytes = store([](CArchive& ar) {
        for (Other& o : packed) ar << (CObject*)&o;
        for (size_t i = packed.size(); i-- > 0;) ar << (CObject*)&packed[i];
    });
    std::vector<CObject*> read(2 * packed.size());
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { for (CObject*& p : read) ar >> p; }), -1);
    for (size_t i = 0; i < packed.size(); ++i) {
        ASSERT_NE(read[i], nullptr);
        ASSERT_EQ(read[2 * packed.size() - 1 - i], read[i]) << "object " << i;
    }
    for (size_t i = 0; i < packed.size(); ++i) delete read[i];
}

TEST(ArchiveObjects, VersionableSchemaIsReported)
{
    // Class 1 stored at version 1 (its object is 2), then object 3 of class 1, then a second
    // record of the same class at version 2 (class 4, object 5) and object 6 of class 1
    // again: each object sees the version of the record its tag names.
    Bytes bytes = {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'V', 'e', 'r', 's', 'i', 'o', 'n', 'e', 'd',
                   0x01, 0x80,
                   0xFF, 0xFF, 0x02, 0x00, 0x09, 0x00, 'V', 'e', 'r', 's', 'i', 'o', 'n', 'e', 'd',
                   0x01, 0x80};
    CObject* read[4] = {};
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { ar >> read[0] >> read[1] >> read[2] >> read[3]; }), -1);
    const UINT want[4] = {1, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(read[i], nullptr) << i;
        EXPECT_EQ(((Versioned*)read[i])->seenSchema, want[i]) << i;
        delete read[i];
    }
}

TEST(ArchiveObjects, SerializeClassGivesTheBaseItsStoredVersion)
{
    Bytes bytes = store([](CArchive& ar) {
        Extended a, b;
        ar << (CObject*)&a << (CObject*)&b;
    });
    const Bytes want = {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, 'E', 'x', 't', 'e', 'n', 'd', 'e', 'd',  // class 1, object 2
                        0xFF, 0xFF, 0x02, 0x00, 0x09, 0x00, 'V', 'e', 'r', 's', 'i', 'o', 'n', 'e', 'd',  // class 3
                        0x01, 0x80, 0x03, 0x80};  // object 4 of class 1, then its base's class 3
    EXPECT_EQ(bytes, want);
    CObject* read[2] = {};
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { ar >> read[0] >> read[1]; }), -1);
    for (CObject* p : read) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(((Extended*)p)->seenSchema, 2u) << "the base's version, not the object's";
        delete p;
    }
}

TEST(ArchiveCollections, MapsAreWrittenInIterationOrder)
{
    Bytes bytes = store([](CArchive& ar) {
        CMapStringToString map;
        map.SetAt("B", "2");
        map.SetAt("AB", "1");
        map.Serialize(ar);
    });
    EXPECT_EQ(bytes, (Bytes{0x02, 0x00, 0x02, 'A', 'B', 0x01, '1', 0x01, 'B', 0x01, '2'}));
    CMapStringToString back;
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    CString value;
    EXPECT_TRUE(back.Lookup("AB", value));
    EXPECT_STREQ(value, "1");

    // A map of segment numbers to colours: 0x110 is in bucket 0; 0x10 and 0x11 share
    // bucket 1, the later first; 0x20 is in bucket 2.
    Bytes colours = store([](CArchive& ar) {
        CMap<DWORD, DWORD, BYTE, BYTE> map;
        for (DWORD key : {0x20u, 0x10u, 0x11u, 0x110u}) map[key] = BYTE(key);
        map.Serialize(ar);
    });
    EXPECT_EQ(colours, (Bytes{0x04, 0x00, 0x10, 0x01, 0x00, 0x00, 0x10, 0x11, 0x00, 0x00, 0x00, 0x11,
                              0x10, 0x00, 0x00, 0x00, 0x10, 0x20, 0x00, 0x00, 0x00, 0x20}));
}

TEST(ArchiveCollections, TemplateElementsHaveTheirWindowsWidths)
{
    // `long` and `int` are 32 bits in the file, as the Windows compiler made them.
    Bytes bytes = store([](CArchive& ar) {
        CArray<long, long> longs;
        longs.Add(-2);
        longs.Add(0x01020304);
        longs.Serialize(ar);
        CList<unsigned long, unsigned long> counts;
        counts.AddTail(0xFFFFFFFFul);
        counts.Serialize(ar);
        CArray<int, int> ints;
        ints.Add(-1);
        ints.Serialize(ar);
    });
    EXPECT_EQ(bytes, (Bytes{0x02, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                            0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                            0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    CArray<long, long> longs;
    CList<unsigned long, unsigned long> counts;
    CArray<int, int> ints;
    ASSERT_EQ(loadCause(bytes, [&](CArchive& ar) { longs.Serialize(ar); counts.Serialize(ar); ints.Serialize(ar); }), -1);
    ASSERT_EQ(longs.GetSize(), 2);
    EXPECT_EQ(longs[0], -2L);
    EXPECT_EQ(longs[1], 0x01020304L);
    EXPECT_EQ(counts.GetHead(), 0xFFFFFFFFul);
    EXPECT_EQ(ints[0], -1);
}

TEST(ArchiveDamage, EveryTruncationAndBadTagRaisesTheArchiveException)
{
    Bytes good = store([](CArchive& ar) {
        Node root;
        Node* child = new Node;
        child->parent = &root;
        root.children.Add(child);
        root.name = "n";
        ar << (CObject*)&root;
    });
    for (size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + n);
        CObject* p = nullptr;
        int cause = loadCause(cut, [&](CArchive& ar) { p = ar.ReadObject(NULL); });
        // A cut inside a class name reads as an unknown class, as with the class library.
        EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badClass)
            << "cut at " << n << " gave " << cause;
        EXPECT_TRUE(Node::live().empty()) << "an object whose data was cut is deleted, cut at " << n;
        Node::freeStrays();
    }

    struct Case { const char* what; Bytes bytes; const CRuntimeClass* wanted; int cause; };
    const Case cases[] = {
        {"unknown class", {0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00, 'Z', 'z', 'z'}, NULL, CArchiveException::badClass},
        {"class name too long", {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x00}, NULL, CArchiveException::badClass},
        {"class that is not wanted", {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'O', 't', 'h', 'e', 'r', 0, 0},
         RUNTIME_CLASS(Node), CArchiveException::badClass},
        {"class that cannot be read", {0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 'C', 'F', 'i', 'l', 'e'}, NULL,
         CArchiveException::badClass},
        {"wrong schema", {0xFF, 0xFF, 0x02, 0x00, 0x05, 0x00, 'O', 't', 'h', 'e', 'r'}, NULL, CArchiveException::badSchema},
        {"object never read", {0x05, 0x00}, NULL, CArchiveException::badIndex},
        {"class never read", {0x01, 0x80}, NULL, CArchiveException::badIndex},
        {"class index naming an object", {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'O', 't', 'h', 'e', 'r', 0, 0, 0x02, 0x80}, NULL,
         CArchiveException::badIndex},
        {"object index naming a class", {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'O', 't', 'h', 'e', 'r', 0, 0, 0x01, 0x00}, NULL,
         CArchiveException::badIndex},
        {"big tag past the end", {0xFF, 0x7F, 0x00, 0x00, 0x00, 0x01}, NULL, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        std::vector<CObject*> read;
        EXPECT_EQ(loadCause(c.bytes, [&](CArchive& ar) { for (;;) read.push_back(ar.ReadObject(c.wanted)); }), c.cause)
            << c.what;
        for (CObject* p : read) delete p;
        Node::freeStrays();
    }

    // Counts and lengths promise more than the data holds: the end of the data is reached
    // before any memory is taken for them.
    CWordArray words;
    EXPECT_EQ(loadCause(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0}, [&](CArchive& ar) { words.Serialize(ar); }),
              CArchiveException::endOfFile);
    CString text;
    EXPECT_EQ(loadCause(Bytes{0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x7F, 'a'}, [&](CArchive& ar) { ar >> text; }),
              CArchiveException::endOfFile);
}

TEST(ArchiveFile, FlushOnLoadingGivesTheFilePositionBack)
{
    CMemFile file;
    file.Write("\x03\x00\x41\x42\x43\x44", 6);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    WORD w;
    ar >> w;
    ar.Flush();
    EXPECT_EQ(file.GetPosition(), 2u);
    char rest[5] = {};
    EXPECT_EQ(file.Read(rest, 4), 4u);
    EXPECT_STREQ(rest, "ABCD");
}
