// A writable three-level catalogue under key 0 with its article base (part-number
// characteristics of several type codes), a maker M1 / group G1 / directory path, a
// client window and message boxes answered and recorded: the ground of the part-number,
// management and selection dialogs' tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "dialog_steps.h"
#include "prdx/prdx.h"
#include "win32/msgbox.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra/xtra.h"
#include "xtra/xtra_app.h"

namespace xtratest {

inline std::vector<std::string>& recordedMessages()
{
    static std::vector<std::string> messages;
    return messages;
}

inline int recordMessage(HWND, LPCSTR text, LPCSTR, UINT)
{
    recordedMessages().push_back(text != nullptr ? text : "");
    return IDOK;
}

inline XtraPathEntry pathEntry(WORD kind, const char* name, const char* prefix, const char* fabr = "")
{
    XtraPathEntry e{};
    e.kind = kind;
    std::strncpy(e.name, name, sizeof e.name - 1);
    std::strncpy(e.prefix, prefix, sizeof e.prefix - 1);
    std::strncpy(e.fabr, fabr, sizeof e.fabr - 1);
    return e;
}

// Part-number characteristics: 1 "Length" (type 0), 2 "Weight" (2), 3 "Grade" (30), 4
// "Colour" (45, initial "Blue") and 5 "Code" (31).
inline std::vector<DataType> characteristicTypes()
{
    return {{300, "Country", 30}, {200, "Voltage", 2},         {1, "Length", 0},        {2, "Weight", 2},
            {3, "Grade", 30},     {4, "Colour", 45, "Blue"}, {5, "Code", 31}};
}

class PartCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32UseManualClock(true);
        previousHook = win32SetMessageBoxHook(recordMessage);
        recordedMessages().clear();
        const std::string database = folder.sub("db"), articles = folder.sub("art");
        ASSERT_TRUE(createCatalogue(database));
        ASSERT_TRUE(createArticleBase(articles, characteristicTypes()));
        const std::vector<BYTE> request = openRequest("USR", "TSK", database, folder.path() + "/");
        const std::vector<BYTE> base = articleBlock(articles);
        ASSERT_EQ(XTRA_OpenActivCat(0, reinterpret_cast<const XtraOpenRecord*>(request.data()), 1,
                                    reinterpret_cast<const XtraArticleBaseRecord*>(base.data()), XTRA_MODE_WRITE,
                                    "Client"),
                  0);
        ASSERT_TRUE(caller.CreateEx(0, AfxRegisterWndClass(0), "Client", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 200), NULL, 0));
        ASSERT_EQ(PRDXADD_FabrCreate(number(), "M1", "Maker", 0, nullptr), 0);
        ASSERT_EQ(PRDXADD_FamCreate(number(), "M1", "G1", "Group", 0, nullptr), 0);
    }
    void TearDown() override
    {
        // The catalogue object outlives its close, and what the test named for it with it:
        // the article data file goes, and a caption file named leaves one without keys, so
        // that the next test's dialogs show their templates' texts again.
        XTRA_SetFileDataArticle(0, "");
        const CAddCatalogue* opened = xtraApp()->FindCatalogue(0);
        if (opened != nullptr && opened->GetCaptionTable() != nullptr) {
            const std::string none = folder.path() + "/no_captions.txt";
            writeFile(none, "");
            XTRA_SetResource(0, none.c_str());
        }
        XTRA_CloseActivCat(0);
        caller.DestroyWindow();
        win32SetMessageBoxHook(previousHook);
        CWnd::DeleteTempMap();
        win32PumpMessages();
    }
    CAddCatalogue& catalogue() { return *xtraApp()->FindCatalogue(0); }
    VistaDb* db() { return catalogue().GetDb(); }
    LONG number() { return catalogue().GetNumber(); }
    std::vector<std::string>& messages() { return recordedMessages(); }

    // A part number under Maker (M1) / Group / `dir`; the nodes are made on first use.
    RdmAddr part(const char* reference, const char* dir = "Dir", LONG minimum = 1, LONG maximum = 10)
    {
        const XtraPathEntry path[3] = {pathEntry(XTRA_LEVEL_FABR, "Maker", "MP", "M1"),
                                       pathEntry(XTRA_LEVEL_GROUP, "Group", "GP"),
                                       pathEntry(XTRA_LEVEL_DIRECTORY, dir, "DP")};
        XtraQuantityRules q{};
        q.minimum = minimum;
        q.maximum = maximum;
        q.step = 1;
        std::strcpy(q.unit, "pce");
        std::strcpy(q.prefix, "GP");
        XtraPartRecord p{};
        p.batch = 1;
        std::strcpy(p.fabr, "M1");
        std::strncpy(p.reference, reference, sizeof p.reference - 1);
        std::strcpy(p.description, "Part");
        EXPECT_EQ(XTRA_RefCreate(0, 3, path, &q, &p), 0);
        CRefRecord ref(db());
        ref.SetDataText(reference);
        ref.SetFabr("M1");
        EXPECT_TRUE(ref.Exists());
        return ref.GetAddress();
    }
    // The child of `owner` named `name` (0 when none).
    RdmAddr child(RdmAddr owner, const char* name)
    {
        CFabrRecord parent(db()), node(db());
        if (!parent.SetAddress(owner) || !parent.SetOwner()) return 0;
        for (BOOL found = node.FirstMember(); found; found = node.NextMember())
            if (node.GetName() == name) return node.GetAddress();
        return 0;
    }
    RdmAddr maker() { return child(catalogue().GetTopRecord(), "Maker"); }
    RdmAddr group() { return child(maker(), "Group"); }
    RdmAddr directory(const char* name = "Dir") { return child(group(), name); }
    // The article data of a part number of M1 by characteristic id; empty when it has none.
    std::map<int, std::string> articleData(const char* reference)
    {
        std::vector<BYTE> values(64 * PRDX_DATA_ENTRY_SIZE);
        WORD count = 0;
        std::map<int, std::string> data;
        if (PRDXADD_ArtInqData(number(), "M1", reference, 64, &count, values.data()) != 0) return data;
        for (WORD i = 0; i < count; ++i) {
            const BYTE* v = &values[size_t(i) * PRDX_DATA_ENTRY_SIZE];
            data[v[4] | v[5] << 8] = std::string(reinterpret_cast<const char*>(v + 6), strnlen((const char*)v + 6, 32));
        }
        return data;
    }

    TempFolder folder;
    CWnd caller;
    MessageBoxHook previousHook = nullptr;
};

} // namespace xtratest
