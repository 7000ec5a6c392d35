// The user tools: the profile section read and written, the menu built, programs started,
// and the tools dialog's buttons in each state.
#include "infoform/outils.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog_runner.h"
#include "infoform_fixture.h"
#include "infoform_ids.h"

using infoformtest::DialogRunner;
using infoformtest::MessageSeen;

namespace {

CWinApp application("infoform_tests");

const UINT firstId = 0x8100;

class UserTools : public infoformtest::InfoformTest {
protected:
    void SetUp() override
    {
        InfoformTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "infoform.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        profile = root + "/TOOLS.INI";
        free(const_cast<char*>(application.m_pszProfileName));
        application.m_pszProfileName = strdup(profile.c_str());
    }
    void TearDown() override
    {
        InfoformTest::TearDown();
        CWnd::DeleteTempMap();
        CMenu::DeleteTempMap();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void writeProfile(const std::string& text) { std::ofstream(profile, std::ios::binary) << text; }
    std::string readProfile() const
    {
        std::ifstream in(profile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Three tools, the second protected.
    void threeTools()
    {
        writeProfile("[OUTILS]\r\nNBOUTILS=3\r\n"
                     "TITRE1=&Editeur\r\nNOM1=editeur\r\nCOMMANDE1=/usr/bin/editeur\r\nARG1=-n\r\n"
                     "TITRE2=&Calcul\r\nNOM2=calcul\r\nCOMMANDE2=C:\\Outils\\calc\r\nPROTEGE2=1\r\n"
                     "TITRE3=&Notes\r\nNOM3=notes\r\nCOMMANDE3=notes\r\nARG3=a b\r\n");
    }

    std::string root, profile;
};

TEST_F(UserTools, ReadsTheProfileAndRefusesIdsOutsideTheList)
{
    threeTools();
    COutilsUtilisateur tools(firstId);
    EXPECT_EQ(tools.GetNombre(), 3);
    CString title, command, arguments;
    EXPECT_TRUE(tools.GetOutil(firstId + 1, title, command, arguments));
    EXPECT_STREQ(title, "&Calcul");
    EXPECT_STREQ(command, "C:\\Outils\\calc");
    EXPECT_STREQ(arguments, "") << "a missing key reads empty";
    for (UINT id : {firstId + 3, firstId - 1, 0u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(tools.GetOutil(id, title, command, arguments)) << id;
        EXPECT_FALSE(tools.SetOutil(id, "t", "c", "a")) << id;
        EXPECT_FALSE(tools.Lance(id)) << id;
    }
    EXPECT_TRUE(tools.SetOutil(firstId + 2, "T", "C", "A"));
    tools.GetOutil(firstId + 2, title, command, arguments);
    EXPECT_STREQ(command, "C");
    EXPECT_TRUE(messages().empty());

    COutilsUtilisateur copy(0x9000, tools);
    EXPECT_EQ(copy.GetNombre(), 6) << "the profile's tools, then the other list's";
    copy = tools;
    EXPECT_EQ(copy.GetNombre(), 9);
    EXPECT_EQ(copy.GetPremierId(), firstId);

    writeProfile("[OUTILS]\r\nNBOUTILS=2000000000\r\n");
    EXPECT_EQ(COutilsUtilisateur(firstId).GetNombre(), 1000) << "a count from the profile is bounded";
    writeProfile("");
    EXPECT_EQ(COutilsUtilisateur(firstId).GetNombre(), 0);
}

// A frame whose menu bar has one submenu of `items` entries.
class MenuFrame {
public:
    explicit MenuFrame(int items)
    {
        frame.Create(nullptr, "Outils");
        CMenu bar, popup;
        bar.CreateMenu();
        popup.CreatePopupMenu();
        for (int i = 0; i < items; ++i) popup.AppendMenu(MF_STRING, 100 + i, ("item " + std::to_string(i)).c_str());
        bar.AppendMenu(MF_STRING, 1, "&Fichier");
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), "&Outils");
        frame.SetMenu(&bar);
        bar.Detach();
    }
    ~MenuFrame() { frame.DestroyWindow(); } // the frame deletes itself
    std::vector<std::string> entries()
    {
        std::vector<std::string> seen;
        CMenu* submenu = frame.GetMenu()->GetSubMenu(1);
        for (UINT i = 0; i < submenu->GetMenuItemCount(); ++i) {
            CString text;
            submenu->GetMenuString(i, text, MF_BYPOSITION);
            const UINT id = submenu->GetMenuItemID(int(i));
            seen.push_back(text.IsEmpty() ? "-" : std::string(text) + "=" + std::to_string(id));
        }
        return seen;
    }
    bool grayed() { return (frame.GetMenu()->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED) != 0; }

    CFrameWnd& frame = *new CFrameWnd;
};

TEST_F(UserTools, MenuEntriesAreReplacedAtTheEnd)
{
    threeTools();
    COutilsUtilisateur tools(firstId);
    MenuFrame menu(5);
    int first = -1;
    EXPECT_EQ(tools.ConstruitMenu(&menu.frame, &menu.frame, 1, &first), 3);
    EXPECT_EQ(first, 4);
    const std::vector<std::string> expected = {"item 0=100", "item 1=101", "item 2=102", "-",
                                               "&Editeur=33024", "&Calcul=33025", "&Notes=33026"};
    EXPECT_EQ(menu.entries(), expected);
    EXPECT_FALSE(menu.grayed());
    EXPECT_EQ(tools.ConstruitMenu(&menu.frame, &menu.frame, 1, &first), 3);
    EXPECT_EQ(menu.entries(), expected) << "a second call rebuilds the same menu";

    writeProfile("");
    COutilsUtilisateur none(firstId);
    EXPECT_EQ(none.ConstruitMenu(&menu.frame, &menu.frame, 1, &first), 0);
    EXPECT_EQ(menu.entries(), (std::vector<std::string>{"item 0=100", "item 1=101", "item 2=102"}));

    MenuFrame single(1);
    first = -1;
    EXPECT_EQ(none.ConstruitMenu(&single.frame, &single.frame, 1, &first), 0);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(single.entries().empty());
    EXPECT_TRUE(single.grayed()) << "nothing left in the submenu";
    first = 0;
    EXPECT_EQ(tools.ConstruitMenu(&single.frame, &single.frame, 1, &first), 3);
    EXPECT_EQ(single.entries().size(), 3u) << "no separator at the top";
    EXPECT_FALSE(single.grayed());

    EXPECT_EQ(tools.ConstruitMenu(&menu.frame, &menu.frame, 7, &first), 0) << "no such submenu";
    EXPECT_EQ(tools.ConstruitMenu(&menu.frame, nullptr, 1, &first), 0);
}

// What the started program wrote into the marker pipe once it closed it.
std::string markerText(const std::string& marker)
{
    const int fd = open(marker.c_str(), O_RDONLY | O_NONBLOCK);
    std::string text;
    char buffer[256];
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, 20000) <= 0) {
            text = "timeout";
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, size_t(n));
        else if (n == 0 && (waiting.revents & POLLHUP))
            break;
    }
    close(fd);
    return text;
}

