// The "Get model" dialog on the sample catalogues: the contents page's lines, selections
// and settings file, the products page's lazy tree, its settings file and the chosen model
// with its path, the codes put back at closing, captions and labels.
#include "model_fixture.h"

#include "catx_module.h"
#include "consult/consult_dialogs_impl.h"
#include "consult_snapshot.h"
#include "scratch_folder.h"

#include <cstring>

using namespace consulttest;

namespace {

using ModelDialog = ModelFixture;
using Lines = std::vector<std::string>;

const char asi[] = "Composants AS-Interface";

std::string dwords(std::initializer_list<DWORD> values)
{
    std::string bytes(1, char(values.size()));
    bytes += '\0';
    for (DWORD v : values) bytes.append(reinterpret_cast<const char*>(&v), 4);
    return bytes;
}

TEST_F(ModelDialog, OpensOnTheProductsOfTheFirstCatalogue)
{
    CGetModelDlg dialog(nullptr);
    prepare(dialog);
    const int result = run(dialog, {[&] {
                                        EXPECT_EQ(lines(dialog.GetContentsPage().GetList()),
                                                  (Lines{asi, "  Chapter 1", "  Chapter 2", "  Chapter 3", "Second maker"}));
                                        EXPECT_EQ(selected(dialog.GetContentsPage().GetList()), asi);
                                        // The hidden nodes of the hierarchy are left out.
                                        EXPECT_EQ(lines(dialog.GetProductPage().GetList()),
                                                  (Lines{asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "  Composants r\xE9seau", "  Mod\xE8les d'essai",
                                                         "  R\xE9seau AS-i"}));
                                        EXPECT_EQ(dialog.GetCurrentPage(), 1);
                                        EXPECT_EQ(std::string(dialog.GetSelContentCode()), "ASI");
                                        expectSnapshot(dialog.m_hWnd, "get_model_products");
                                        dialog.SelectPage(0);
                                        expectSnapshot(dialog.m_hWnd, "get_model_contents");
                                    },
                                    [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL); }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ModelDialog, HiddenCataloguesAreLeftOutButTheLastStillNamesTheSettingsFile)
{
    ASSERT_EQ(CATX_CatSetGroupVis("MK2", 0), 0);
    ASSERT_EQ(CATX_CatSetCatVis("C2", 0), 0);
    CGetModelDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     CModContentsPage& contents = dialog.GetContentsPage();
                     EXPECT_EQ(lines(contents.GetList()), (Lines{asi, "  Chapter 1", "  Chapter 3"}));
                     EXPECT_EQ(std::string(contents.GetBaseName()), "MK2");
                     ASSERT_NE(contents.RecordOf(2), nullptr);
                     EXPECT_EQ(contents.RecordOf(2)->GetKind(), 2u);
                     EXPECT_EQ(std::string(contents.RecordOf(2)->GetMasterCode()), "ASI");
                     chooseContents(dialog, "  Chapter 3");
                 },
                 // Esc in the list quits the dialog.
                 [&] { dialog.GetContentsPage().GetList().SendMessage(WM_CHAR, VK_ESCAPE); }});
    // One selected line: its count, then its index.
    EXPECT_EQ(readBytes(tree + "/MK2.m02"), std::string("\x01\x00\x02\x00", 4));
}

