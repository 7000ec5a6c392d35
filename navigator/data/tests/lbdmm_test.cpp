// The multi-brand handle interface on bases built through its editing operations:
// sessions and their conflicts, reads, tree walks, searches, filters and iterations.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "mm_fixture.h"

using namespace mmtest;

TEST(MMSessions, ConflictsHandlesAndRefusals) {
    EmptyBase base;
    const std::string& folder = base.path();
    int32_t shared = 0, other = 0;
    EXPECT_EQ(LBDMM_OpenBase(folder.c_str(), 0, shared), LBDMM_CONFLICT) << "open exclusively already";
    EXPECT_EQ(LBDMM_OpenBase((folder + "/").c_str(), 0, other), LBDMM_OPENFAILED)
        << "written differently, no conflict here: the engine refuses the second open";
    EXPECT_EQ(LBDMM_CloseBase(base.handle), LBDMM_OK);
    EXPECT_EQ(LBDMM_CloseBase(base.handle), LBDMM_BADHANDLE);
    ASSERT_EQ(LBDMM_OpenBase(folder.c_str(), 0, shared), LBDMM_OK);
    ASSERT_EQ(LBDMM_OpenBase(folder.c_str(), 0, other), LBDMM_OK);
    EXPECT_NE(shared, other);
    int32_t exclusive = 0;
    EXPECT_EQ(LBDMM_OpenBase(folder.c_str(), 1, exclusive), LBDMM_CONFLICT);
    EXPECT_EQ(LBDMM_OpenBase((folder + "/").c_str(), 0, exclusive), LBDMM_OK);
    EXPECT_EQ(LBDMM_CloseBase(exclusive), LBDMM_OK);
    EXPECT_EQ(LBDMM_OpenBase(folder.c_str(), 2, exclusive), LBDMM_BADMODE);
    EXPECT_EQ(LBDMM_CreateEntryNode(shared, 101, "x"), LBDMM_NOTEXCLUSIVE);
    EXPECT_EQ(LBDMM_InitializeBase(shared), LBDMM_NOTEXCLUSIVE);

    // A failed open keeps its handle number and its inert session.
    int32_t failed = 0, next = 0;
    const std::string missing = base.file("missing");
    EXPECT_EQ(LBDMM_OpenBase(missing.c_str(), 0, failed), LBDMM_NOFILES_S);
    EXPECT_EQ(LBDMM_OpenBase(missing.c_str(), 1, next), LBDMM_NOFILES_X);
    EXPECT_EQ(next, failed + 1);
    EXPECT_EQ(LBDMM_CloseBase(failed), LBDMM_BADHANDLE);
    EXPECT_EQ(LBDMM_GetEntryNode(failed, 101), LBDMM_BADHANDLE);
    EXPECT_EQ(LBDMM_CloseBase(shared), LBDMM_OK);
    EXPECT_EQ(LBDMM_CloseBase(other), LBDMM_OK);
    base.handle = 0;
}

