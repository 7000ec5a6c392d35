// The item dialogs of the tree driven as a person would: a directory created in its
// place or renamed, names unique per level, the hidden prefix column; and the deletions
// of a directory's subtree and of one part number, with their link records and article
// data, all or nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "dialog_steps.h"
#include "prdx/prdx.h"
#include "win32/msgbox.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra/item_dialogs.h"
#include "xtra/xtra.h"
#include "xtra/xtra_app.h"

using namespace xtratest;

namespace {

std::vector<std::string> messages;
int answerMessage(HWND, LPCSTR text, LPCSTR title, UINT type)
{
    messages.push_back(std::string(text != nullptr ? text : "") + "|" + (title != nullptr ? title : "") + "|" +
                       std::to_string(type & MB_ICONMASK));
    return IDOK;
}

XtraPathEntry pathEntry(WORD kind, const char* name, const char* prefix, const char* fabr = "")
{
    XtraPathEntry e{};
    e.kind = kind;
    std::strncpy(e.name, name, sizeof e.name - 1);
    std::strncpy(e.prefix, prefix, sizeof e.prefix - 1);
    std::strncpy(e.fabr, fabr, sizeof e.fabr - 1);
    return e;
}

// Types `text` into the control `id` in place of what it holds.
void typeInto(HWND dialog, int id, const char* text)
{
    SetDlgItemText(dialog, id, "");
    DialogSteps::click(dialog, id);
    win32TypeText(text);
}

class ItemDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32UseManualClock(true);
        previousHook = win32SetMessageBoxHook(answerMessage);
        messages.clear();
        const std::string database = folder.sub("db"), articles = folder.sub("art");
        ASSERT_TRUE(createCatalogue(database));
        ASSERT_TRUE(createArticleBase(articles));
        const std::vector<BYTE> request = openRequest("USR", "TSK", database, folder.path() + "/");
        const std::vector<BYTE> base = articleBlock(articles);
        // The dialogs work on the calling process's catalogue (key 0).
        ASSERT_EQ(XTRA_OpenActivCat(0, reinterpret_cast<const XtraOpenRecord*>(request.data()), 1,
                                    reinterpret_cast<const XtraArticleBaseRecord*>(base.data()), XTRA_MODE_WRITE,
                                    "Client"),
                  0);
        ASSERT_TRUE(caller.CreateEx(0, AfxRegisterWndClass(0), "Client", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 200), NULL, 0));
    }
    void TearDown() override
    {
        XTRA_CloseActivCat(0);
        caller.DestroyWindow();
        win32SetMessageBoxHook(previousHook);
        CWnd::DeleteTempMap();
        win32PumpMessages();
    }
    CAddCatalogue& catalogue() { return *xtraApp()->FindCatalogue(0); }
    VistaDb* db() { return catalogue().GetDb(); }
    LONG number() { return catalogue().GetNumber(); }

    // A directory created under `owner` after its last child.
    RdmAddr directory(RdmAddr owner, const char* name, const char* prefix = "")
    {
        CFabrRecord parent(db()), item(db());
        EXPECT_TRUE(parent.SetAddress(owner) && parent.SetOwner());
        item.SetName(name);
        item.SetText44(prefix);
        EXPECT_TRUE(item.CreateAtEnd());
        return item.GetAddress();
    }
    // The names of the children of `owner`, in the set's order.
    std::vector<std::string> children(RdmAddr owner)
    {
        std::vector<std::string> names;
        CFabrRecord parent(db()), child(db());
        if (!parent.SetAddress(owner) || !parent.SetOwner()) return names;
        for (BOOL found = child.FirstMember(); found; found = child.NextMember())
            names.push_back(std::string(child.GetName()));
        return names;
    }
    RdmAddr childNamed(RdmAddr owner, const char* name)
    {
        CFabrRecord parent(db()), child(db());
        if (!parent.SetAddress(owner) || !parent.SetOwner()) return 0;
        for (BOOL found = child.FirstMember(); found; found = child.NextMember())
            if (child.GetName() == name) return child.GetAddress();
        return 0;
    }
    // A part number filed under maker M1 / group G1 / `dir`, with its article data.
    void partWithData(const char* reference, const char* dir)
    {
        const XtraPathEntry path[3] = {pathEntry(XTRA_LEVEL_FABR, "Maker", "MP", "M1"),
                                       pathEntry(XTRA_LEVEL_GROUP, "Group", "GP"), pathEntry(XTRA_LEVEL_DIRECTORY, dir, "DP")};
        XtraQuantityRules q{};
        q.minimum = 1;
        q.maximum = 10;
        q.step = 1;
        std::strcpy(q.unit, "pce");
        std::strcpy(q.prefix, "GP");
        XtraPartRecord p{};
        p.batch = 1;
        std::strcpy(p.fabr, "M1");
        std::strncpy(p.reference, reference, sizeof p.reference - 1);
        std::strcpy(p.description, "Part");
        ASSERT_EQ(XTRA_RefCreate(0, 3, path, &q, &p), 0);
        PRDXADD_FabrCreate(number(), "M1", "Maker", 0, nullptr);
        PRDXADD_FamCreate(number(), "M1", "G1", "Group", 0, nullptr);
        ASSERT_EQ(PRDXADD_ArtCreate(number(), "M1", "G1", reference, 0, nullptr), 0);
    }
    bool hasArticleData(const char* reference)
    {
        std::vector<BYTE> values(64 * 64);
        WORD count = 0;
        return PRDXADD_ArtInqData(number(), "M1", reference, 64, &count, values.data()) == 0;
    }
    WORD parts(const char* reference)
    {
        WORD count = 0;
        XTRA_InqRefExistNb(0, "M1", reference, &count);
        return count;
    }
    RdmAddr refAddress(const char* reference)
    {
        CRefRecord ref(db());
        return catalogue().FindRef("M1", reference, ref) ? ref.GetAddress() : 0;
    }
    int runDirectory(CHierRef& dialog, std::deque<DialogSteps::Step> script)
    {
        DialogSteps steps(std::move(script));
        const int result = int(dialog.DoModal());
        EXPECT_EQ(steps.remaining(), 0u);
        return result;
    }

    TempFolder folder;
    CWnd caller;
    MessageBoxHook previousHook = nullptr;
};

