// The navigator window's document pane follows the node chosen in the main view's list, as
// the main program's configure call opens the window on the installation's sample market.
#include "window_fixture.h"

#include "cnavi/info_views.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/output_services.h"
#include "mm_text_base.h"

#include <win32/user_input.h>

using namespace cnavi;

namespace {

class DocumentPane : public WindowTest {
protected:
    // The sample market of the installation as the only base; the window of a configure
    // call, without the result list.
    void writeSampleSettings()
    {
        std::string error;
        ASSERT_TRUE(MMBuildBaseFromText(MMSamplePath("market.txt"), at("bases/MK"), error)) << error;
        std::filesystem::create_directories(at("tmp"));
        iniFile = at("CNAVI.INI");
        write(iniFile, "[BASES]\nCODES=MK\nMK=Produits AS-i\n[PATH]\nBASES=" + at("bases") + "/\nTMP=" + at("tmp") +
                           "/\n");
        settings.SetIniFile(iniFile.c_str());
        settings.SetModeInterface(0x8FFFFFFF & ~0xFFC00u);
        settings.SetConfigureMode(1);
        settings.SetSessionNumber(1);
    }
    void clickAt(CWnd& control, POINT at)
    {
        control.ClientToScreen(&at);
        win32MouseClick(Win32MouseButton::Left, at.x, at.y);
        pump();
    }
    // A click on a line (from 0) of the hierarchy's tree list, as a hand gives it.
    void clickTreeLine(int line)
    {
        CWnd* tree = dialog().GetHierView()->GetDlgItem(101);
        ASSERT_NE(tree, nullptr);
        RECT r{};
        tree->SendMessage(LB_GETITEMRECT, WPARAM(line), LPARAM(&r));
        clickAt(*tree, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // A click on a row (from 1) of the main view's list grid.
    void clickListRow(int row) { clickAt(dialog().GetMainView()->GetListGrid(), POINT{30, 28 + 20 * (row - 1)}); }
    std::vector<std::string> documentFiles()
    {
        std::vector<std::string> files;
        CInfoView* info = dialog().GetFrame()->GetInfoView();
        DocumentList* list = info != nullptr ? info->GetDocumentList() : nullptr;
        for (int i = 0; list != nullptr && i < list->GetDocumentCount(); ++i)
            files.emplace_back(LPCSTR(list->GetDocumentFile(i)));
        return files;
    }
    std::string currentLabel()
    {
        CMMNode* node = dialog().GetMainView()->GetCurrentNode();
        CString label;
        if (node != nullptr) node->GetLabel(label);
        return std::string(label);
    }
};

TEST_F(DocumentPane, TheAbMasterChosenInTheListShowsItsDrawingAndPicture)
{
    writeSampleSettings();
    createModeless();
    command(kCmdModeFunction);
    clickTreeLine(1);  // Control
    clickListRow(3);
    EXPECT_EQ(currentLabel(), "Ma\xEEtre AS-i A/B");
    // The section's heading and the symbol (no file) before the files.
    EXPECT_EQ(documentFiles(), (std::vector<std::string>{"", "", "MAITRE_AB.DXF", "IMAGES\\MASTER.BMP"}));
}

} // namespace
