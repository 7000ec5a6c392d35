// Collections: array growth and shifts, list order and positions, and map order, which
// saved files depend on (bucket order, newest first within a bucket).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxcoll.h"
#include "afxtempl.h"
#include "afxwin.h"

TEST(ArrayGrowth, FollowsTheGrowByRules)
{
    // Without a grow-by step, growth adds size/8 and at least 4: from 1 element to 5.
    CWordArray a;
    a.SetSize(1);
    const WORD* first = a.GetData();
    a.Add(1);
    const WORD* grown = a.GetData();
    EXPECT_NE(first, grown);
    for (int i = 0; i < 3; ++i) a.Add(WORD(i));
    EXPECT_EQ(a.GetData(), grown) << "five elements fit the first growth";
    a.Add(9);
    EXPECT_NE(a.GetData(), grown);

    // The first allocation is exact; with a step of 10, the next growth covers ten more.
    CDWordArray b;
    b.SetSize(0, 10);
    b.Add(1);
    b.Add(2);
    const DWORD* stepped = b.GetData();
    for (DWORD i = 0; i < 9; ++i) b.Add(i);
    EXPECT_EQ(b.GetData(), stepped);
    EXPECT_EQ(b.GetSize(), 11);
    b.Add(0);
    EXPECT_NE(b.GetData(), stepped);

    // New elements are zero, whether made by SetSize or SetAtGrow.
    CUIntArray c;
    c.SetAtGrow(5, 7);
    ASSERT_EQ(c.GetSize(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c[i], 0u);
    EXPECT_EQ(c.GetUpperBound(), 5);
}

// Built by Add one element at a time, a long array moves its storage a number of times that
// grows with the logarithm of its length (each step adds an eighth), not with the length: a
// step capped at 1,024 elements moved a million-element array a thousand times.
TEST(ArrayGrowth, ALongArrayBuiltByAddMovesItsStorageLogarithmicallyOften)
{
    CDWordArray a;
    int moves = 0;
    const DWORD* at = nullptr;
    for (DWORD i = 0; i < 1000000; ++i) {
        a.Add(i);
        if (a.GetData() != at) {
            ++moves;
            at = a.GetData();
        }
    }
    EXPECT_LT(moves, 150);
    EXPECT_EQ(a[999999], 999999u);
    EXPECT_EQ(a[0], 0u);
}

static std::string join(const CStringArray& a)
{
    std::string out;
    for (int i = 0; i < a.GetSize(); ++i) out += std::string(a[i]) + ",";
    return out;
}

TEST(ArrayEdit, InsertAndRemoveShiftTheRest)
{
    struct Case { const char* what; void (*edit)(CStringArray&); const char* want; };
    const Case cases[] = {
        {"insert front", [](CStringArray& a) { a.InsertAt(0, "x"); }, "x,a,b,c,d,"},
        {"insert middle twice", [](CStringArray& a) { a.InsertAt(2, "x", 2); }, "a,b,x,x,c,d,"},
        {"insert past end", [](CStringArray& a) { a.InsertAt(6, "x"); }, "a,b,c,d,,,x,"},
        {"remove front", [](CStringArray& a) { a.RemoveAt(0); }, "b,c,d,"},
        {"remove middle two", [](CStringArray& a) { a.RemoveAt(1, 2); }, "a,d,"},
        {"remove last", [](CStringArray& a) { a.RemoveAt(3); }, "a,b,c,"},
        {"insert an element of itself", [](CStringArray& a) { a.InsertAt(0, a[3], 3); }, "d,d,d,a,b,c,d,"},
        {"append itself", [](CStringArray& a) { CStringArray b; b.Copy(a); a.Append(b); }, "a,b,c,d,a,b,c,d,"},
        {"shrink and regrow", [](CStringArray& a) { a.SetSize(1); a.SetSize(3); }, "a,,,"},
    };
    for (const Case& c : cases) {
        CStringArray a;
        for (const char* s : {"a", "b", "c", "d"}) a.Add(s);
        c.edit(a);
        EXPECT_EQ(join(a), c.want) << c.what;
    }
}

TEST(ListOrder, PositionsInsertFindAndRemove)
{
    CStringList list;
    list.AddTail("b");
    list.AddHead("a");
    POSITION c = list.AddTail("c");
    list.InsertBefore(c, "b2");
    list.InsertAfter(c, "d");
    list.InsertAfter(list.GetHeadPosition(), "a2");
    std::string order;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) order += std::string(list.GetNext(pos)) + ",";
    EXPECT_EQ(order, "a,a2,b,b2,c,d,");
    EXPECT_STREQ(list.GetAt(list.FindIndex(4)), "c");
    EXPECT_EQ(list.FindIndex(6), (POSITION)NULL);
    EXPECT_EQ(list.Find("zz"), (POSITION)NULL);
    list.AddTail("a");
    POSITION firstA = list.Find("a");
    EXPECT_EQ(firstA, list.GetHeadPosition());
    EXPECT_EQ(list.Find("a", firstA), list.GetTailPosition());
    list.RemoveAt(list.Find("c"));
    EXPECT_STREQ(list.RemoveHead(), "a");
    EXPECT_STREQ(list.RemoveTail(), "a");
    order.clear();
    for (POSITION pos = list.GetTailPosition(); pos != NULL;) order += std::string(list.GetPrev(pos)) + ",";
    EXPECT_EQ(order, "d,b2,b,a2,");
    while (!list.IsEmpty()) list.RemoveHead();
    list.AddTail("again");  // the node blocks were released and are made anew
    EXPECT_EQ(list.GetCount(), 1);
}