TEST_F(ItemDialogs, DirectoryIsCreatedInItsPlace)
{
    const struct {
        const char* after;
        std::vector<std::string> order;
    } cases[] = {{nullptr, {"B", "C", "New"}}, {"B", {"B", "New", "C"}}, {"C", {"B", "C", "New"}}};
    for (const auto& c : cases) {
        const RdmAddr top = directory(catalogue().GetTopRecord(), c.after ? c.after : "none");
        directory(top, "B");
        directory(top, "C");
        CHierRef dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetDatabase(db());
        dialog.SetDefaultPrefix("ZZ");
        if (c.after != nullptr) dialog.SetInsertAfter(childNamed(top, c.after));
        CFabrRecord parent(db());
        ASSERT_TRUE(parent.SetAddress(top) && parent.SetOwner());
        const int result = runDirectory(dialog, {[](HWND d) {
                                                     EXPECT_EQ(DialogSteps::text(d), "Directory");
                                                     EXPECT_EQ(DialogSteps::text(d, 1252), "")
                                                         << "the default prefix is not shown";
                                                     typeInto(d, 1250, "New");
                                                     typeInto(d, 1252, "NPXX");
                                                     DialogSteps::click(d, IDOK);
                                                 }});
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(children(top), c.order) << (c.after ? c.after : "at the end");
        CFabrRecord created(db());
        ASSERT_TRUE(created.SetAddress(dialog.GetItem()));
        EXPECT_EQ(created.GetName(), "New");
        EXPECT_EQ(created.GetText44(), "NPX") << "the prefix edit holds 3 characters";
        EXPECT_EQ(created.GetText34(), "");
        EXPECT_EQ(created.GetId(), 0);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ItemDialogs, DirectoryNamesAreUniquePerLevel)
{
    const RdmAddr top = catalogue().GetTopRecord();
    const RdmAddr b = directory(top, "B", "BP");
    directory(top, "C");
    directory(b, "Inner");
    const struct {
        RdmAddr item;
        const char* name;
        bool refused;
    } cases[] = {
        {0, "B", true},           // a sibling bears it
        {0, "b", false},          // letter case counts
        {0, "Inner", false},      // another level
        {b, "B", false},          // its own name
        {b, "C", true},           // renamed onto a sibling
    };
    for (const auto& c : cases) {
        messages.clear();
        CHierRef dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetDatabase(db());
        dialog.SetItem(c.item);
        const std::vector<std::string> before = children(top);
        std::deque<DialogSteps::Step> script = {[&](HWND d) {
            if (c.item != 0) {
                EXPECT_EQ(DialogSteps::text(d, 1250), "B") << "the record fills the edits";
            }
            typeInto(d, 1250, c.name);
            DialogSteps::click(d, IDOK);
        }};
        if (c.refused) script.push_back([](HWND d) { DialogSteps::click(d, IDCANCEL); });
        CFabrRecord parent(db());
        ASSERT_TRUE(parent.SetAddress(top) && parent.SetOwner());
        const int result = runDirectory(dialog, script);
        EXPECT_EQ(result, c.refused ? IDCANCEL : IDOK) << c.name;
        if (c.refused) {
            EXPECT_EQ(messages, std::vector<std::string>{"Name already exists in this level ! |Additional catalogue|" +
                                                         std::to_string(MB_ICONSTOP)});
            EXPECT_EQ(children(top), before) << c.name;
        }
    }
    CFabrRecord renamed(db());
    ASSERT_TRUE(renamed.SetAddress(b));
    EXPECT_EQ(renamed.GetName(), "B");
    EXPECT_EQ(renamed.GetText44(), "BP");
    EXPECT_EQ(children(b), std::vector<std::string>{"Inner"}) << "a rename keeps the children";
}

TEST_F(ItemDialogs, HiddenPrefixColumnKeepsThePrefix)
{
    ASSERT_TRUE(catalogue().SetColumnVis(xtra::columnHidden, 405));
    const RdmAddr dir = directory(catalogue().GetTopRecord(), "Old", "OP");
    CHierRef dialog(catalogue().GetCaptionMap(), &caller);
    dialog.SetDatabase(db());
    dialog.SetItem(dir);
    EXPECT_EQ(runDirectory(dialog, {[](HWND d) {
                  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1252)));
                  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1052)));
                  typeInto(d, 1250, "Renamed");
                  DialogSteps::click(d, IDOK);
              }}),
              IDOK);
    CFabrRecord item(db());
    ASSERT_TRUE(item.SetAddress(dir));
    EXPECT_EQ(item.GetName(), "Renamed");
    EXPECT_EQ(item.GetText44(), "OP");

    CHierRef noDatabase(catalogue().GetCaptionMap(), &caller);
    EXPECT_EQ(noDatabase.DoModal(), 0);
}