TEST_F(ModelDialog, ASelectionLoadsTheHierarchyOfItsCatalogueOrChapter)
{
    const struct {
        const char* line;
        const char* code;
        Lines products;
        int page; // after Enter on the line
    } cases[] = {
        {asi, "ASI", {asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"}, 1},
        {"  Chapter 1", "C1", {"Chapter 1", "  Chapter masters"}, 1},
        // A hierarchy with its title only: one line, and the contents stay shown.
        {"  Chapter 2", "C2", {"Chapter 2"}, 0},
        {"Second maker", "MK2", {"Second maker"}, 0},
    };
    CGetModelDlg dialog(nullptr);
    prepare(dialog);
    std::deque<DialogSteps::Step> steps;
    for (const auto& c : cases)
        steps.push_back([&] {
            dialog.SelectPage(0);
            chooseContents(dialog, c.line);
            EXPECT_EQ(std::string(task()->GetCurChapCode()), c.code) << c.line;
            EXPECT_EQ(std::string(dialog.GetSelContentCode()), c.code) << c.line;
            EXPECT_EQ(lines(dialog.GetProductPage().GetList()), c.products) << c.line;
            key(dialog.GetContentsPage().GetList(), VK_RETURN);
            EXPECT_EQ(dialog.GetCurrentPage(), c.page) << c.line;
        });
    steps.push_back([&] {
        // Enter on a collapsed catalogue expands it; with a title-only hierarchy page 0 stays.
        CModListHier& list = dialog.GetContentsPage().GetList();
        dialog.SelectPage(0);
        chooseContents(dialog, "Second maker");
        list.Collapse(list.GetItemId(list.GetCurSel()), FALSE);
        list.SetCurSel(0);
        list.Collapse(list.GetItemId(0), FALSE);
        EXPECT_EQ(lines(list), (Lines{asi, "Second maker"}));
        key(list, VK_RETURN);
        EXPECT_EQ(lines(list), (Lines{asi, "  Chapter 1", "  Chapter 2", "  Chapter 3", "Second maker"}));
        EXPECT_EQ(dialog.GetCurrentPage(), 0);
    });
    steps.push_back([&] { dialog.PostMessage(WM_COMMAND, IDCANCEL); });
    run(dialog, std::move(steps));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ModelDialog, AHierarchyThatCannotBeLoadedIsReportedAndEmptiesTheProducts)
{
    CATX_CtrlCloseAllDB();
    std::filesystem::remove_all(install.folder("asi/c3"));
    resources("[CATX]\nERR_CAT_WRITE=Read only here\nERR_CAT_READ=\n");
    for (short state : {1001, 1000}) {
        messages().clear();
        // Each pass opens on the first catalogue.
        std::filesystem::remove(tree + "/MK2.m02");
        task()->SetDbmsState(state);
        CGetModelDlg dialog(nullptr);
        prepare(dialog);
        run(dialog, {[&] {
                         chooseContents(dialog, "  Chapter 3");
                         EXPECT_EQ(lines(dialog.GetProductPage().GetList()), Lines{});
                         EXPECT_EQ(std::string(dialog.GetSelContentCode()), "C3");
                     },
                     [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL); }});
        EXPECT_EQ(messages(), Lines{state == 1001 ? "CATX: Read only here" : "CATX: Open error on this catalog"});
    }
}

TEST_F(ModelDialog, ExpandingReadsTheChildrenAndCollapsingDropsThem)
{
    CGetModelDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     CModListHier& list = dialog.GetProductPage().GetList();
                     EXPECT_EQ(list.GetCount(), 6) << "the levels below are not read yet";
                     // Enter on a node expands it, and again collapses it.
                     selectProduct(dialog, "  Modules esclaves");
                     key(list, VK_RETURN);
                     EXPECT_EQ(lines(list), (Lines{asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "    Num\xE9rique", "    Analogique",
                                                   "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"}));
                     expandProduct(dialog, "    Num\xE9rique");
                     EXPECT_EQ(list.GetCount(), 9);
                     // Pictures: the root, a level, a model; a catalogue and a chapter.
                     EXPECT_EQ(pictures(list, asi), std::make_pair(401, 403));
                     EXPECT_EQ(pictures(list, "    Num\xE9rique"), std::make_pair(305, 304));
                     EXPECT_EQ(pictures(list, "      Esclave num\xE9rique"), std::make_pair(136, 136));
                     EXPECT_EQ(pictures(dialog.GetContentsPage().GetList(), asi), std::make_pair(400, 400));
                     EXPECT_EQ(pictures(dialog.GetContentsPage().GetList(), "  Chapter 1"), std::make_pair(401, 403));
                     selectProduct(dialog, "  Modules esclaves");
                     key(list, VK_RETURN);
                     EXPECT_EQ(list.GetCount(), 6) << "the children are gone, not hidden";
                     expandProduct(dialog, "  Modules esclaves");
                     EXPECT_EQ(lines(list), (Lines{asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "    Num\xE9rique", "    Analogique",
                                                   "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"}));
                     // Enter on the root goes back to the contents.
                     list.SetCurSel(0);
                     key(list, VK_RETURN);
                     EXPECT_EQ(dialog.GetCurrentPage(), 0);
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL); }});
}