template <class Map, class Key, class Value>
static std::vector<Key> keysInOrder(const Map& map)
{
    std::vector<Key> keys;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        Key k;
        Value v;
        map.GetNextAssoc(pos, k, v);
        keys.push_back(k);
    }
    return keys;
}

TEST(MapOrder, NumberKeysGoByKeyShiftedRightByFour)
{
    CMapWordToPtr map;
    // 0x110 >> 4 = 17 lands in bucket 0; 0x10 and 0x1F share bucket 1, newest first.
    for (WORD key : {0x20, 0x10, 0x1F, 0x110}) map.SetAt(key, NULL);
    EXPECT_EQ((keysInOrder<CMapWordToPtr, WORD, void*>(map)), (std::vector<WORD>{0x110, 0x1F, 0x10, 0x20}));

    map.RemoveKey(0x1F);
    map.SetAt(0x1F, NULL);  // back at the head of its chain
    map.SetAt(0x10, &map);  // replacing a value keeps the place
    EXPECT_EQ((keysInOrder<CMapWordToPtr, WORD, void*>(map)), (std::vector<WORD>{0x110, 0x1F, 0x10, 0x20}));

    CMapWordToPtr wide;
    wide.InitHashTable(7);
    for (WORD key : {0x20, 0x10, 0x70}) wide.SetAt(key, NULL);  // buckets 2, 1, 0
    EXPECT_EQ((keysInOrder<CMapWordToPtr, WORD, void*>(wide)), (std::vector<WORD>{0x70, 0x10, 0x20}));
}

TEST(MapOrder, TextKeysGoByTheSignedCharacterHash)
{
    // "AB" hashes to 2211 (bucket 1), "A" to 65 (14), "B" to 66 (15); "\xE9a" counts 0xE9 as
    // -23, which puts it in bucket 2 (as an unsigned byte it would be bucket 0).
    CMapStringToString map;
    for (const char* key : {"B", "A", "\xE9" "a", "AB"}) map.SetAt(key, "v");
    std::vector<CString> keys = keysInOrder<CMapStringToString, CString, CString>(map);
    std::vector<std::string> got(keys.begin(), keys.end());
    EXPECT_EQ(got, (std::vector<std::string>{"AB", "\xE9" "a", "A", "B"}));
}

TEST(MapLookup, FindsReplacesRemovesAndEmpties)
{
    CMapStringToPtr map;
    void* value = &map;
    EXPECT_FALSE(map.Lookup("x", value));
    EXPECT_FALSE(map.RemoveKey("x"));
    map["Cle"] = &map;
    EXPECT_TRUE(map.Lookup("Cle", value));
    EXPECT_EQ(value, &map);
    EXPECT_FALSE(map.Lookup("cle", value)) << "keys compare with regard to case";
    for (int i = 0; i < 100; ++i) {
        CString key;
        key.Format("k%d", i);
        map.SetAt(key, NULL);
    }
    EXPECT_EQ(map.GetCount(), 101);
    EXPECT_TRUE(map.RemoveKey("k50"));
    EXPECT_FALSE(map.Lookup("k50", value));
    for (int i = 0; i < 100; ++i) {
        CString key;
        key.Format("k%d", i);
        map.RemoveKey(key);
    }
    map.RemoveKey("Cle");
    EXPECT_EQ(map.GetStartPosition(), (POSITION)NULL);
    map.InitHashTable(101);  // allowed again: the map is empty
    map.SetAt("z", NULL);
    EXPECT_EQ(map.GetHashTableSize(), 101u);
}

TEST(TemplateCollections, ArrayListAndMapOfValues)
{
    CArray<CPoint, CPoint> points;
    points.Add(CPoint(1, 2));
    points.InsertAt(0, CPoint(0, 0));
    EXPECT_EQ(points[1], CPoint(1, 2));

    CMap<DWORD, DWORD, BYTE, BYTE> colours;
    for (DWORD key : {0x10u, 0x11u, 0x20u}) colours[key] = BYTE(key);
    std::vector<DWORD> keys = keysInOrder<CMap<DWORD, DWORD, BYTE, BYTE>, DWORD, BYTE>(colours);
    EXPECT_EQ(keys, (std::vector<DWORD>{0x11, 0x10, 0x20}));

    CObArray owned;
    CTypedPtrArray<CObArray, CStringArray*> typed;
    CStringArray text;
    typed.Add(&text);
    EXPECT_EQ(typed[0], &text);
    CTypedPtrList<CPtrList, int*> ints;
    int one = 1;
    ints.AddTail(&one);
    EXPECT_EQ(*ints.GetHead(), 1);
    CTypedPtrMap<CMapStringToPtr, CString, int*> byName;
    byName.SetAt("one", &one);
    int* found = NULL;
    EXPECT_TRUE(byName.Lookup("one", found));
    EXPECT_EQ(found, &one);
}