TEST_F(ItemDialogs, DeletingADirectoryRemovesItsSubtreeAfterward)
{
    partWithData("P1", "D1");
    partWithData("P2", "D1");
    partWithData("P3", "D2");
    // A link record naming P1, and one naming a part number of another maker.
    CArticleLinkRecord link(db()), other(db());
    link.SetFabr("M1");
    link.SetDataText("P1");
    other.SetFabr("M2");
    other.SetDataText("P1");
    ASSERT_TRUE(link.Create(FALSE) && other.Create(FALSE));
    // A part number the article base does not know is deleted all the same.
    partWithData("P4", "D2");
    ASSERT_EQ(PRDXADD_ArtDelete(number(), "M1", "P4"), 0);

    const RdmAddr maker = childNamed(catalogue().GetTopRecord(), "Maker");
    const RdmAddr group = childNamed(maker, "Group");
    ASSERT_EQ(children(group), (std::vector<std::string>{"D1", "D2"}));
    CHierRef deleter(catalogue().GetCaptionMap(), &caller);
    deleter.SetDatabase(db());
    deleter.SetCatalogueNo(number());
    deleter.SetArticleBase(TRUE);
    EXPECT_EQ(deleter.DeleteItem(0, TRUE), FALSE);
    EXPECT_EQ(deleter.DeleteItem(maker, FALSE), TRUE);
    EXPECT_EQ(children(catalogue().GetTopRecord()), std::vector<std::string>{"Maker"}) << "the item itself stays";
    EXPECT_TRUE(children(maker).empty());
    for (const char* reference : {"P1", "P2", "P3", "P4"}) {
        EXPECT_EQ(parts(reference), 0) << reference;
        EXPECT_FALSE(hasArticleData(reference)) << reference;
    }
    CArticleLinkRecord remaining(db());
    std::vector<std::string> links;
    for (BOOL found = remaining.FirstOfType(); found; found = remaining.NextInFile())
        links.push_back(std::string(remaining.GetFabr()) + "/" + std::string(remaining.GetDataText()));
    EXPECT_EQ(links, std::vector<std::string>{"M2/P1"});

    EXPECT_EQ(deleter.DeleteItem(maker, TRUE), TRUE);
    EXPECT_TRUE(children(catalogue().GetTopRecord()).empty());
}