// The program's navigator session is a static made before its first base and closes its
// bases when it ends, after the library's statics ended: in a process of its own, a close
// registered to run then answers that the handle is no longer open.
TEST(MMSessionsDeathTest, ABaseClosedAfterTheLibrarysStaticsEnded) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static int32_t handle = 0;
            std::atexit([] { std::_Exit(LBDMM_CloseBase(handle) == LBDMM_BADHANDLE ? 0 : 2); });
            handle = (new EmptyBase)->handle;
            std::exit(handle > 0 ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

TEST(MMSessions, TwoBasesAnsweredInTurn) {
    SampleBase first;
    EmptyBase second;
    EXPECT_EQ(LBDMM_CreateEntryNode(second.handle, 103, "Ranges"), 1);
    EXPECT_EQ(LBDMM_GetEntryNode(first.handle, 103), 0);
    EXPECT_EQ(LBDMM_GetEntryNode(second.handle, 103), 3);
    EXPECT_EQ(LBDMM_GetEntryNode(first.handle, 102), 2);
    EXPECT_EQ(LBDMM_GetEntryNode(second.handle, 102), 0);
}

TEST(MMRead, EntryNodesNodeInformationAndDocuments) {
    SampleBase base;
    const int32_t h = base.handle;
    EXPECT_EQ(LBDMM_GetEntryNode(h, 99), LBDMM_BADENTRY);
    EXPECT_EQ(LBDMM_GetEntryNode(h, 201), LBDMM_BADENTRY);
    EXPECT_EQ(LBDMM_GetEntryNode(h, 101), 1);
    EXPECT_EQ(LBDMM_GetEntryNode(h, 104), 0);

    CMMNodeInfo info;
    ASSERT_EQ(LBDMM_GetNodeInfo(h, base.m1, info), LBDMM_OK);
    EXPECT_EQ(info.nodeNumber, base.m1);
    EXPECT_EQ(info.label, "D\xE9tecteur inductif");
    EXPECT_EQ(info.code, "M01");
    EXPECT_EQ(info.modelCode, "ASI");
    EXPECT_EQ(info.modelNumber, 1);
    EXPECT_EQ(info.nodeType, 5);
    EXPECT_EQ(info.documentType, 4);
    EXPECT_EQ(info.description, "Inductive sensor");
    EXPECT_EQ(info.hasDescription, 1);
    EXPECT_EQ(info.found, 1);
    EXPECT_EQ(info.linkPosition, 0);
    ASSERT_EQ(LBDMM_GetNodeInfo(h, base.sensors, info), LBDMM_OK);
    EXPECT_EQ(info.childCount, 2);
    EXPECT_EQ(info.found, 0);
    EXPECT_EQ(LBDMM_GetNodeInfo(h, 4242, info), LBDMM_NONODE);

    uint16_t type = 0;
    EXPECT_EQ(LBDMM_GetNodeType(h, base.m2, type), LBDMM_OK);
    EXPECT_EQ(type, 2);
    int32_t node = 0;
    EXPECT_EQ(LBDMM_FindNodeByCode(h, "M02", node), LBDMM_OK);
    EXPECT_EQ(node, base.m2);
    EXPECT_EQ(LBDMM_FindNodeByCode(h, "nothing", node), LBDMM_NOTFOUND);
    EXPECT_EQ(LBDMM_FindNodeByModel(h, "ASI", 2, node), LBDMM_OK);
    EXPECT_EQ(node, base.m2);
    EXPECT_EQ(LBDMM_FindNodeByModel(h, "asi", 2, node), LBDMM_NOTFOUND);
    EXPECT_EQ(LBDMM_FindNodeOfCode(h, "M01", node), 1);

    CMMNodeData data;
    ASSERT_EQ(LBDMM_GetNodeData(h, "D01", data), LBDMM_OK);
    EXPECT_EQ(data.title, "Photo");
    EXPECT_EQ(data.filePath, "pictures\\d1.png");
    EXPECT_EQ(data.documentNumber, 77);
    EXPECT_EQ(data.description, "A picture");
    EXPECT_EQ(LBDMM_GetNodeData(h, "none", data), LBDMM_NODOCUMENT);
    CStringArray children;
    EXPECT_EQ(LBDMM_GetChildCodes(h, base.m1, children, 1, 999), LBDMM_OK);
    ASSERT_EQ(children.GetSize(), 1);
    EXPECT_EQ(children[0], "D01");
    EXPECT_EQ(LBDMM_NodeHasCategory(h, 1, base.m1), 1);
    EXPECT_EQ(LBDMM_CodeHasCategory(h, 1, "M01"), 1);
    EXPECT_EQ(LBDMM_CodeHasCategory(h, 2, "M01"), 0);
    EXPECT_EQ(LBDMM_DocumentExists(h, "M01"), 1) << "a model node's own document";
    EXPECT_EQ(LBDMM_NodeExists(h, base.m1), 1);
    CString text;
    EXPECT_EQ(LBDMM_GetText(h, 10, text), LBDMM_OK);
    EXPECT_EQ(text, "Sample base");
    EXPECT_EQ(LBDMM_GetRecordCode(h, 11, text), LBDMM_NOTFOUND);
    EXPECT_EQ(LBDMM_GetFolder(h, 3, text), LBDMM_OK);
    EXPECT_EQ(text, "pictures");
}

TEST(MMRead, ChildrenPathsAndParents) {
    SampleBase base;
    const int32_t h = base.handle;
    CDWordArray list;
    EXPECT_EQ(LBDMM_GetChildren(h, 2, 0, list), LBDMM_OK);
    EXPECT_EQ(numbers(list), (std::vector<int32_t>{base.sensors, base.cables}));
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetChildren(h, 2, 1, list), LBDMM_OK) << "mode 1 lists the models below groups";
    EXPECT_EQ(numbers(list), (std::vector<int32_t>{base.m1, base.m2, base.m1}));
    EXPECT_EQ(LBDMM_GetChildren(h, 2, 2, list), LBDMM_MISSING);
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetPath(h, base.m1, list), LBDMM_OK);
    EXPECT_EQ(numbers(list), (std::vector<int32_t>{base.m1, base.sensors, 2}));
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetParentsOfCode(h, "M01", 0, list), LBDMM_OK);
    EXPECT_EQ(numbers(list), (std::vector<int32_t>{base.sensors, base.cables}));
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetParentsOfCode(h, "M01", 101, list), LBDMM_OK) << "parents of another type";
    EXPECT_TRUE(numbers(list).empty());

    // With brand 7 only M2 passes, and no parent of it carries the brand.
    ASSERT_EQ(LBDMM_SetBrand(h, 7), LBDMM_OK);
    int32_t node = 0;
    EXPECT_EQ(LBDMM_FindNodeByCode(h, "M01", node), LBDMM_HIDDEN);
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetChildren(h, base.sensors, 0, list), LBDMM_OK);
    EXPECT_EQ(numbers(list), (std::vector<int32_t>{base.m2}));
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetParentsOfCode(h, "M02", 0, list), LBDMM_OK);
    EXPECT_TRUE(numbers(list).empty());
    EXPECT_EQ(LBDMM_SetBrand(h + 100, 0), LBDMM_MISSING);
    EXPECT_EQ(LBDMM_SetBrand(0, 0), LBDMM_OK);
}

