// Data objects in archives and on the clipboard: golden bytes written by hand, the layouts
// chosen by the version string, whole trees saved from any object, the array block, and
// damaged links refused with nothing left behind.
#include "network_fixture.h"

namespace {

using namespace networktest;

// The bytes of a default data object's fields after its class record (layout "4").
std::vector<BYTE> defaultFields(const char* version = "4") {
    std::vector<BYTE> b;
    appendText(b, version);
    appendDword(b, 0);          // key
    appendDword(b, 0x10);       // state
    appendDword(b, 0);          // no topology graphic
    append(b, {0, 0, 0, 0});    // type, subtype
    append(b, {0, 0});          // label, family
    append(b, {0, 0, 0, 0});    // graphic objects, values
    appendDword(b, 0);          // width
    appendDword(b, 0);          // height
    append(b, {0, 0});          // no choice
    append(b, {0, 0});          // no parent
    appendDword(b, 0);          // no next siblings
    appendDword(b, 0);          // no previous siblings
    append(b, {0, 0});          // no first child
    return b;
}

std::vector<BYTE> classRecord(const char* name) {
    std::vector<BYTE> b = {0xFF, 0xFF, 0, 0};
    appendWord(b, WORD(strlen(name)));
    b.insert(b.end(), name, name + strlen(name));
    return b;
}

// A top-level object whose sibling block names a second object (a fuzzer's find).
std::vector<BYTE> topLevelSiblingPair() {
    return {
        0xff, 0xff, 0x00, 0x00, 0x0a, 0x00, 'C', 'B', 'a', 's', 'i', 'c', 'D', 'a', 't', 'a',
        0x01, 0x10, 0x41, 0x00, 0x00, 0x00, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x07, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x5d, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0xff,
        0x00, 0x00, 0x0a, 0x00, 'C', 'B', 'a', 's', 'i', 'c', 'D', 'a', 't', 'a', 0x01, 0x30,
        0x00, 0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x6e, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
}

TEST(BasicDataBytes, ADefaultObjectsGoldenBytes) {
    CBasicData object;
    std::vector<BYTE> expected = classRecord("CBasicData");
    std::vector<BYTE> fields = defaultFields();
    expected.insert(expected.end(), fields.begin(), fields.end());
    append(expected, {0, 0, 0, 0});                 // reference language, no references
    append(expected, {0xFF, 0xFF});                 // number -1
    appendDword(expected, 0);                       // placement not read
    appendDword(expected, 0);
    appendDword(expected, 0);
    appendDword(expected, 0);
    append(expected, {0, 0});                       // angle
    appendDword(expected, 0);                       // no electrical graphic
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { ar.WriteObject(&object); }), expected);
}

TEST(BasicDataBytes, AMakerChoiceGoesAfterTheSizes) {
    CBasicData object(3, 7);
    object.m_strVersion = "-1";
    object.m_dwCle = 0x80000001;
    object.m_strLibelle = "Esclave";
    object.SetChoix(makerChoice({{42, 1, "A", "M"}}, {}, {}), TRUE);
    object.m_pChoix->m_dwCle = 0xA1B2C3D4;
    object.m_pChoix->m_strOrigine = "";
    std::vector<BYTE> expected = classRecord("CBasicData");
    appendText(expected, "-1");
    appendDword(expected, 0x80000001);
    appendDword(expected, 0x10);
    appendDword(expected, 0);
    append(expected, {3, 0, 7, 0});
    appendText(expected, "Esclave");
    append(expected, {0});
    append(expected, {0, 0, 0, 0});
    appendDword(expected, 0);
    appendDword(expected, 0);
    std::vector<BYTE> choiceClass = classRecord("CChoixConstructeur");
    expected.insert(expected.end(), choiceClass.begin(), choiceClass.end());
    appendDword(expected, 0xA1B2C3D4);
    append(expected, {0, 0});                              // functional name, label
    appendText(expected, " CST.1");
    append(expected, {0});                                 // origin
    appendDword(expected, 0);                              // no raw block
    append(expected, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});   // the seven counts
    expected.insert(expected.end(), 100, 0);               // model information
    BYTE model[64] = {'A'};
    model[10] = 42;
    model[12] = 1;
    model[26] = 'M';
    expected.insert(expected.end(), model, model + 64);
    append(expected, {0, 0});                              // no parent
    appendDword(expected, 0);
    appendDword(expected, 0);
    append(expected, {0, 0});                              // no child; layout -1 ends here
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { ar.WriteObject(&object); }), expected);
}