TEST_F(ItemDialogs, AFailedDeletionLeavesEverything)
{
    partWithData("P1", "D1");
    const RdmAddr maker = childNamed(catalogue().GetTopRecord(), "Maker");
    const RdmAddr group = childNamed(maker, "Group");
    // A damaged tree: the maker hangs below a directory of its own subtree, after the
    // group that holds P1.
    const RdmAddr loop = directory(maker, "Loop");
    CFabrRecord m(db()), l(db());
    ASSERT_TRUE(m.SetAddress(maker) && m.Disconnect());
    ASSERT_TRUE(l.SetAddress(loop) && l.SetOwner() && m.SetAddress(maker) && m.Connect());

    CHierRef deleter(catalogue().GetCaptionMap(), &caller);
    deleter.SetDatabase(db());
    deleter.SetCatalogueNo(number());
    deleter.SetArticleBase(TRUE);
    EXPECT_EQ(deleter.DeleteItem(maker, TRUE), FALSE);
    EXPECT_EQ(children(maker), (std::vector<std::string>{"Group", "Loop"}));
    EXPECT_EQ(children(group), std::vector<std::string>{"D1"});
    EXPECT_EQ(parts("P1"), 1);
    EXPECT_TRUE(hasArticleData("P1")) << "article data goes only after the catalogue's deletion";
}

TEST_F(ItemDialogs, DeletingOnePartNumber)
{
    partWithData("P1", "D1");
    partWithData("P2", "D1");
    CHierRef deleter(catalogue().GetCaptionMap(), &caller);
    deleter.SetDatabase(db());
    deleter.SetCatalogueNo(number());
    EXPECT_EQ(deleter.DeleteRef(0), 0);
    EXPECT_EQ(deleter.DeleteRef(refAddress("P1")), 1);
    EXPECT_EQ(parts("P1"), 0);
    EXPECT_TRUE(hasArticleData("P1")) << "without the article base flag its data stays";
    deleter.SetArticleBase(TRUE);
    EXPECT_EQ(deleter.DeleteRef(refAddress("P2")), 1);
    EXPECT_EQ(parts("P2"), 0);
    EXPECT_FALSE(hasArticleData("P2"));
}