TEST_F(ModelDialog, TheProductsSettingsFileRestoresExpansionsInOrderAndTheSelection)
{
    {
        CGetModelDlg dialog(nullptr);
        prepare(dialog);
        run(dialog, {[&] {
                         expandProduct(dialog, "  Ma\xEEtres et passerelles");
                         selectProduct(dialog, "    Ma\xEEtre passerelle");
                     },
                     [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL); }});
    }
    // The selected model, then the expanded lines: the root (0) and Masters (node 1). The
    // block numbers the nodes level by level: Masters 1, Modules esclaves 2, Composants réseau 3, Modèles d'essai
    // 4, Réseau AS-i 5, Gateway master 6, Digital 7, ..., Digital slave 20.
    EXPECT_EQ(readBytes(tree + "/ASI.m03"), dwords({6, 0, 1}));

    const struct {
        const char* what;
        std::string bytes;
        Lines products;
        const char* selection;
    } cases[] = {
        {"as saved", dwords({6, 0, 1}),
         {asi, "  Ma\xEEtres et passerelles", "    Ma\xEEtre passerelle", "  Modules esclaves", "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"},
         "Ma\xEEtre passerelle"},
        {"in order: a child after its parent", dwords({20, 0, 2, 7}),
         {asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "    Num\xE9rique", "      Esclave num\xE9rique", "    Analogique", "  Composants r\xE9seau", "  Mod\xE8les d'essai",
          "  R\xE9seau AS-i"},
         "Esclave num\xE9rique"},
        {"unknown nodes skipped, the last restored stays selected", dwords({99, 0, 77, 2}),
         {asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "    Num\xE9rique", "    Analogique", "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"},
         "Modules esclaves"},
        {"a child before its parent is not there yet", dwords({0xFFFFFFFF, 7, 0}),
         {asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"}, asi},
        {"no selection and nothing expanded", dwords({0xFFFFFFFF}),
         {asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"}, asi},
        {"shorter than its count: as missing", dwords({6, 0, 1}).substr(0, 9),
         {asi, "  Ma\xEEtres et passerelles", "  Modules esclaves", "  Composants r\xE9seau", "  Mod\xE8les d'essai", "  R\xE9seau AS-i"}, asi},
    };
    for (const auto& c : cases) {
        writeBytes(tree + "/ASI.m03", c.bytes);
        CGetModelDlg dialog(nullptr);
        prepare(dialog);
        run(dialog, {[&] {
                         CModListHier& list = dialog.GetProductPage().GetList();
                         EXPECT_EQ(lines(list), c.products) << c.what;
                         EXPECT_EQ(selected(list), c.selection) << c.what;
                     },
                     [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL); }});
    }
}

TEST_F(ModelDialog, AModelChosenThreeLevelsDownIsStoredWithItsPath)
{
    std::memset(task()->GetModelPath(), 0x77, 10 * sizeof(CAdminTask::ModelPathEntry));
    CGetModelDlg dialog(nullptr);
    prepare(dialog);
    const int result = run(dialog, {[&] {
                                        expandProduct(dialog, "  Modules esclaves");
                                        expandProduct(dialog, "    Num\xE9rique");
                                        selectProduct(dialog, "      Esclave num\xE9rique");
                                    },
                                    // Enter on a model closes the dialog with OK.
                                    [&] { dialog.GetProductPage().GetList().SendMessage(WM_CHAR, VK_RETURN); }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(task()->GetModelNumber(), 2);
    EXPECT_EQ(std::string(task()->GetModelCode()), "ASI");
    ASSERT_EQ(task()->ModelPathCount(), 3);
    const CAdminTask::ModelPathEntry* path = task()->GetModelPath();
    const std::pair<std::string, std::string> expected[] = {{"Modules esclaves", "SLV"}, {"Num\xE9rique", "DIG"}, {"Esclave num\xE9rique", "ZD"}};
    for (int i = 0; i < 3; ++i) {
        CAdminTask::ModelPathEntry entry{};
        std::strcpy(entry.code, expected[i].first.c_str());
        std::strcpy(entry.designation, expected[i].second.c_str());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&path[i]), sizeof entry),
                  std::string(reinterpret_cast<const char*>(&entry), sizeof entry))
            << i << ": zero-filled fields, value 0";
    }
    // Both pages wrote their settings before closing.
    EXPECT_EQ(readBytes(tree + "/ASI.m03"), dwords({20, 0, 2, 7}));
    EXPECT_EQ(readBytes(tree + "/MK2.m02"), std::string("\x01\x00\x00\x00", 4));
}

} // namespace