TEST(MMRead, SearchesInEveryModeWithAccents) {
    SampleBase base;
    const std::string longText(300, 'x');  // any length is searched
    const int32_t h = base.handle;
    struct Case {
        const char* text;
        int16_t mode;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {"detecteur", 0, {base.m1}},
        {"D\xC9TECTEUR", 0, {base.m1}},
        {"capteur\\optique", 1, {base.m2}},
        {"capteur\\inductif", 0, {}},
        {"", 2, {1, 2, base.sensors, base.cables}},
        {"sensors", 1, {}},
        {"inductif", 1000, {base.m1, base.m1}},
        {"s", 1002, {1, 2}},  // each branch ends at the first node taken
        {"\xE9", 1001, {base.m1, base.m2, base.m1}},  // é folds to e
        {longText.c_str(), 0, {}},
    };
    for (const Case& c : cases) {
        CDWordArray found;
        EXPECT_EQ(LBDMM_Search(h, c.text, c.mode, found, 1), LBDMM_OK);
        EXPECT_EQ(numbers(found), c.expected) << c.text << " mode " << c.mode;
    }
}

TEST(MMRead, IterationsInStorageOrder) {
    SampleBase base;
    const int32_t h = base.handle;
    std::vector<std::string> documents, nodeCodes;
    CString code;
    for (int32_t r = LBDMM_NextDocumentCode(h, "", code); r == LBDMM_OK && documents.size() < 10;
         r = LBDMM_NextDocumentCode(h, CString(code), code))
        documents.push_back(std::string(code));
    EXPECT_EQ(documents, (std::vector<std::string>{"D01", "M01", "M02"}));
    for (int32_t r = LBDMM_NextNodeCode(h, "", code); r == LBDMM_OK && nodeCodes.size() < 10;
         r = LBDMM_NextNodeCode(h, CString(code), code))
        nodeCodes.push_back(std::string(code));
    EXPECT_EQ(nodeCodes, (std::vector<std::string>{"M01", "M02"}));
    EXPECT_EQ(LBDMM_NextNodeCode(h, "M02", code), LBDMM_END);
    EXPECT_TRUE(code.IsEmpty());
    EXPECT_EQ(LBDMM_NextNodeCode(h, "none", code), LBDMM_NOTFOUND);
    int16_t type = 0;
    EXPECT_EQ(LBDMM_NextFolderType(h, -1, type), LBDMM_OK);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(LBDMM_NextFolderType(h, 3, type), LBDMM_END);
    EXPECT_EQ(LBDMM_NextFolderType(h, 4, type), LBDMM_NOTFOUND);
}