// The edit forms of manufacturers and groups: one run with a name and a code typed; a
// refused run is cancelled after its message.
struct EditRun {
    const char* name;
    const char* code;
    bool refused;
};

int runEdit(CItemEditDlg& dialog, const EditRun& run)
{
    std::deque<DialogSteps::Step> script = {[run](HWND d) {
        typeInto(d, 1250, run.name);
        if (IsWindowEnabled(GetDlgItem(d, 1251)) && IsWindowVisible(GetDlgItem(d, 1251))) typeInto(d, 1251, run.code);
        DialogSteps::click(d, IDOK);
    }};
    if (run.refused) script.push_back([](HWND d) { DialogSteps::click(d, IDCANCEL); });
    DialogSteps steps(std::move(script));
    const int result = int(dialog.DoModal());
    EXPECT_EQ(steps.remaining(), 0u) << run.name;
    return result;
}

std::string stop(const char* text) { return std::string(text) + "|Additional catalogue|" + std::to_string(MB_ICONSTOP); }

TEST_F(ItemDialogs, ManufacturerCodesAndChecks)
{
    const RdmAddr top = catalogue().GetTopRecord();
    directory(top, "Taken");
    PRDXADD_FabrCreate(number(), "Abc", "Other", 0, nullptr);
    PRDXADD_FabrCreate(number(), "A00", "Other", 0, nullptr);
    PRDXADD_FabrCreate(number(), "A01", "Other", 0, nullptr);
    PRDXADD_FabrCreate(number(), "SAM", "Same title", 0, nullptr);
    PRDXADD_FabrCreate(number(), "OTH", "Someone", 0, nullptr);
    const struct {
        EditRun run;
        const char* code;     // stored, when accepted
        std::string message;  // shown, when refused
    } cases[] = {
        {{"Maker", "MK", false}, "MK", ""},
        {{"Maker two", "", false}, "Mak", ""},
        {{"Abcdef", "", false}, "A02", ""},  // Abc, A00 and A01 are in use
        {{"Ab", "", false}, "Ab", ""},
        {{"Same title", "SAM", false}, "SAM", ""},  // the article base's entry is taken over
        {{"Taken", "TK", true}, nullptr, stop("Name already exists in this level ! ")},
        {{"", "EM", true}, nullptr, stop("Name required")},
        {{"New", "OTH", true}, nullptr,
         "Manufacturer's code already exist ! You must modify it.|Additional catalogue|" +
             std::to_string(MB_ICONEXCLAMATION)},
    };
    for (const auto& c : cases) {
        messages.clear();
        const std::vector<std::string> before = children(top);
        CFabrEditDlg dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetDatabase(db());
        dialog.SetCatalogueNo(number());
        CFabrRecord parent(db());
        ASSERT_TRUE(parent.SetAddress(top) && parent.SetOwner());
        EXPECT_EQ(runEdit(dialog, c.run), c.run.refused ? IDCANCEL : IDOK) << c.run.name;
        if (c.run.refused) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.run.name;
            EXPECT_EQ(children(top), before) << c.run.name;
            continue;
        }
        EXPECT_TRUE(messages.empty()) << c.run.name;
        CFabrRecord item(db());
        ASSERT_TRUE(item.SetAddress(dialog.GetRecord()));
        EXPECT_EQ(item.GetText34(), c.code);
        EXPECT_EQ(item.GetName(), c.run.name);
        EXPECT_EQ(item.GetId(), 1);
        EXPECT_EQ(children(top).back(), c.run.name) << "after the last manufacturer";
        char title[60] = {};
        EXPECT_EQ(PRDXADD_FabrInqTtl(number(), c.code, title), 0);
        EXPECT_STREQ(title, c.run.name);
    }
}

