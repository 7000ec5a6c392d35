// The decor's dialogs driven as a user would, through the input driver and the dialogs'
// messages, with tables of values given and read back.
#include "drawdocs/decor_dialogs.h"
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_names.h"
#include "drawing_fixture.h"

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <bpres_drawdocs_decor_ids.h>

#include <win32/user_input.h>

#include <string>
#include <vector>

namespace {

using infoformtest::DialogRunner;

template <size_t N> MonitorActionFn<N> Named(const char* name) {
    return reinterpret_cast<MonitorActionFn<N>>(GetDecorFunctionByName(name));
}
MonitorCell Cell(const void* p) { return reinterpret_cast<MonitorCell>(p); }

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// The radio button checked in a group of `count` from `first`, -1 for none.
int CheckedRadio(HWND dialog, int first, int count) {
    for (int i = 0; i < count; ++i)
        if (Checked(dialog, first + i))
            return i;
    return -1;
}

using DialogTest = DrawingTest;

TEST_F(DialogTest, AttributeValuesShowAndComeBack) {
    struct Case {
        int line, lineColour, fill, fillColour;
        int lineRadio, fillRadio;
        int backLine, backFill;
    };
    const Case cases[] = {
        {5, 10, 0, 134, 0, 0, 6, 2},      // no line shows as thin, no fill as empty
        {-1, -1, -1, -1, -1, -1, -1, -1}, // the selection differs in everything
        {2, 14, 8, 103, 3, 4, 2, 8},
        {4, 110, 7, 130, 6, 7, 4, 7},
    };
    for (const Case& c : cases) {
        CDecorAttribDlg dialog;
        dialog.SetSelectionValues(c.line, c.lineColour, c.fill, c.fillColour);
        int lineRadio = -2, fillRadio = -2;
        DialogRunner runner({[&](HWND d) {
            lineRadio = CheckedRadio(d, IDC_DECOR_LINE_RADIO, 7);
            fillRadio = CheckedRadio(d, IDC_DECOR_FILL_RADIO, 8);
            DialogRunner::press(d, IDOK);
        }});
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(lineRadio, c.lineRadio) << c.line;
        EXPECT_EQ(fillRadio, c.fillRadio) << c.fill;
        int line = 0, lineColour = 0, fill = 0, fillColour = 0;
        dialog.GetValues(&line, &lineColour, &fill, &fillColour);
        EXPECT_EQ(line, c.backLine);
        EXPECT_EQ(lineColour, c.lineColour);
        EXPECT_EQ(fill, c.backFill);
        EXPECT_EQ(fillColour, c.fillColour);
    }
}

TEST_F(DialogTest, PicturesAndCellsChooseAsTheRadiosDo) {
    CDecorAttribDlg dialog;
    dialog.SetValues(6, 10, 2, 134);
    std::string title;
    BOOL greySelected = FALSE, whiteSelected = TRUE;
    DialogRunner runner({[&](HWND d) {
                             char text[128] = {};
                             GetWindowText(d, text, sizeof text);
                             title = text;
                             DialogRunner::press(d, 1009); // the dotted line's picture
                         },
                         [&](HWND d) { DialogRunner::click(d, 139); },
                         [&](HWND d) {
                             greySelected = dialog.m_cells[16].m_bSelected;
                             whiteSelected = dialog.m_cells[15].m_bSelected;
                             DialogRunner::press(d, IDOK);
                         }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(title, "Attributs des nouveaux objets");
    int line = 0, lineColour = 0, fill = 0, fillColour = 0;
    dialog.GetValues(&line, &lineColour, &fill, &fillColour);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(fillColour, 103);
    EXPECT_TRUE(greySelected);
    EXPECT_FALSE(whiteSelected);
}

class TextAttributes : public DrawingTest {
protected:
    const BYTE sizes[8] = {10, 12, 14, 16, 18, 20, 24, 28};
    std::vector<std::string> SizeList(HWND d) {
        std::vector<std::string> list;
        HWND combo = GetDlgItem(d, IDC_DECOR_SIZE);
        for (int i = 0; i < int(SendMessage(combo, CB_GETCOUNT, 0, 0)); ++i) {
            char text[32] = {};
            SendMessage(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
            list.push_back(text);
        }
        return list;
    }
};

TEST_F(TextAttributes, SizesComeFromTheTableAndGoBackAsIndexes) {
    CDecorTextAttribDlg dialog(TRUE);
    dialog.SetSizeTable(sizes);
    dialog.SetValues(10, 0x1000 | 8 | 1, 90);
    std::vector<std::string> list;
    bool bold = false;
    int align = -2;
    DialogRunner runner({[&](HWND d) {
        list = SizeList(d);
        bold = Checked(d, IDC_DECOR_BOLD);
        align = CheckedRadio(d, IDC_DECOR_ALIGN_RADIO, 3);
        SendDlgItemMessage(d, IDC_DECOR_SIZE, CB_SETCURSEL, 2, 0);
        DialogRunner::press(d, IDOK);
    }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(list, (std::vector<std::string>{"80", "96", "112", "128", "144", "160", "192", "224"}));
    EXPECT_TRUE(bold);
    EXPECT_EQ(align, 2) << "centre";
    int colour = 0, style = 0, rotation = 0, mask = 0, same = 0;
    dialog.GetValues(&colour, &style, &rotation, &mask, &same);
    EXPECT_EQ(style & 7, 2) << "112 is entry 2";
    EXPECT_EQ(mask & 0x800007, 0x800007);
    EXPECT_EQ(style & 0x3000, 0x1000);
    EXPECT_EQ(rotation, 90);
    EXPECT_EQ(same, 1);
}

// A typed size that is eight times no entry of the table is left out of style and mask.
TEST_F(TextAttributes, ASizeNotInTheTableIsLeftOut) {
    CDecorTextAttribDlg dialog(TRUE);
    dialog.SetSizeTable(sizes);
    dialog.m_nSizeIndex = 0;
    dialog.m_strSize = "90"; // 90 / 8 = 11, no entry
    int style = 0, mask = 0;
    dialog.GetValues(nullptr, &style, nullptr, &mask, nullptr);
    EXPECT_EQ(mask & 0x800007, 0);
    EXPECT_EQ(style & 7, 0);
}

TEST_F(TextAttributes, RotationAcceptsDegreesOnly) {
    CDecorTextAttribDlg dialog(TRUE);
    dialog.SetSizeTable(sizes);
    dialog.SetSelectionValues(10, 0, 0, 0, 0);
    std::vector<std::string> seen;
    auto read = [&](HWND d) { seen.push_back(DialogRunner::text(d, IDC_DECOR_ROTATION)); };
    DialogRunner runner({[&](HWND d) {
                             ::SetFocus(GetDlgItem(d, IDC_DECOR_ROTATION));
                             win32TypeText("4");
                         },
                         [&](HWND d) {
                             read(d);
                             win32TypeText("0");
                         },
                         [&](HWND d) {
                             read(d);
                             win32TypeText("0");
                         },
                         [&](HWND d) {
                             read(d);
                             win32TypeText("-");
                         },
                         [&](HWND d) {
                             read(d);
                             SetDlgItemText(d, IDC_DECOR_ROTATION, "");
                             read(d);
                             DialogRunner::press(d, IDOK);
                         }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "40", "40", "40", ""}));
    int rotation = 77, same = 5;
    dialog.GetValues(nullptr, nullptr, &rotation, nullptr, &same);
    EXPECT_EQ(same, 0) << "an empty rotation: no shared rotation";
    EXPECT_EQ(rotation, 77);
}

TEST_F(TextAttributes, MixedElementsAndFonts) {
    CDecorTextAttribDlg dialog(FALSE);
    dialog.SetSizeTable(sizes);
    dialog.SetSelectionValues(10, 0x8 | 0x400, 0, 0x400, 1); // italic shared, bold mixed
    UINT boldState = 0;
    std::string title;
    DialogRunner runner({[&](HWND d) {
        boldState = IsDlgButtonChecked(d, IDC_DECOR_BOLD);
        char text[128] = {};
        GetWindowText(d, text, sizeof text);
        title = text;
        DialogRunner::press(d, IDC_DECOR_BOLD);
        DialogRunner::press(d, IDOK);
    }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boldState, UINT(BST_INDETERMINATE));
    EXPECT_EQ(title, "Attributs des textes s\xe9lectionn\xe9s");
    int style = 0, mask = 0;
    dialog.GetValues(nullptr, &style, nullptr, &mask, nullptr);
    EXPECT_EQ(mask & 8, 8) << "bold set off";
    EXPECT_EQ(style & 8, 0);
    EXPECT_EQ(style & 0x400, 0x400) << "italic kept";
    EXPECT_EQ(mask & 0x700000, 0x700000) << "font 0 without font choice";
    EXPECT_EQ(style & 0x700000, 0);
}

TEST_F(DialogTest, ArrowSizesAboveFourHundredAreRefused) {
    CDecorArrowDlg dialog;
    dialog.SetValues(1, 100);
    bool stayedOpen = false;
    DialogRunner runner({[&](HWND d) {
                             SetDlgItemText(d, IDC_DECOR_ARROW_SIZE, "401");
                             DialogRunner::press(d, IDOK);
                             stayedOpen = IsWindow(d) && IsWindowVisible(d);
                         },
                         [&](HWND d) {
                             // The range message is answered; the dialog is still there.
                             if (GetDlgItem(d, IDC_DECOR_ARROW_SIZE) == nullptr)
                                 DialogRunner::press(d, IDOK);
                         },
                         [&](HWND d) {
                             DialogRunner::press(d, 1080); // the filled head at the start
                             SetDlgItemText(d, IDC_DECOR_ARROW_SIZE, "400");
                             DialogRunner::press(d, IDOK);
                         }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
    int kind = 0, size = 0;
    dialog.GetValues(&kind, &size);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(size, 400);
}

TEST_F(DialogTest, TheActiveLayerStaysVisible) {
    CDecorLayerDlg dialog;
    dialog.m_dwActive = 4;
    dialog.m_dwVisible = 0x5;
    dialog.m_dwOption1 = 1;
    dialog.m_dwOption2 = 0;
    int active = -2;
    int stillSelected = 0;
    DialogRunner runner({[&](HWND d) {
        active = int(SendDlgItemMessage(d, IDC_DECOR_ACTIVE_LAYER, CB_GETCURSEL, 0, 0));
        HWND list = GetDlgItem(d, IDC_DECOR_VISIBLE_LAYERS);
        SendMessage(list, LB_SETSEL, FALSE, 2);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_DECOR_VISIBLE_LAYERS, LBN_SELCHANGE), LPARAM(list));
        stillSelected = int(SendMessage(list, LB_GETSEL, 2, 0));
        SendDlgItemMessage(d, IDC_DECOR_ACTIVE_LAYER, CB_SETCURSEL, 9, 0);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_DECOR_ACTIVE_LAYER, CBN_SELCHANGE),
                    LPARAM(GetDlgItem(d, IDC_DECOR_ACTIVE_LAYER)));
        DialogRunner::press(d, IDOK);
    }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(active, 2) << "layer 3";
    EXPECT_GT(stillSelected, 0);
    EXPECT_EQ(dialog.m_dwActive, DWORD(1) << 9);
    EXPECT_EQ(dialog.m_dwVisible, DWORD(0x5 | (1 << 9)));
    EXPECT_EQ(dialog.m_dwOption1, 1u);
    EXPECT_EQ(dialog.m_dwOption2, 0u);
}

TEST_F(DialogTest, TheDestinationNeedsOneLayer) {
    CDecorLayerDestDlg dialog;
    dialog.m_dwLayer = 6;
    bool okAtStart = true, okAfterChoice = false;
    DialogRunner runner({[&](HWND d) {
        okAtStart = DialogRunner::enabled(d, IDOK);
        SendDlgItemMessage(d, IDC_DECOR_DEST_LAYER, CB_SETCURSEL, 31, 0);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_DECOR_DEST_LAYER, CBN_SELCHANGE),
                    LPARAM(GetDlgItem(d, IDC_DECOR_DEST_LAYER)));
        okAfterChoice = DialogRunner::enabled(d, IDOK);
        DialogRunner::press(d, IDOK);
    }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(okAtStart);
    EXPECT_TRUE(okAfterChoice);
    EXPECT_EQ(dialog.m_dwLayer, 0x80000000u);
}

// ---- the entries ----

TEST_F(DialogTest, EditTextOpensEmptyAndKeeps249Characters) {
    char buffer[300] = "ancien";
    LONG use = 0;
    std::string title, atStart;
    DialogRunner runner({[&](HWND d) {
                             char text[128] = {};
                             GetWindowText(d, text, sizeof text);
                             title = text;
                             atStart = DialogRunner::text(d, IDC_DECOR_TEXT);
                             ::SetFocus(GetDlgItem(d, IDC_DECOR_TEXT));
                             win32TypeText(std::string(300, 'x').c_str());
                         },
                         [&](HWND d) { DialogRunner::press(d, IDOK); }});
    EXPECT_EQ(Named<2>("DlgEditText")(Cell(buffer), Cell(&use))->result, 1);
    EXPECT_EQ(title, "Nouveau texte");
    EXPECT_EQ(atStart, "");
    EXPECT_EQ(std::string(buffer), std::string(249, 'x'));
}

TEST_F(DialogTest, EditTextCancelledLeavesTheBuffer) {
    char buffer[300] = "ancien";
    LONG use = 1;
    std::string title;
    DialogRunner runner({[&](HWND d) {
        char text[128] = {};
        GetWindowText(d, text, sizeof text);
        title = text;
        DialogRunner::press(d, IDCANCEL);
    }});
    EXPECT_EQ(Named<2>("DlgEditText")(Cell(buffer), Cell(&use))->result, 0);
    EXPECT_EQ(title, "Modifier le texte");
    EXPECT_STREQ(buffer, "ancien");
}

TEST_F(DialogTest, DialogEntriesWriteBackOnConfirmationOnly) {
    LONG line = 5, lineColour = 10, fill = 0, fillColour = 134;
    {
        DialogRunner runner({[&](HWND d) { DialogRunner::press(d, IDOK); }});
        EXPECT_EQ(Named<4>("DlgEditGlobalAttributes")(Cell(&line), Cell(&lineColour), Cell(&fill), Cell(&fillColour))
                      ->result,
                  1);
    }
    EXPECT_EQ(line, 6);
    EXPECT_EQ(fill, 2);
    LONG kind = 2, size = 50;
    {
        DialogRunner runner({[&](HWND d) { DialogRunner::press(d, IDCANCEL); }});
        EXPECT_EQ(Named<2>("DlgEditArrowAttributes")(Cell(&kind), Cell(&size))->result, 0);
    }
    EXPECT_EQ(kind, 2);
    LONG colour = 10, style = 0, rotation = 0;
    EXPECT_EQ(Named<3>("DlgEditGlobalTxtAtt")(Cell(&colour), Cell(&style), Cell(&rotation))->result, 0)
        << "needs the active document";
    LONG layer = 4;
    {
        DialogRunner runner({[&](HWND d) { DialogRunner::press(d, IDOK); }});
        EXPECT_EQ(Named<1>("DlgCalqueDest")(Cell(&layer))->result, 1);
    }
    EXPECT_EQ(layer, 4);
}

} // namespace