TEST_F(UserTools, LanceStartsTheProgramOrSaysItCannot)
{
    const std::string marker = root + "/marker";
    ASSERT_EQ(mkfifo(marker.c_str(), 0600), 0);
    std::filesystem::create_directories(root + "/Mes outils");
    std::filesystem::copy_file(INFOFORM_MARKER_PROGRAM, root + "/Mes outils/marqueur");
    // "Mes" alone would be another program: the path with a blank is quoted.
    std::filesystem::copy_file(INFOFORM_MARKER_PROGRAM, root + "/Mes");
    writeProfile("[OUTILS]\r\nNBOUTILS=2\r\n"
                 "TITRE1=Marqueur\r\nCOMMANDE1=" + root + "/Mes outils/marqueur\r\nARG1=" + marker + " lanc\xE9 \"a b\"\r\n"
                 "TITRE2=Absent\r\nCOMMANDE2=" + root + "/absent\r\nARG2=x\r\n");
    COutilsUtilisateur tools(firstId);
    EXPECT_TRUE(tools.Lance(firstId));
    EXPECT_EQ(markerText(marker), "lanc\xC3\xA9\na b\n");
    EXPECT_TRUE(messages().empty());

    EXPECT_FALSE(tools.Lance(firstId + 1));
    EXPECT_EQ(messages(), (std::vector<MessageSeen>{{"Impossible de lancer cette application !", MB_ICONSTOP}}));
}

struct ButtonState {
    bool remove, up, down, command, title, arguments;
    bool operator==(const ButtonState&) const = default;
};

ButtonState buttons(HWND d)
{
    return {DialogRunner::enabled(d, IDC_SUPPRIMER), DialogRunner::enabled(d, IDC_MONTER),
            DialogRunner::enabled(d, IDC_DESCENDRE), DialogRunner::enabled(d, IDC_COMMANDE),
            DialogRunner::enabled(d, IDC_TITRE_OUTIL), DialogRunner::enabled(d, IDC_ARGUMENTS)};
}

void select(HWND d, int line)
{
    HWND list = GetDlgItem(d, IDC_APPLICATIONS);
    SendMessage(list, LB_SETCURSEL, WPARAM(line), 0);
    SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_APPLICATIONS, LBN_SELCHANGE), LPARAM(list));
}

std::vector<std::string> listed(HWND d)
{
    std::vector<std::string> lines;
    HWND list = GetDlgItem(d, IDC_APPLICATIONS);
    char text[256];
    for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
        SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        lines.push_back(text);
    }
    return lines;
}