TEST_F(ItemDialogs, ManufacturerModifyKeepsItsCode)
{
    const RdmAddr top = catalogue().GetTopRecord();
    CFabrEditDlg create(catalogue().GetCaptionMap(), &caller);
    create.SetDatabase(db());
    create.SetCatalogueNo(number());
    CFabrRecord parent(db());
    ASSERT_TRUE(parent.SetAddress(top) && parent.SetOwner());
    ASSERT_EQ(runEdit(create, {"First", "F1", false}), IDOK);
    directory(top, "Second");

    CFabrEditDlg modify(catalogue().GetCaptionMap(), &caller);
    modify.SetDatabase(db());
    modify.SetCatalogueNo(number());
    modify.SetRecord(create.GetRecord());
    DialogSteps steps({[](HWND d) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1251)));
        EXPECT_EQ(DialogSteps::text(d, 1251), "F1");
        typeInto(d, 1250, "First renamed");
        DialogSteps::click(d, IDOK);
    }});
    EXPECT_EQ(modify.DoModal(), IDOK);
    EXPECT_EQ(modify.GetRecord(), create.GetRecord());
    EXPECT_EQ(children(top), (std::vector<std::string>{"First renamed", "Second"}));
    char title[60] = {};
    EXPECT_EQ(PRDXADD_FabrInqTtl(number(), "F1", title), 0);
    EXPECT_STREQ(title, "First renamed");
}

TEST_F(ItemDialogs, HiddenCodeColumnGeneratesTheCode)
{
    ASSERT_TRUE(catalogue().SetColumnVis(xtra::columnHidden, 400));
    CFabrEditDlg dialog(catalogue().GetCaptionMap(), &caller);
    dialog.SetDatabase(db());
    dialog.SetCatalogueNo(number());
    CFabrRecord parent(db());
    ASSERT_TRUE(parent.SetAddress(catalogue().GetTopRecord()) && parent.SetOwner());
    DialogSteps steps({[](HWND d) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1251)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1051)));
        typeInto(d, 1250, "Hidden");
        DialogSteps::click(d, IDOK);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    CFabrRecord item(db());
    ASSERT_TRUE(item.SetAddress(dialog.GetRecord()));
    EXPECT_EQ(item.GetText34(), "Hid");
}

TEST_F(ItemDialogs, GroupCodesBelongToTheirManufacturer)
{
    const RdmAddr top = catalogue().GetTopRecord();
    CFabrRecord maker(db());
    maker.SetId(1);
    maker.SetName("Maker");
    maker.SetText34("M1");
    CFabrRecord root(db());
    ASSERT_TRUE(root.SetAddress(top) && root.SetOwner() && maker.CreateAtEnd());
    ASSERT_EQ(PRDXADD_FabrCreate(number(), "M1", "Maker", 0, nullptr), 0);
    PRDXADD_FamCreate(number(), "M1", "Longgroup", "Other", 0, nullptr);
    PRDXADD_FamCreate(number(), "M1", "Longgro00", "Other", 0, nullptr);
    PRDXADD_FamCreate(number(), "M1", "OTH", "Someone", 0, nullptr);
    directory(maker.GetAddress(), "Taken");
    const struct {
        EditRun run;
        const char* code;
        std::string message;
    } cases[] = {
        {{"Longgroupname", "", false}, "Longgro01", ""},
        {{"", "EMPTY", false}, "EMPTY", ""},  // a group may have no name
        {{"Shortgroupname", "NINECHARSX", false}, "NINECHARS", ""},
        {{"Taken", "TK", true}, nullptr, stop("Name already exists in this level ! ")},
        {{"", "", true}, nullptr, stop("Group code required")},
        {{"New", "OTH", true}, nullptr,
         "Group code already exists ! You must modify it.|Additional catalogue|" + std::to_string(MB_ICONEXCLAMATION)},
    };
    for (const auto& c : cases) {
        messages.clear();
        const std::vector<std::string> before = children(maker.GetAddress());
        CFamEditDlg dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetDatabase(db());
        dialog.SetCatalogueNo(number());
        dialog.SetParentRecord(maker.GetAddress());
        CFabrRecord parent(db());
        ASSERT_TRUE(parent.SetAddress(maker.GetAddress()) && parent.SetOwner());
        EXPECT_EQ(runEdit(dialog, c.run), c.run.refused ? IDCANCEL : IDOK) << c.run.name;
        if (c.run.refused) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.run.name;
            EXPECT_EQ(children(maker.GetAddress()), before) << c.run.name;
            continue;
        }
        EXPECT_TRUE(messages.empty()) << c.run.name;
        CFabrRecord item(db());
        ASSERT_TRUE(item.SetAddress(dialog.GetRecord()));
        EXPECT_EQ(item.GetText34(), c.code);
        EXPECT_EQ(item.GetId(), 2);
        char title[60] = {};
        EXPECT_EQ(PRDXADD_FamInqTtl(number(), "M1", c.code, title), 0) << c.code;
        EXPECT_STREQ(title, c.run.name);
    }
}