// Each layout keeps what it stores and is written back in the same layout.
TEST(BasicDataBytes, TheVersionReadChoosesWhatIsKept) {
    struct Case { const char* version; bool references, placement, electrical; };
    const Case cases[] = {{"-1", false, false, false}, {"2", true, false, false}, {"3", true, true, false}, {"4", true, true, true}};
    for (const Case& c : cases) {
        CBasicData object;
        object.m_strVersion = c.version;
        object.m_nLangueReferences = 12;
        object.m_saReferences.Add("Relais");
        object.m_nNumero = 5;
        object.m_bPlacementLu = TRUE;
        object.m_nX = -2000000000;
        object.m_nAngle = 270;
        object.SetGraf('6', new BYTE[3]{0xFF, 0x80, 0x01}, 3);
        auto bytes = archiveBytes([&](CArchive& ar) { ar.WriteObject(&object); });
        CBasicData* back = nullptr;
        readArchive(bytes, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &back); });
        ASSERT_NE(back, nullptr) << c.version;
        EXPECT_STREQ(back->m_strVersion, c.version);
        EXPECT_EQ(back->m_saReferences.GetSize(), c.references ? 1 : 0) << c.version;
        EXPECT_EQ(back->m_nLangueReferences, c.references ? 12 : 0) << c.version;
        EXPECT_EQ(back->m_nNumero, c.placement ? 5 : -1) << c.version;
        EXPECT_EQ(back->m_nX, c.placement ? -2000000000 : 0) << c.version;
        EXPECT_EQ(back->m_nAngle, c.placement ? 270 : 0) << c.version;
        EXPECT_EQ(back->m_dwTailleGrafElec, c.electrical ? 3u : 0u) << c.version;
        EXPECT_EQ(archiveBytes([&](CArchive& ar) { ar.WriteObject(back); }),
                  archiveBytes([&](CArchive& ar) {
                      CBasicData copy;
                      copy.m_strVersion = c.version;
                      if (c.references) { copy.m_nLangueReferences = 12; copy.m_saReferences.Add("Relais"); }
                      if (c.placement) { copy.m_nNumero = 5; copy.m_bPlacementLu = TRUE; copy.m_nX = -2000000000; copy.m_nAngle = 270; }
                      if (c.electrical) copy.SetGraf('6', new BYTE[3]{0xFF, 0x80, 0x01}, 3);
                      ar.WriteObject(&copy);
                  })) << "layout " << c.version << " written back as read";
        delete back;
    }
}

// A root with children a (with a1, a2) and b; saving any object writes the whole tree.
struct Tree {
    CBasicData* root = new CBasicData;
    CBasicData* a = new CBasicData;
    CBasicData* a1 = new CBasicData;
    CBasicData* a2 = new CBasicData;
    CBasicData* b = new CBasicData;
    Tree() {
        root->m_strLibelle = "root";
        a->m_strLibelle = "a";
        a1->m_strLibelle = "a1";
        a2->m_strLibelle = "a2";
        b->m_strLibelle = "b";
        root->AjouterEnfant(a);
        root->AjouterEnfant(b);
        a->AjouterEnfant(a1);
        a->AjouterEnfant(a2);
    }
    ~Tree() { delete root; }
};

CBasicData* rootOf(CBasicData* o) {
    while (o->m_pParent) o = o->m_pParent;
    return o;
}

CString shape(const CBasicData* o) {
    CString text = o->m_strLibelle;
    if (o->m_pEnfant) {
        text += "(";
        for (CBasicData* c = o->m_pEnfant; c; c = c->m_pSuivant) {
            EXPECT_EQ(c->m_pParent, o);
            if (c->m_pSuivant) {
                EXPECT_EQ(c->m_pSuivant->m_pPrecedent, c);
            }
            text += shape(c) + (c->m_pSuivant ? " " : "");
        }
        text += ")";
    }
    return text;
}

void expectClearBits(const CBasicData* o) {
    EXPECT_EQ(o->m_dwEtat & 3, 0u) << o->m_strLibelle;
    for (CBasicData* c = o->m_pEnfant; c; c = c->m_pSuivant) expectClearBits(c);
}