namespace {

TEST_F(ModelDialog, WithoutTaskBothPagesStayEmptyAndTheCaptionIsTheTemplates)
{
    CGetModelDlg dialog(nullptr);
    const int result = run(dialog, {[&] {
                                        EXPECT_EQ(DialogSteps::text(dialog.m_hWnd), "Get model");
                                        EXPECT_EQ(lines(dialog.GetContentsPage().GetList()), Lines{});
                                        EXPECT_EQ(lines(dialog.GetProductPage().GetList()), Lines{});
                                        EXPECT_EQ(dialog.GetCurrentPage(), 0);
                                        key(dialog.GetContentsPage().GetList(), VK_RETURN);
                                        EXPECT_EQ(dialog.GetCurrentPage(), 0);
                                    },
                                    [&] { dialog.GetContentsPage().GetList().SendMessage(WM_CHAR, VK_ESCAPE); }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(std::filesystem::is_empty(tree)) << "nothing to remember";
}

} // namespace

namespace {

// A bitmap's pixels as 32-bit colours, top row first.
std::vector<DWORD> bitsOf(HBITMAP bitmap)
{
    BITMAP info{};
    if (bitmap == NULL || !::GetObject(bitmap, sizeof info, &info)) return {};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(size_t(info.bmWidth) * size_t(info.bmHeight));
    HDC screen = ::GetDC(NULL);
    ::GetDIBits(screen, bitmap, 0, UINT(info.bmHeight), bits.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, screen);
    return bits;
}

// The user's-parts library, which CATX loads before itself, holds bitmaps of the same
// numbers as the product tree's folder pictures (304 to 306). The dialog opened through
// CATX's entry point works in CATX's own module context, so the tree and every other
// lookup of the class library on its behalf find CATX's pictures.
TEST_F(ModelDialog, OpenedThroughTheLibraryItTakesTheLibrarysOwnPictures)
{
    HMODULE parts = ::GetModuleHandle("xtra");
    ASSERT_NE(parts, nullptr) << "the user's-parts library is loaded with CATX";
    const HINSTANCE own = catx::moduleInstance();
    for (UINT id : {304u, 305u, 306u})
        ASSERT_NE(bitsOf(::LoadBitmap(own, MAKEINTRESOURCE(id))), bitsOf(::LoadBitmap(parts, MAKEINTRESOURCE(id))))
            << "the two libraries' bitmaps " << id << " differ";
    std::vector<HINSTANCE> found;
    std::vector<std::vector<DWORD>> loaded;
    DialogSteps driver({[&] {
                            for (UINT id : {304u, 305u, 306u}) {
                                found.push_back(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP));
                                CBitmap picture;
                                picture.LoadBitmap(id);
                                loaded.push_back(bitsOf(HBITMAP(picture.GetSafeHandle())));
                            }
                        },
                        [&] { ::PostMessage(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0); }});
    catx::consult::consultDialogs()->GetModel({task(), task()->GetTreeDir(), ""});
    EXPECT_EQ(driver.remaining(), 0u);
    ASSERT_EQ(found.size(), 3u);
    for (size_t i = 0; i < found.size(); ++i) {
        const UINT id = UINT(304 + i);
        EXPECT_EQ(found[i], own) << "bitmap " << id;
        EXPECT_EQ(loaded[i], bitsOf(::LoadBitmap(own, MAKEINTRESOURCE(id)))) << "bitmap " << id;
    }
}

} // namespace