TEST(ItemGridCells, TypeCodesDecideCellAndKeptLength)
{
    const struct {
        WORD type;
        UINT kind;
        const char* mask;
        int kept;
    } cases[] = {{0, 2, "", 6},     {5, 2, "", 6},      {1, 4, ".9", 6},    {7, 4, ".99", 6},   {8, 4, ".999", 6},
                 {11, 4, ".9", 10}, {17, 4, ".99", 10}, {13, 4, ".999", 10}, {10, 4, ".", 10},  {21, 4, ".", 10},
                 {20, 4, "", 15},   {25, 1, "", 8},     {26, 1, "", 6},     {30, 1, "", 1},     {45, 1, "", 31},
                 {4, 0xFFFF, "", 31}, {22, 0xFFFF, "", 31}, {29, 0xFFFF, "", 31}, {46, 0xFFFF, "", 31},
                 {99, 0xFFFF, "", 31}};
    for (const auto& c : cases) {
        const CItemGridDlg::FieldCell cell = CItemGridDlg::FieldCellOf(c.type);
        EXPECT_EQ(cell.kind, c.kind) << c.type;
        EXPECT_STREQ(cell.mask, c.mask) << c.type;
        EXPECT_EQ(cell.kept, c.kept) << c.type;
    }
}

std::string gridCell(CDataGridWnd* grid, UINT row, UINT col)
{
    CString text;
    grid->GetCellText(row, col, text);
    return std::string(text);
}

// The value of data field `id` among the records the article base answered.
std::string fieldValue(const std::vector<BYTE>& values, WORD count, WORD id)
{
    for (WORD i = 0; i < count; ++i) {
        const BYTE* r = &values[size_t(i) * 44];
        if (WORD(r[4] | r[5] << 8) == id) return reinterpret_cast<const char*>(r + 6);
    }
    return "?";
}