namespace {

void writeList(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

} // namespace

TEST(MMFilters, ShowOnlyAndHideKeepParentsOfVisibleNodes) {
    SampleBase base;
    const int32_t h = base.handle;
    const std::string list = base.file("codes.txt");
    struct Case {
        const char* what;
        bool show;
        std::string text;
        int32_t result;
        std::vector<int32_t> visible, hidden;
    };
    const Case cases[] = {
        {"only comments", true, "// M1\n  \nab\n", LBDMM_NOTFOUND, {base.m1, base.m2, base.sensors}, {}},
        {"show M2", true, "  M02  \n", LBDMM_OK, {base.m2, base.sensors, 2}, {base.m1, base.cables}},
        {"show M1", true, "M01\r\nM1\n", LBDMM_NOTFOUND, {}, {}},  // "M01\r" is not M1
        {"hide M1", false, "M01\n", LBDMM_OK, {base.m2, base.sensors, 2}, {base.m1, base.cables}},
        {"hide nothing listed", false, "XX1\n", LBDMM_NOTFOUND, {base.m1, base.m2}, {}},
    };
    for (const Case& c : cases) {
        writeList(list, c.text);
        EXPECT_EQ(c.show ? LBDMM_SetShowFilter(h, list.c_str()) : LBDMM_SetHideFilter(h, list.c_str()), c.result)
            << c.what;
        for (int32_t n : c.visible) EXPECT_EQ(LBDMM_NodeExists(h, n), 1) << c.what << " " << n;
        for (int32_t n : c.hidden) EXPECT_EQ(LBDMM_NodeExists(h, n), 0) << c.what << " " << n;
    }
    EXPECT_EQ(LBDMM_ShowOnlyCodes(h, base.file("missing.txt").c_str()), LBDMM_NOLIST);
    writeList(list, "M02\n");
    ASSERT_EQ(LBDMM_ShowOnlyCodes(h, list.c_str()), LBDMM_OK);
    CMMNodeInfo info;
    EXPECT_EQ(LBDMM_GetNodeInfo(h, base.m1, info), LBDMM_HIDDEN);
    CDWordArray found;
    EXPECT_EQ(LBDMM_Search(h, "", 1, found, 1), LBDMM_OK);
    EXPECT_EQ(numbers(found), (std::vector<int32_t>{base.m2}));
}

TEST(MMTree, ACycleOfNodeRecordsEndsEveryWalk) {
    SampleBase base;
    const int32_t h = base.handle;
    // Sensors goes under M1 too: M1 -> Sensors -> M1 ...; and a code for Sensors to attach.
    int32_t looped = 0;
    ASSERT_EQ(LBDMM_CreateModelNode(h, nodeInfo(6, "Loop", "L01"), codes({}), looped), LBDMM_OK);
    ASSERT_EQ(LBDMM_AttachNode(h, "L01", base.m1, 0), LBDMM_OK);
    ASSERT_EQ(LBDMM_AttachNode(h, "M01", looped, 0), LBDMM_OK);
    CDWordArray list;
    EXPECT_EQ(LBDMM_GetPath(h, looped, list), LBDMM_OK) << "the first node record of M1 has a root";
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetChildren(h, base.sensors, 1, list), LBDMM_OK);
    list.RemoveAll();
    EXPECT_EQ(LBDMM_Search(h, "nothing", 1000, list, 1), LBDMM_OK);
    EXPECT_EQ(list.GetSize(), 0);
    const std::string file = base.file("codes.txt");
    writeList(file, "L01\n");
    EXPECT_EQ(LBDMM_ShowOnlyCodes(h, file.c_str()), LBDMM_OK);
    EXPECT_EQ(LBDMM_NodeExists(h, looped), 1);
}