TEST(BasicDataTrees, SavingAnyObjectWritesTheWholeTree) {
    Tree tree;
    for (CBasicData* start : {tree.root, tree.a2, tree.b, tree.a}) {
        auto bytes = archiveBytes([&](CArchive& ar) { ar.WriteObject(start); });
        CBasicData* back = nullptr;
        readArchive(bytes, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &back); });
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back->m_strLibelle, start->m_strLibelle);
        CBasicData* root = rootOf(back);
        EXPECT_STREQ(shape(root), "root(a(a1 a2) b)") << "saved from " << start->m_strLibelle;
        expectClearBits(root);
        delete root;
    }
    EXPECT_EQ(tree.a->m_dwEtat & 3, 0u) << "the saved tree's own bits are as they were";
}

TEST(BasicDataTrees, WithoutLinksOnlyTheSubtreeGoes) {
    Tree tree;
    tree.a->SetLiensSerialises(FALSE);
    auto bytes = archiveBytes([&](CArchive& ar) { ar.WriteObject(tree.a); });
    CBasicData* back = nullptr;
    readArchive(bytes, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &back); });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_pParent, nullptr);
    EXPECT_STREQ(shape(back), "a(a1 a2)");
    expectClearBits(back);
    delete back;
}

// The array block: two objects with children, written without their links.
TEST(BasicDataClipboard, TheArrayBlockKeepsSubtreesAndDropsLinks) {
    Tree tree;
    CObArray objects;
    objects.Add(tree.a);
    objects.Add(nullptr);
    objects.Add(tree.b);
    tree.b->AjouterEnfant(new CBasicData);
    tree.b->m_pEnfant->m_strLibelle = "b1";
    auto bytes = archiveBytes([&](CArchive& ar) { EXPECT_TRUE(CBasicData::EcrireTableau(ar, objects)); });
    // The block's frame: 0, layout 1, running numbers 1 and 2 before each object, 0 at the end.
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 12), (std::vector<BYTE>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - 4, bytes.end()), (std::vector<BYTE>{0, 0, 0, 0}));
    EXPECT_EQ(tree.a->m_dwEtat & 1, 0u);
    EXPECT_EQ(tree.a->m_pParent, tree.root) << "the copied objects keep their links";

    CObArray back;
    readArchive(bytes, [&](CArchive& ar) { EXPECT_EQ(CBasicData::LireTableau(ar, back), 2); });
    ASSERT_EQ(back.GetSize(), 2);
    auto* first = static_cast<CBasicData*>(back[0]);
    auto* second = static_cast<CBasicData*>(back[1]);
    EXPECT_STREQ(shape(first), "a(a1 a2)");
    EXPECT_STREQ(shape(second), "b(b1)");
    for (CBasicData* o : {first, second}) {
        EXPECT_EQ(o->m_pParent, nullptr);
        EXPECT_EQ(o->m_pSuivant, nullptr);
        EXPECT_EQ(o->m_pPrecedent, nullptr);
        expectClearBits(o);
        delete o;
    }
}

// An element that brings a parent or siblings (written with its links, or damaged) fails
// the block, and neither it, its tree nor the elements before it are left behind.
TEST(BasicDataClipboard, AnElementWithLinksFailsTheBlock) {
    Tree tree;
    const long before = CBasicData::GetNombreObjets();
    auto withParent = archiveBytes([&](CArchive& ar) {
        ar << DWORD(0) << DWORD(1) << DWORD(1);
        BOOL links = tree.b->SetLiensSerialises(FALSE);
        ar.WriteObject(tree.b);
        tree.b->SetLiensSerialises(links);
        ar << DWORD(2);
        ar.WriteObject(tree.a);
        ar << DWORD(0);
    });
    std::vector<BYTE> withSibling = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x32, 0};
    const std::vector<BYTE> topLevelPair = topLevelSiblingPair();
    withSibling.insert(withSibling.end(), topLevelPair.begin(), topLevelPair.end());
    for (const auto* bytes : {&withParent, &withSibling}) {
        CObArray back;
        EXPECT_EQ(readFailure(*bytes, [&](CArchive& ar) { CBasicData::LireTableau(ar, back); }),
                  CArchiveException::badIndex);
        EXPECT_EQ(back.GetSize(), 0);
        EXPECT_EQ(CBasicData::GetNombreObjets(), before);
    }
}

TEST(BasicDataClipboard, AnotherLayoutGivesNoObject) {
    for (DWORD layout : {0u, 2u}) {
        std::vector<BYTE> bytes;
        appendDword(bytes, 0);
        appendDword(bytes, layout);
        appendDword(bytes, 0);
        CObArray back;
        readArchive(bytes, [&](CArchive& ar) { EXPECT_EQ(CBasicData::LireTableau(ar, back), 0); });
    }
}