TEST_F(UserTools, DialogButtonsFollowTheCurrentEntry)
{
    threeTools();
    std::vector<ButtonState> states;
    std::vector<std::string> lines;
    COutilsUtilisateur tools(firstId);
    DialogRunner runner({[&](HWND d) {
        lines = listed(d);
        states.push_back(buttons(d)); // first entry
        select(d, 1);
        states.push_back(buttons(d)); // the protected one
        EXPECT_EQ(DialogRunner::text(d, IDC_COMMANDE), "C:\\Outils\\calc");
        select(d, 2);
        states.push_back(buttons(d)); // the last one
        DialogRunner::click(d, IDCANCEL);
    }});
    EXPECT_EQ(tools.EditeOutils(), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"editeur", "calcul", "notes"}));
    EXPECT_EQ(states, (std::vector<ButtonState>{{true, false, true, true, true, true},
                                                 {false, true, true, false, true, false},
                                                 {true, true, false, true, true, true}}));
    EXPECT_EQ(runner.remaining(), 0u);

    writeProfile("");
    DialogRunner empty({[&](HWND d) {
        states = {buttons(d)};
        DialogRunner::click(d, IDOK);
    }});
    EXPECT_EQ(tools.EditeOutils(), 1);
    EXPECT_EQ(states, (std::vector<ButtonState>{{false, false, false, false, false, false}}));
}

TEST_F(UserTools, EditsMovesAndRemovalsAreWrittenInOneSection)
{
    threeTools();
    std::vector<std::string> lines;
    DialogRunner runner({[&](HWND d) {
        SetDlgItemText(d, IDC_ARGUMENTS, "--neuf");
        select(d, 1);
        DialogRunner::press(d, IDC_MONTER); // the protected entry moves up
        lines = listed(d);
        select(d, 2);
        DialogRunner::press(d, IDC_SUPPRIMER);
        DialogRunner::click(d, IDOK);
    }});
    COutilsUtilisateur tools(firstId);
    EXPECT_EQ(tools.EditeOutils(), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"calcul", "editeur", "notes"}));
    EXPECT_EQ(readProfile(), "[OUTILS]\r\nNBOUTILS=2\r\n"
                             "TITRE1=&Calcul\r\nNOM1=calcul\r\nCOMMANDE1=C:\\Outils\\calc\r\nARG1=\r\nPROTEGE1=1\r\n"
                             "TITRE2=&Editeur\r\nNOM2=editeur\r\nCOMMANDE2=/usr/bin/editeur\r\nARG2=--neuf\r\nPROTEGE2=0\r\n");
    EXPECT_TRUE(messages().empty());
}

TEST_F(UserTools, AFailedWriteIsSaidAndKeepsTheOldSection)
{
    threeTools();
    const std::string before = readProfile();
    DialogRunner runner({[&](HWND d) {
        SetDlgItemText(d, IDC_ARGUMENTS, "ligne\r\nNBOUTILS=99");
        DialogRunner::click(d, IDOK);
    }});
    COutilsUtilisateur tools(firstId);
    EXPECT_EQ(tools.EditeOutils(), 1) << "the dialog still ends with OK";
    EXPECT_EQ(readProfile(), before);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Impossible d'enregistrer dans le fichier \"" + profile +
                                      "\" ! Les r\xE9glages pr\xE9" "c\xE9" "dents sont conserv\xE9s.");
}

TEST_F(UserTools, AddingAProgramTakesItsTitleWithoutExtension)
{
    threeTools();
    std::filesystem::create_directories(root + "/bin");
    std::ofstream(root + "/bin/Editor.EXE") << "x";
    std::ofstream(root + "/bin/ab") << "x";
    static std::string chosen;
    win32SetCommonDialogHook([](HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, chosen.c_str(), TRUE); });
    const std::filesystem::path folderBefore = std::filesystem::current_path();
    std::vector<std::string> lines;
    std::vector<std::string> shown;
    DialogRunner runner({[&](HWND d) {
        chosen = root + "/bin/Editor.EXE";
        DialogRunner::press(d, IDC_AJOUTER);
        lines = listed(d);
        shown = {DialogRunner::text(d, IDC_COMMANDE), DialogRunner::text(d, IDC_TITRE_OUTIL),
                 DialogRunner::text(d, IDC_ARGUMENTS)};
        chosen = root + "/bin/ab";
        DialogRunner::press(d, IDC_AJOUTER);
        DialogRunner::click(d, IDOK);
    }});
    COutilsUtilisateur tools(firstId);
    EXPECT_EQ(tools.EditeOutils(), 1);
    win32SetCommonDialogHook(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"editeur", "editor", "calcul", "notes"}));
    EXPECT_EQ(shown, (std::vector<std::string>{root + "/bin/Editor.EXE", "editor", ""}));
    EXPECT_EQ(std::filesystem::current_path(), folderBefore) << "the working folder is restored";
    COutilsUtilisateur reread(firstId);
    CString title, command, arguments;
    ASSERT_TRUE(reread.GetOutil(firstId + 2, title, command, arguments));
    EXPECT_STREQ(title, "ab") << "a title shorter than 4 characters";
}

} // namespace