TEST(MMEdit, EditingEdgeCases) {
    SampleBase base;
    const int32_t h = base.handle;
    int32_t node = 0;
    EXPECT_EQ(LBDMM_CreateModelNode(h, nodeInfo(5, "Again", "M01"), codes({}), node), LBDMM_USED);
    EXPECT_EQ(LBDMM_CreateModelNode(h, nodeInfo(100, "Group", "M01"), codes({"D01"}), node), LBDMM_OK)
        << "a grouping node takes a used code as a link only";
    CMMNodeInfo info;
    ASSERT_EQ(LBDMM_GetNodeInfo(h, node, info), LBDMM_OK);
    EXPECT_EQ(info.found, 0);
    EXPECT_EQ(LBDMM_CreateEntryNode(h, 101, "Twice"), 1);
    CMMNodeInfo entry;
    ASSERT_EQ(LBDMM_GetNodeInfo(h, 1, entry), LBDMM_OK);
    EXPECT_EQ(entry.label, "Functions") << "the second call wrote nothing";
    EXPECT_EQ(LBDMM_CreateNode(h, nodeInfo(103, "Range"), codes({}), 0, 0, node), LBDMM_NOTFOUND);
    EXPECT_EQ(LBDMM_CreateNode(h, nodeInfo(99, "Bad"), codes({}), 0, 0, node), LBDMM_BADENTRY);
    EXPECT_EQ(LBDMM_CreateEntryNode(h, 103, "Ranges"), 1);
    int32_t range = 0;
    EXPECT_EQ(LBDMM_CreateNode(h, nodeInfo(103, std::string(70, 'r').c_str()), codes({}), 0, 0, range), LBDMM_OK);
    ASSERT_EQ(LBDMM_GetNodeInfo(h, range, info), LBDMM_OK);
    EXPECT_EQ(info.label, CString(std::string(59, 'r').c_str()));
    CDWordArray path;
    EXPECT_EQ(LBDMM_GetPath(h, range, path), LBDMM_OK);
    EXPECT_EQ(numbers(path), (std::vector<int32_t>{range, 3}));
    // A sibling places the new child after it.
    int32_t between = 0;
    EXPECT_EQ(LBDMM_CreateNode(h, nodeInfo(102, "Between"), codes({}), 2, base.sensors, between), LBDMM_OK);
    CDWordArray children;
    EXPECT_EQ(LBDMM_GetChildren(h, 2, 0, children), LBDMM_OK);
    EXPECT_EQ(numbers(children), (std::vector<int32_t>{base.sensors, between, base.cables}));
    EXPECT_EQ(LBDMM_AttachNode(h, "M02", 0, 0), LBDMM_MISSING);
    EXPECT_EQ(LBDMM_AttachNode(h, "none", 2, 0), LBDMM_NODATA);
    EXPECT_EQ(LBDMM_AddNodeLinks(h, 4242, codes({"D01"})), LBDMM_NODATA);
    EXPECT_EQ(LBDMM_AddNodeLinks(h, base.m2, codes({"D01"})), LBDMM_OK);
    CStringArray childCodes;
    EXPECT_EQ(LBDMM_GetChildCodes(h, base.m2, childCodes, 1, 1), LBDMM_OK);
    EXPECT_EQ(childCodes.GetSize(), 1);

    // Texts: 82 characters are two lines, 83 three.
    const std::string longText(83, 'd');
    EXPECT_EQ(LBDMM_SetNodeTexts(h, base.m1, "New label", longText.c_str()), LBDMM_OK);
    ASSERT_EQ(LBDMM_GetNodeInfo(h, base.m1, info), LBDMM_OK);
    EXPECT_EQ(info.label, "New label");
    EXPECT_EQ(info.description, CString(longText.c_str()));
    EXPECT_EQ(LBDMM_SetDocumentDescription(h, "D01", ""), LBDMM_OK);
    CMMNodeData data;
    ASSERT_EQ(LBDMM_GetNodeData(h, "D01", data), LBDMM_OK);
    EXPECT_TRUE(data.description.IsEmpty());
    EXPECT_EQ(LBDMM_SetDocumentDescription(h, "none", "x"), LBDMM_NOTFOUND);
    EXPECT_EQ(LBDMM_SetNodeLabel(h, 4242, "x"), LBDMM_NOTFOUND);
    CMMNodeData again;
    again.code = "D01";
    EXPECT_EQ(LBDMM_CreateDocument(h, again), LBDMM_USED);
    EXPECT_EQ(LBDMM_InitializeBase(h), LBDMM_OK);
    EXPECT_EQ(LBDMM_GetEntryNode(h, 101), 0);
}
