// Quantity and functional name: the model's information, quantities at the bounds, and
// the check of the quantity panel's fields.
#include "model_ui_fixture.h"
#include "modcor/modcor.h"

using namespace modgui_test;

namespace {

std::string lastMessage;
int messageCount = 0;

int recordMessage(HWND, LPCSTR text, LPCSTR, UINT)
{
    lastMessage = text ? text : "";
    ++messageCount;
    return IDOK;
}

class Quantity : public HandModel {
protected:
    void openWith(WORD visibility)
    {
        adjust = [this, visibility](ModelDescr& d) {
            d.qte = &qte;
            d.visQteNF = visibility;
        };
        open(2);
    }
    ModelDescrQte qte{1, 4, 2, 10, 0, 3, "", 0, 1};
};

} // namespace

TEST_F(Quantity, InformationAndItsFlagFollowTheVisibilityCode)
{
    for (WORD visibility : {1, 2, 3, 4, 5, 6, 7}) {
        openWith(visibility);
        DWORD values[5] = {}, flag = 9;
        ASSERT_EQ(IHM_GetInfoQte(kSession, values, &flag), 1u);
        EXPECT_EQ(values[0], 2u);
        EXPECT_EQ(values[1], 10u);
        EXPECT_EQ(values[2], 3u);
        EXPECT_EQ(values[3], 4u);
        EXPECT_EQ(values[4], 1u);
        EXPECT_EQ(flag, visibility == 4 || visibility == 6 || visibility == 7 ? 0u : 1u) << visibility;
        IHM_CloseModel(id);
        id = 0;
        MODCOR_FreeAll(kSession);
    }
}

TEST_F(Quantity, AQuantityIsTakenOnlyWithinItsBounds)
{
    openWith(2);
    const struct {
        DWORD quantity;
        DWORD answer;
        LONG kept;
    } cases[] = {{1, 0, 3}, {2, 1, 2}, {10, 1, 10}, {11, 0, 10}, {0xFFFFFFFF, 0, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(IHM_AddQte(kSession, c.quantity), c.answer) << c.quantity;
        ModelDescrQte now{};
        MODCOR_GetInfoQte(kSession, &now, nullptr);
        EXPECT_EQ(now.quantity, c.kept) << c.quantity;
    }
}

TEST_F(Quantity, ThePanelsFieldsAreCheckedThenApplied)
{
    openWith(1);
    EXPECT_EQ(IHM_AreQuantNomfValid(id), 1u) << "no quantity controls";
    CHostWnd host;
    RECT r{10, 10, 195, 120};
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_QUANTITY, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), 1001), 1u);
    HWND quantity = GetDlgItem(host.GetSafeHwnd(), 1003);
    HWND name = GetDlgItem(host.GetSafeHwnd(), 1006);
    ASSERT_NE(quantity, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(windowText(quantity), "3");
    ASSERT_EQ(IHM_SetQte(id, 7), 1u);
    EXPECT_EQ(windowText(quantity), "7");
    MessageBoxHook previous = win32SetMessageBoxHook(recordMessage);
    const struct {
        const char* quantity;
        const char* name;
        DWORD answer;
        HWND focus;
    } cases[] = {
        {"1", "M1", 0, quantity},   {"11", "M1", 0, quantity}, {"", "M1", 0, quantity},
        {"2", "LONGNAME", 0, name}, {"10", "M1", 1, nullptr},  {"2", "SEVENCH", 1, nullptr},
    };
    for (const auto& c : cases) {
        SetWindowText(quantity, c.quantity);
        SetWindowText(name, c.name);
        SetFocus(host.GetSafeHwnd());
        messageCount = 0;
        EXPECT_EQ(IHM_AreQuantNomfValid(id), c.answer) << c.quantity << " " << c.name;
        EXPECT_EQ(messageCount, c.answer ? 0 : 1) << c.quantity << " " << c.name;
        if (c.focus) {
            EXPECT_EQ(GetFocus(), c.focus) << c.quantity << " " << c.name;
        }
    }
    win32SetMessageBoxHook(previous);
    ModelDescrQte now{};
    MODCOR_GetInfoQte(kSession, &now, nullptr);
    EXPECT_EQ(now.quantity, 2);
    ModelDescrNomFonc functional{};
    MODCOR_GetInfoNomFonc(kSession, &functional, nullptr);
    EXPECT_STREQ(functional.name, "SEVENCH");
    SetWindowText(quantity, "0");
    win32SetMessageBoxHook(recordMessage);
    EXPECT_EQ(IHM_AreQuantNomfValid(id), 0u);
    win32SetMessageBoxHook(previous);
    EXPECT_EQ(lastMessage, "La quantit\xE9 doit \xEAtre un nombre entier de 2 \xE0 10.");
}

// A caller lays the panel out after making it (the template dialog does): the field keeps
// the model's quantity, so the check passes without the user, and the arrows count on
// from that quantity.
TEST_F(Quantity, AMovedPanelKeepsTheModelsQuantity)
{
    openWith(1);
    CHostWnd host;
    RECT r{10, 10, 195, 120};
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_QUANTITY, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), 1001), 1u);
    HWND quantity = GetDlgItem(host.GetSafeHwnd(), 1003);
    HWND spin = GetDlgItem(host.GetSafeHwnd(), 1004);
    ASSERT_NE(quantity, nullptr);
    ASSERT_NE(spin, nullptr);
    IHM_MoveComposant(id, IHM_COMPO_QUANTITY, 395, 276, 185, 110);
    EXPECT_EQ(windowText(quantity), "3");
    MessageBoxHook previous = win32SetMessageBoxHook(recordMessage);
    messageCount = 0;
    EXPECT_EQ(IHM_AreQuantNomfValid(id), 1u);
    EXPECT_EQ(messageCount, 0);
    win32SetMessageBoxHook(previous);
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS32, 0, 0), 3);
    ASSERT_EQ(IHM_SetQte(id, 7), 1u);
    IHM_MoveComposant(id, IHM_COMPO_QUANTITY, 10, 10, 185, 110);
    EXPECT_EQ(windowText(quantity), "7") << "the quantity last shown";
}
