// The complete-product choice dialog over the recording choice guide: the pair looked up
// in a list of three rows, the choice offered or not, and the areas and layout by numbers.
#include <gtest/gtest.h>

#include <windows.h>

#include "cnavi/config/complete_product_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/prod_tables.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

using cnavi::CCompleteProductDialog;

namespace {

constexpr BLBXSESSION kHead = 11, kBody = 12, kComplement = 13;

class CompleteProduct : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        ASSERT_EQ(list.Load(BUSPLAN_TEST_DATA_DIR "/complete_products.txt"), 1);
        for (Requete** r : {&head, &body, &complement}) QREQ_InitRequete(r);
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        write(std::string(windows) + "/CNAVICP.INI", "[PARAM]\nTASK=NAVTEST\n");
        settings.SetIniFile("CNAVICP.INI");
    }
    void TearDown() override
    {
        for (Requete** r : {&head, &body, &complement}) QREQ_FreeRequete(r);
    }
    static gdcrec::Shape pair(const char* headReference, const char* bodyReference)
    {
        gdcrec::Shape shape;
        shape.references[kHead] = {{headReference, "Head"}};
        shape.references[kBody] = {{bodyReference, ""}};
        return shape;
    }

    NavigatorResources resources;
    CProdComplet list;
    CConfigur settings;
    Requete* head = nullptr;
    Requete* body = nullptr;
    Requete* complement = nullptr;
};

} // namespace

TEST(CompleteProductAreas, RowsOfTwoAccessoryGroups)
{
    const struct {
        int groups, width, height;
    } cases[] = {{0, 370, 130}, {1, 370, 130}, {2, 370, 130}, {3, 370, 260}, {7, 370, 520}};
    for (const auto& c : cases) EXPECT_EQ(CCompleteProductDialog::AreaForGroups(c.groups), CSize(c.width, c.height)) << c.groups;
    gdcrec::Shape shape;
    shape.accessoryGroups[kHead] = {"", "A", "A", "B", "A"};
    gdcrec::Recording recording(shape);
    EXPECT_EQ(CCompleteProductDialog::CountAccessoryGroups(kHead), 3) << "the first is compared with an empty text";
    EXPECT_EQ(CCompleteProductDialog::CountAccessoryGroups(kBody), 0);
}

TEST_F(CompleteProduct, ThePairIsLookedUpByHeadAndBodyReference)
{
    const struct {
        const char* name;
        gdcrec::Shape shape;
        int answer;
    } cases[] = {
        {"no row has the pair", pair("XB4HEAD", "XB9BODY"), 1},
        {"the head alone matches a row", pair("XB4HEAD", "XB5BODY"), 1},
        // The row's reference names no model the catalogue knows: no complete product.
        {"a row whose reference gives no model", pair("XB4HEAD", "XB4BODY"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdcrec::Recording recording(c.shape);
        CCompleteProductDialog dialog(kHead, kBody, kComplement, head, body, complement, nullptr);
        EXPECT_EQ(dialog.FindCompleteProduct(list, &settings), c.answer);
        EXPECT_EQ(dialog.IsFound(), 0);
        EXPECT_EQ(recording.only({"InitModelHwnd"}), "");
    }
    gdcrec::Shape failing = pair("XB4HEAD", "XB4BODY");
    failing.failingReferences = {kBody};
    gdcrec::Recording recording(failing);
    CCompleteProductDialog dialog(kHead, kBody, kComplement, head, body, complement, nullptr);
    EXPECT_EQ(dialog.FindCompleteProduct(list, &settings), 0);
}

TEST_F(CompleteProduct, WithoutACompleteProductOnlyTheHeadAndBodyAreOfferedAndLaidOut)
{
    gdcrec::Shape shape = pair("XB4HEAD", "XB9BODY");
    shape.accessoryGroups[kHead] = {"A", "B", "C", "D", "E", "F", "G"};
    gdcrec::Recording recording(shape);
    CCompleteProductDialog dialog(kHead, kBody, kComplement, head, body, complement, nullptr);
    ASSERT_EQ(dialog.FindCompleteProduct(list, &settings), 1);
    bool completeEnabled = true;
    int headBodyChecked = 0;
    std::string first, second;
    CRect window, frame, ok, cancel;
    DialogDriver driver({[&](HWND d) {
        completeEnabled = ::IsWindowEnabled(::GetDlgItem(d, IDC_COMPLETE_CHOICE)) != FALSE;
        headBodyChecked = int(::IsDlgButtonChecked(d, IDC_HEAD_BODY_CHOICE));
        char text[128] = {};
        ::GetDlgItemText(d, IDC_FIRST_FRAME, text, sizeof text);
        first = text;
        ::GetDlgItemText(d, IDC_SECOND_FRAME, text, sizeof text);
        second = text;
        ::GetWindowRect(d, &window);
        frame = ClientRectOf(d, IDC_SECOND_FRAME);
        ok = ClientRectOf(d, IDOK);
        cancel = ClientRectOf(d, IDCANCEL);
        DialogDriver::press(IDOK)(d);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(completeEnabled);
    EXPECT_EQ(headBodyChecked, BST_CHECKED);
    EXPECT_EQ(dialog.IsChosen(), 0);
    EXPECT_EQ(first, "XB4HEAD( Head) ");
    EXPECT_EQ(second, "XB9BODY");
    // Head: 7 groups, 370 x 520 from y 30; body: no accessory, 130 high from 555.
    EXPECT_EQ(recording.only({"MoveComposant", "EnableComposant"}),
              "MoveComposant(2,10,45,370,520) MoveComposant(2,10,570,370,130) EnableComposant(11,2,1) "
              "EnableComposant(12,2,1)");
    EXPECT_EQ(frame, CRect(5, 555, 385, 685));
    EXPECT_EQ(ok, CRect(395 / 2 - 90, 690, 395 / 2 - 90 + 88, 712));
    EXPECT_EQ(cancel.left, 395 / 2 + 2);
    EXPECT_EQ(window.Width(), 395);
    EXPECT_EQ(window.Height(), 690 + 49);
}