TEST_F(ItemDialogs, ManufacturerGridStoresItsFields)
{
    const RdmAddr top = catalogue().GetTopRecord();
    auto fill = [](const char* name, const char* code, const char* country) {
        return [=](HWND d) {
            CItemGridDlg* dialog = dynamic_cast<CItemGridDlg*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(dialog, nullptr);
            CDataGridWnd* grid = dialog->GetGrid();
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->GetRowCount(), 5u) << "name, code, prefix and the one field below 100";
            EXPECT_EQ(gridCell(grid, 1, 0), "Name");
            EXPECT_EQ(gridCell(grid, 4, 0), "Country");
            EXPECT_EQ(gridCell(grid, 0, 1), "Values");
            EXPECT_EQ(gridCell(grid, 3, 1), "DP") << "the default prefix";
            grid->SetCellText(1, 1, name, FALSE);
            grid->SetCellText(2, 1, code, FALSE);
            grid->SetCellText(4, 1, country, FALSE);
            DialogSteps::click(d, IDOK);
        };
    };
    messages.clear();
    CFabrGridDlg refused(catalogue().GetCaptionMap(), &caller);
    refused.SetDatabase(db());
    refused.SetCatalogueNo(number());
    refused.SetDefaultPrefix("DP");
    CFabrRecord parent(db());
    ASSERT_TRUE(parent.SetAddress(top) && parent.SetOwner());
    {
        DialogSteps steps({fill("No code", "", "F"), [](HWND d) { DialogSteps::click(d, IDCANCEL); }});
        EXPECT_EQ(refused.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(messages, std::vector<std::string>{stop("Manufacturer's code required")});

    CFabrGridDlg dialog(catalogue().GetCaptionMap(), &caller);
    dialog.SetDatabase(db());
    dialog.SetCatalogueNo(number());
    dialog.SetDefaultPrefix("DP");
    ASSERT_TRUE(parent.SetAddress(top) && parent.SetOwner());
    {
        DialogSteps steps({fill("Grid maker", "GMKX", "FRA")});
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    CFabrRecord item(db());
    ASSERT_TRUE(item.SetAddress(dialog.GetRecord()));
    EXPECT_EQ(item.GetText34(), "GMK") << "cut to 3";
    EXPECT_EQ(item.GetText44(), "DP");
    std::vector<BYTE> values(16 * 44);
    WORD count = 0;
    ASSERT_EQ(PRDXADD_FabrInqData(number(), "GMK", 16, &count, values.data()), 0);
    EXPECT_EQ(fieldValue(values, count, 300), "F") << "type 30 keeps one character";
}

TEST_F(ItemDialogs, GroupGridModifiesUnderItsOldCode)
{
    CFabrRecord maker(db()), root(db());
    maker.SetId(1);
    maker.SetName("Maker");
    maker.SetText34("M1");
    ASSERT_TRUE(root.SetAddress(catalogue().GetTopRecord()) && root.SetOwner() && maker.CreateAtEnd());
    ASSERT_EQ(PRDXADD_FabrCreate(number(), "M1", "Maker", 0, nullptr), 0);
    auto run = [&](RdmAddr record, const char* name, const char* code, const char* voltage) {
        CFamGridDlg dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetDatabase(db());
        dialog.SetCatalogueNo(number());
        dialog.SetParentRecord(maker.GetAddress());
        dialog.SetRecord(record);
        CFabrRecord parent(db());
        EXPECT_TRUE(parent.SetAddress(maker.GetAddress()) && parent.SetOwner());
        DialogSteps steps({[=](HWND d) {
            CDataGridWnd* grid = dynamic_cast<CItemGridDlg*>(CWnd::FromHandlePermanent(d))->GetGrid();
            EXPECT_EQ(gridCell(grid, 4, 0), "Voltage");
            grid->SetCellText(1, 1, name, FALSE);
            if (record == 0) grid->SetCellText(2, 1, code, FALSE);
            grid->SetCellText(4, 1, voltage, FALSE);
            DialogSteps::click(d, IDOK);
        },
                           [](HWND d) { DialogSteps::click(d, IDCANCEL); }});
        EXPECT_EQ(dialog.DoModal(), IDOK) << name;
        EXPECT_EQ(steps.remaining(), 1u) << "OK closed the form";
        return dialog.GetRecord();
    };
    const RdmAddr first = run(0, "Same", "G1", "24.5");
    run(0, "Same", "G2", "12") ;  // two groups of one maker may share a name here
    EXPECT_EQ(children(maker.GetAddress()), (std::vector<std::string>{"Same", "Same"}));
    EXPECT_EQ(run(first, "Renamed", "", "12.5"), first);
    std::vector<BYTE> values(16 * 44);
    WORD count = 0;
    ASSERT_EQ(PRDXADD_FamInqData(number(), "M1", "G1", 16, &count, values.data()), 0);
    EXPECT_EQ(fieldValue(values, count, 200), "12.50");
    char title[60] = {};
    ASSERT_EQ(PRDXADD_FamInqTtl(number(), "M1", "G1", title), 0);
    EXPECT_STREQ(title, "Renamed");
}

} // namespace
