// The common dialogs' gallery: open, save, print and print set-up, each captured from
// inside its own modal loop (by the input driver's idle steps and by the common-dialog
// hook), checked on pixels, and put side by side into
// test-output/common_dialogs_gallery.png beside the test program so the look can be seen.
#include "comdlg_fixture.h"

#include <cairo.h>

#include <cstring>

using namespace testwin;

namespace {

class DialogGalleryTest : public DrivenDialogTest {
protected:
    // The dialog as a PNG, and the frame it was taken in (screen coordinates).
    struct Shot {
        std::string path;
        RECT frame{};
    };
    static Shot shoot(HWND dialog, const char* name) {
        Shot shot{testing::TempDir() + name + ".png", {}};
        EXPECT_TRUE(win32CaptureWindow(dialog, shot.path.c_str()));
        GetWindowRect(dialog, &shot.frame);
        return shot;
    }
    // A control's rectangle in the picture of its dialog.
    static RECT inShot(const Shot& shot, HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        OffsetRect(&r, -shot.frame.left, -shot.frame.top);
        return r;
    }
    // What every dialog shows: an active caption and the button face.
    static void expectDialogLook(const Shot& shot) {
        CapturedImage image(shot.path);
        ASSERT_TRUE(image.ok());
        int width = shot.frame.right - shot.frame.left;
        EXPECT_EQ(image.at(width - 80, 10), GetSysColor(COLOR_ACTIVECAPTION)) << shot.path;
        RECT face{width - 8, 60, width - 4, 64};
        EXPECT_EQ(image.count(face, GetSysColor(COLOR_BTNFACE)), 16) << shot.path;
    }
    // The PDF printer writing to a port that reads the same wherever the tests run, named
    // by the request's own DEVNAMES: WIN.INI is shared by the suite's test processes.
    static HGLOBAL networkPlanPrinter() {
        const std::string names[] = {"WINSPOOL", "PDF", "network plan.pdf"};
        size_t size = sizeof(DEVNAMES);
        for (const std::string& n : names) size += n.size() + 1;
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        auto* dn = static_cast<DEVNAMES*>(GlobalLock(block));
        WORD* offsets[] = {&dn->wDriverOffset, &dn->wDeviceOffset, &dn->wOutputOffset};
        WORD at = sizeof(DEVNAMES);
        for (int i = 0; i < 3; ++i) {
            *offsets[i] = at;
            std::memcpy(reinterpret_cast<char*>(dn) + at, names[i].c_str(), names[i].size() + 1);
            at = WORD(at + names[i].size() + 1);
        }
        GlobalUnlock(block);
        return block;
    }
    PRINTDLG printRequest(DWORD flags) {
        PRINTDLG pd{};
        pd.lStructSize = sizeof pd;
        pd.hwndOwner = parent;
        pd.hDevNames = networkPlanPrinter();
        pd.Flags = flags;
        pd.nMinPage = pd.nFromPage = 1;
        pd.nMaxPage = pd.nToPage = 3;
        pd.nCopies = 1;
        return pd;
    }
};

void writeGallery(const std::vector<std::string>& shots, const char* path) {
    // Two by two on the desktop's teal.
    std::vector<cairo_surface_t*> images;
    int cellWidth = 0, cellHeight = 0;
    for (const std::string& shot : shots) {
        images.push_back(cairo_image_surface_create_from_png(shot.c_str()));
        cellWidth = std::max(cellWidth, cairo_image_surface_get_width(images.back()));
        cellHeight = std::max(cellHeight, cairo_image_surface_get_height(images.back()));
    }
    const int gap = 10;
    cairo_surface_t* gallery =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2 * cellWidth + 3 * gap, 2 * cellHeight + 3 * gap);
    cairo_t* cr = cairo_create(gallery);
    cairo_set_source_rgb(cr, 0, 0.5, 0.5);
    cairo_paint(cr);
    for (size_t i = 0; i < images.size(); ++i) {
        cairo_set_source_surface(cr, images[i], gap + double(i % 2) * (cellWidth + gap),
                                 gap + double(i / 2) * (cellHeight + gap));
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_EQ(cairo_surface_write_to_png(gallery, path), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(gallery);
    for (cairo_surface_t* image : images) cairo_surface_destroy(image);
}

TEST_F(DialogGalleryTest, EachDialogIsCapturedFromInsideItsLoopInTheWindows95Look) {
    // Fixed before any dialog runs: the open dialog makes the folder it opened current.
    const std::string galleryPath =
        (std::filesystem::current_path() / "test-output" / "common_dialogs_gallery.png").string();
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    // A folder whose name reads the same in every run, so the kept picture only changes
    // when the dialogs' look does.
    const std::filesystem::path plans = folder / "Plans";
    for (const char* sub : {"Sub", "Zeta"}) std::filesystem::create_directories(plans / sub);
    for (const char* name : {"Plans/alpha.txt", "Plans/beta.txt"}) write(name);
    const std::string plansName = plans.string();
    ofn.lpstrInitialDir = plansName.c_str();
    Shot open, save, print, setup;
    // Captured by an idle step of the input driver: nothing else happens in that step.
    drive({[&](HWND dialog) {
              open = shoot(dialog, "open_dialog");
              CapturedImage image(open.path);
              RECT icon{};
              icon.left = LVIR_ICON;
              HWND list = GetDlgItem(dialog, lst1);
              SendMessage(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&icon));
              MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&icon), 2);
              OffsetRect(&icon, -open.frame.left, -open.frame.top);
              EXPECT_GT(image.count(icon, RGB(255, 255, 0)), 30) << "the yellow folder of \"Sub\"";
          }},
          [&] { return GetOpenFileName(&ofn); });
    expectDialogLook(open);

    // Captured by the common-dialog hook, which then answers.
    hooked() = [&](HWND dialog, UINT kind, void*) {
        EXPECT_EQ(kind, UINT(WIN32_CD_SAVE));
        save = shoot(dialog, "save_dialog");
        CapturedImage image(save.path);
        RECT name = inShot(save, GetDlgItem(dialog, edt1));
        InflateRect(&name, -3, -3);
        int area = (name.right - name.left) * (name.bottom - name.top);
        EXPECT_GT(image.count(name, GetSysColor(COLOR_WINDOW)), area * 9 / 10) << "an empty white name field";
        win32AnswerCommonDialog(dialog, nullptr, FALSE);
    };
    EXPECT_FALSE(GetSaveFileName(&ofn));
    hooked() = nullptr;
    expectDialogLook(save);

    PRINTDLG pd = printRequest(0);
    drive({[&](HWND dialog) {
              print = shoot(dialog, "print_dialog");
              CapturedImage image(print.path);
              EXPECT_GT(image.count(inShot(print, GetDlgItem(dialog, IDOK)), RGB(0, 0, 0)), 40)
                  << "the default button's frame and text";
              RECT all = inShot(print, GetDlgItem(dialog, rad1));
              all.right = all.left + 13;
              EXPECT_GT(image.count(all, RGB(0, 0, 0)), 8) << "\"All\" is chosen: its dot";
              RECT pages = inShot(print, GetDlgItem(dialog, rad3));
              pages.right = pages.left + 13;
              EXPECT_LT(image.count(pages, RGB(0, 0, 0)), image.count(all, RGB(0, 0, 0)));
          }},
          [&] { return PrintDlg(&pd); });
    expectDialogLook(print);

    PRINTDLG setupRequest = printRequest(PD_PRINTSETUP);
    hooked() = [&](HWND dialog, UINT kind, void*) {
        EXPECT_EQ(kind, UINT(WIN32_CD_PRINTSETUP));
        setup = shoot(dialog, "print_setup_dialog");
        win32AnswerCommonDialog(dialog, nullptr, FALSE);
    };
    EXPECT_FALSE(PrintDlg(&setupRequest));
    expectDialogLook(setup);
    for (HGLOBAL block : {pd.hDevNames, pd.hDevMode, setupRequest.hDevNames, setupRequest.hDevMode})
        if (block) GlobalFree(block);

    writeGallery({open.path, save.path, print.path, setup.path}, galleryPath.c_str());
    CapturedImage gallery(galleryPath);
    ASSERT_TRUE(gallery.ok());
    EXPECT_EQ(gallery.at(2, 2), RGB(0, 128, 128)) << "the desktop between the dialogs";
    EXPECT_EQ(gallery.at(10 + 1, 10 + 1), CapturedImage(open.path).at(1, 1)) << "the open dialog at the top left";
}

} // namespace