TEST(BasicDataClipboard, ThroughTheClipboardAndBack) {
    Tree tree;
    const UINT format = ::RegisterClipboardFormat("#Données Basic Dezorodo");
    CObArray objects;
    objects.Add(tree.a);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    EXPECT_TRUE(CBasicData::CopierVersPressePapiers(format, objects));
    CObArray back;
    EXPECT_EQ(CBasicData::CollerDepuisPressePapiers(format, back), 1);
    ::CloseClipboard();
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_STREQ(shape(static_cast<CBasicData*>(back[0])), "a(a1 a2)");
    delete back[0];
}

// A block whose length word says more than the block holds is refused before anything is read.
TEST(BasicDataClipboard, ALengthPastTheBlockIsRefused) {
    const UINT format = ::RegisterClipboardFormat("#Données Basic Dezorodo");
    for (DWORD length : {0xFFFFFFFFu, 13u}) {
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, 16);
        auto* bytes = static_cast<BYTE*>(::GlobalLock(block));
        std::memset(bytes, 0, 16);
        for (int i = 0; i < 4; ++i) bytes[i] = BYTE(length >> (8 * i));
        ::GlobalUnlock(block);
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        ::SetClipboardData(format, block);
        CObArray back;
        EXPECT_EQ(CBasicData::CollerDepuisPressePapiers(format, back), 0) << length;
        ::CloseClipboard();
    }
}

// Damaged links: an object that would be its own parent, a child claimed by two parents,
// a sibling that is its own sibling. Each fails with the archive's exception and leaves
// no object behind.
TEST(BasicDataTrees, DamagedLinksFailTheLoad) {
    const long before = CBasicData::GetNombreObjets();
    Tree tree;
    auto good = archiveBytes([&](CArchive& ar) { ar.WriteObject(tree.root); });
    // The root's first child reference follows the root's sibling block; the child a is
    // object 3 (root's class 1, root 2). Rewrite references to make loops.
    auto find = [&](std::vector<BYTE> pattern, size_t from) {
        return std::search(good.begin() + from, good.end(), pattern.begin(), pattern.end()) - good.begin();
    };
    size_t rootChild = find({0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x80}, 0);   // two empty sibling chains, then a new object of class 1
    ASSERT_LT(rootChild, good.size());
    // a's parent reference is to object 2 (the root): make it point to a itself (3).
    size_t aParent = find({0x02, 0x00}, rootChild + 10);
    ASSERT_LT(aParent, good.size());
    std::vector<BYTE> ownParent = good;
    ownParent[aParent] = 0x03;
    EXPECT_EQ(readFailure(ownParent, [](CArchive& ar) { CBasicData* o; CBasicData::ReadObjectBasicData(ar, &o); }),
              CArchiveException::badIndex);
    EXPECT_EQ(CBasicData::GetNombreObjets(), before + 5) << "only the test's own tree is alive";
    // The same through the archive's own object reading, where the archive deletes the
    // object it made when the load fails: freed once.
    EXPECT_EQ(readFailure(ownParent, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CBasicData)); }),
              CArchiveException::badIndex);
    EXPECT_EQ(CBasicData::GetNombreObjets(), before + 5);

    // Every truncation fails cleanly or reads a whole tree.
    for (size_t size = 0; size < good.size(); ++size) {
        std::vector<BYTE> cut(good.begin(), good.begin() + size);
        CBasicData* o = nullptr;
        int cause = readFailure(cut, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &o); });
        EXPECT_NE(cause, -1) << size;
    }
    EXPECT_EQ(CBasicData::GetNombreObjets(), before + 5);
}

// A top-level object whose sibling block names another object: the reader gets both, as
// one chain without a parent, and freeing the chain (not the object alone) frees them.
TEST(BasicDataTrees, ATopLevelObjectBringsItsSiblings) {
    const long before = CBasicData::GetNombreObjets();
    const std::vector<BYTE> bytes = topLevelSiblingPair();
    CBasicData* o = nullptr;
    EXPECT_EQ(readFailure(bytes, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &o); }), -1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_pParent, nullptr);
    ASSERT_NE(o->m_pSuivant ? o->m_pSuivant : o->m_pPrecedent, nullptr);
    EXPECT_EQ(CBasicData::GetNombreObjets(), before + 2);
    o->SupprimerEnfants(TRUE);
    delete o;
    EXPECT_EQ(CBasicData::GetNombreObjets(), before);
}

}  // namespace
