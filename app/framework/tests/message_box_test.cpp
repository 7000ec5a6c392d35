// The framework's message box driven as a person would: buttons clicked and keys pressed
// through the input driver, the layout read back from the windows and a capture.
#include <gtest/gtest.h>

#include <string>

#include "../../../platform/mfc/tests/window_capture.h"
#include "framework/dialog_ids.h"
#include "framework/message_box.h"
#include "document_fixture.h"

namespace {

using frameworktest::DialogRunner;

class MessageBox : public frameworktest::DocumentTest {};

RECT clientRectOf(HWND dialog, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(NULL, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(MessageBox, EachButtonEndsTheBoxWithItsIndex) {
    for (int pressed = 0; pressed < 4; ++pressed) {
        std::string texts[4];
        DialogRunner runner({[&](HWND dialog) {
            for (int i = 0; i < 4; ++i) texts[i] = DialogRunner::text(dialog, 100 + i);
            EXPECT_FALSE(DialogRunner::visible(dialog, IDOK)) << "the template's OK stays hidden";
            DialogRunner::click(dialog, 100 + pressed);
        }});
        EXPECT_EQ(MessageBoxChoix("Garder le nom ?", "Essai", kIconeExclamation, IDS_BOUTONS_NOM_PLUSIEURS, 0, -1),
                  pressed);
        EXPECT_EQ(runner.remaining(), 0u);
        EXPECT_EQ(texts[0], "&Conserver");
        EXPECT_EQ(texts[3], "Lib\xE9rer pour t&ous");
    }
}

TEST_F(MessageBox, EscapeNeedsACancelIndex) {
    bool stillOpen = false;
    DialogRunner withoutCancel({
        [](HWND) { win32KeyPress(VK_ESCAPE); },
        [&](HWND dialog) {
            stillOpen = IsWindowVisible(dialog) && DialogRunner::text(dialog, IDC_MESSAGE_TEXTE) == "Sans annulation";
            DialogRunner::click(dialog, 101);
        },
    });
    EXPECT_EQ(MessageBoxChoix("Sans annulation", NULL, 0, IDS_BOUTONS_NOM_UN, 0, -1), 1);
    EXPECT_TRUE(stillOpen) << "Escape without a cancel index does nothing";

    DialogRunner withCancel({[](HWND) { win32KeyPress(VK_ESCAPE); }});
    EXPECT_EQ(MessageBoxChoix("Avec annulation", NULL, 0, IDS_BOUTONS_NOM_UN, 0, 1), 1);
    EXPECT_EQ(withCancel.remaining(), 0u);
}

TEST_F(MessageBox, EnterPressesTheDefaultButton) {
    DialogRunner runner({[](HWND) { win32KeyPress(VK_RETURN); }});
    EXPECT_EQ(MessageBoxChoix("D\xE9" "faut", NULL, 0, IDS_BOUTONS_NOM_PLUSIEURS, 2, -1), 2);
}

TEST_F(MessageBox, ANullMessageShowsNothing) {
    DialogRunner runner({[](HWND dialog) { DialogRunner::press(dialog, IDOK); }});
    EXPECT_EQ(MessageBoxChoix(NULL, NULL, 0, IDS_BOUTONS_NOM_UN, 0, -1), -1);
    EXPECT_EQ(MessageBoxIcone(NULL, NULL, 1, 0, 0, 0), -1);
    EXPECT_EQ(runner.remaining(), 1u);
}

TEST_F(MessageBox, WithoutButtonsTheTemplatesOkAnswersOne) {
    CStringArray none;
    for (int form = 0; form < 2; ++form) {
        bool okShown = false;
        DialogRunner runner({[&](HWND dialog) {
            okShown = DialogRunner::visible(dialog, IDOK);
            DialogRunner::click(dialog, IDOK);
        }});
        int result = form == 0 ? MessageBoxSysteme("Fin", NULL, kIconeErreur, 7, 8, 9)
                               : MessageBoxListe("Fin", NULL, 0, none, 0, 0);
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(okShown);
    }
}

TEST_F(MessageBox, ButtonsFromAnArrayAreCentredInARow) {
    CStringArray captions;
    captions.Add("Un");
    captions.Add("Un bouton au libell\xE9 nettement plus long");
    captions.Add("Trois");
    RECT buttons[3];
    RECT client;
    std::string caption;
    DialogRunner runner({[&](HWND dialog) {
        for (int i = 0; i < 3; ++i) buttons[i] = clientRectOf(dialog, 100 + i);
        GetClientRect(dialog, &client);
        char text[64];
        GetWindowText(dialog, text, sizeof text);
        caption = text;
        DialogRunner::click(dialog, 102);
    }});
    EXPECT_EQ(MessageBoxListe("Choisir", NULL, 0, captions, 1, -1), 2);
    EXPECT_EQ(caption, "Busplan") << "the program's title by default (its resources' title string)";
    const RECT ok = buttons[0];
    EXPECT_GT(buttons[1].right - buttons[1].left, ok.right - ok.left) << "a long caption widens its button";
    EXPECT_EQ(buttons[2].right - buttons[2].left, ok.right - ok.left) << "never narrower than OK";
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(buttons[i].left, buttons[i - 1].right + 6);
        EXPECT_EQ(buttons[i].top, buttons[0].top);
    }
    int left = buttons[0].left, right = client.right - buttons[2].right;
    EXPECT_LE(std::abs(left - right), 1) << "centred: " << left << " and " << right;
}

TEST_F(MessageBox, TheDialogFollowsTheMessagesHeight) {
    auto measure = [](const char* message, int& height, int& buttonTop) {
        DialogRunner runner({[&](HWND dialog) {
            RECT r;
            GetWindowRect(dialog, &r);
            height = r.bottom - r.top;
            buttonTop = clientRectOf(dialog, 100).top;
            DialogRunner::click(dialog, 100);
        }});
        MessageBoxChoix(message, NULL, 0, IDS_BOUTONS_NOM_UN, 0, -1);
    };
    int shortHeight = 0, shortTop = 0, longHeight = 0, longTop = 0;
    measure("Court.", shortHeight, shortTop);
    std::string text;
    for (int i = 0; i < 30; ++i) text += "Un message qui ne tient pas sur une ligne. ";
    measure(text.c_str(), longHeight, longTop);
    EXPECT_GT(longHeight, shortHeight + 40);
    EXPECT_EQ(longTop - shortTop, longHeight - shortHeight) << "the buttons move down by the growth";
}

TEST_F(MessageBox, TheIconIsDrawnBesideTheMessage) {
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    int differing[2] = {0, 0};
    for (int withIcon = 0; withIcon < 2; ++withIcon) {
        DialogRunner runner({[&](HWND dialog) {
            UpdateWindow(dialog);
            RECT icon = clientRectOf(dialog, IDC_MESSAGE_ICONE);
            POINT origin = {0, 0};
            ClientToScreen(dialog, &origin);
            RECT window;
            GetWindowRect(dialog, &window);
            OffsetRect(&icon, origin.x - window.left, origin.y - window.top);
            Capture capture(dialog, withIcon ? "message_box_icon" : "message_box_plain");
            differing[withIcon] = int((icon.right - icon.left) * (icon.bottom - icon.top)) - capture.count(icon, face);
            DialogRunner::click(dialog, 100);
        }});
        MessageBoxChoix("Ic\xF4ne", NULL, withIcon ? kIconeErreur : 0, IDS_BOUTONS_NOM_UN, 0, -1);
    }
    EXPECT_EQ(differing[0], 0) << "no icon, plain face";
    EXPECT_GT(differing[1], 20) << "the error icon's pixels";
}

}  // namespace
