// The monitor actions that build the main frame's menu, palettes and tool bars, and those
// that drive documents through the application and the document hooks.
#include "action_caller.h"
#include "monitor_actions_common.h"
#include "view_fixture.h"

#include "bpres_views_ids.h"

#include "afxpriv.h"

#include <commdlg.h>

#include <deque>
#include <sstream>

namespace {

using frameworktest::callAction;
using frameworktest::cell;

// The identifiers the program's grammar shares with the resource library.
constexpr WORD IDR_MENU_FICHIER = 201, IDR_MENU_EDITION = 202, IDR_MENU_AFFICHAGE = 203;
constexpr WORD IDB_BARRE_OUTILS = 302, IDB_PALETTE_VUE = 303, IDS_PALETTE_VUE = 401, PALETTE_VUE = 1;
constexpr WORD ID_VUE_ZOOM_BOITE = 32801, ID_VUE_CENT_POUR_CENT = 32802;

// A menu as a text: items separated by '|', popups as "title{...}", separators as '-'.
std::string tree(HMENU menu) {
    std::string out;
    int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (i) out += "|";
        char text[128] = "";
        ::GetMenuString(menu, i, text, sizeof text, MF_BYPOSITION);
        UINT state = ::GetMenuState(menu, i, MF_BYPOSITION);
        if (HMENU sub = ::GetSubMenu(menu, i))
            out += std::string(text) + "{" + tree(sub) + "}";
        else if (state & MF_SEPARATOR)
            out += "-";
        else
            out += std::to_string(::GetMenuItemID(menu, i)) + ":" + text;
    }
    return out;
}

class MonitorFrameActionsTest : public frameworktest::ViewTest {
protected:
    ActionStatus* call(const char* name, std::vector<MonitorCell> cells = {}) { return callAction(name, cells); }
    ActionStatus* callWord(const char* name, WORD value) {
        words.push_back(value);
        return call(name, {cell(&words.back())});
    }
    std::deque<WORD> words;  // the engine's 16-bit variables the test passes
    HMENU root() const { return frame->m_apMenusPopup.GetSize() ? static_cast<HMENU>(frame->m_apMenusPopup[0]) : frame->m_hMenuPopup; }
};

TEST_F(MonitorFrameActionsTest, NestedSubmenusTakeTheirTextsFromTheResourcesAndSkipMissingCommands) {
    call("InitMenuSansDoc");
    callWord("DebutSousMenu", IDR_MENU_FICHIER);
    callWord("AjouterElementMenu", ID_FILE_NEW);
    callWord("AjouterElementMenu", ID_FILE_NEW);
    callWord("AjouterElementMenu", ID_EDIT_COPY);  // not in this resource
    call("AjouterSeparateurMenu");
    callWord("DebutSousMenu", IDR_MENU_AFFICHAGE);
    callWord("AjouterElementMenu", ID_VUE_ZOOM_BOITE);
    call("FinSousMenu");
    callWord("DebutSousMenu", 9999);  // does not load: nothing changes
    callWord("DebutSousMenu", IDR_MENU_SANS_TITRE);  // no title: the enclosing one stays
    callWord("AjouterElementMenu", ID_VUE_ZOOM_BOITE);
    call("FinSousMenu");
    callWord("AjouterElementMenu", ID_APP_EXIT);
    call("FinSousMenu");
    call("FinSousMenu");  // nothing open: ignored
    callWord("DebutSousMenu", IDR_MENU_EDITION);
    callWord("AjouterElementMenu", ID_EDIT_CUT);
    call("FinSousMenu");
    EXPECT_EQ(tree(root()), "&Fichier{57600:&Nouveau\tCtrl+N|57600:&Nouveau\tCtrl+N|-|&Affichage{32801:&Zoom}|"
                            "&Fichier{32801:&Zoom}|57665:&Quitter}|&Edition{57635:&Couper\tCtrl+X}");
    call("FinMenuSansDoc");
    EXPECT_EQ(tree(::GetMenu(frame->GetSafeHwnd())), tree(root()));
    EXPECT_EQ(frame->m_hMenuDefault, ::GetMenu(frame->GetSafeHwnd()));
}

TEST_F(MonitorFrameActionsTest, AnEmptyBuildInstallsAnEmptyMenuAndTheBuildWithDocumentInstallsNothing) {
    HMENU before = ::GetMenu(frame->GetSafeHwnd());
    call("InitMenuAvecDoc");
    callWord("DebutSousMenu", IDR_MENU_EDITION);
    callWord("AjouterElementMenu", ID_EDIT_CUT);
    call("FinSousMenu");
    call("FinMenuAvecDoc");
    EXPECT_EQ(::GetMenu(frame->GetSafeHwnd()), before);
    call("InitMenuSansDoc");
    call("FinMenuSansDoc");
    EXPECT_EQ(::GetMenuItemCount(::GetMenu(frame->GetSafeHwnd())), 0);
}

TEST_F(MonitorFrameActionsTest, PalettesAndToolBarsAreBuiltThroughTheComponentLibrary) {
    CPaletteManager* manager = frame->GetPaletteManager();
    callWord("CreerBarreOutils", IDB_BARRE_OUTILS);
    words.push_back(ID_FILE_NEW);
    call("CreerBoutonOutil", {cell("Nouveau projet"), cell(&words.back())});
    call("AjouterSeparateurOutil");
    words.push_back(ID_FILE_OPEN);
    call("CreerBoutonOutil", {cell("Ouvrir un projet"), cell(&words.back())});
    ASSERT_NE(manager->GetBarreOutils(), nullptr);
    EXPECT_EQ(manager->GetBarreOutils()->GetButtonCount(), 3);
    EXPECT_EQ(manager->GetBarreOutils()->GetItemID(2), UINT(ID_FILE_OPEN));
    CString tip;
    frame->GetMessageString(ID_FILE_OPEN, tip);
    EXPECT_EQ(std::string(tip), "Ouvrir un projet");
    // A palette whose title has a line feed: the menu name before it, the caption after.
    WORD number = PALETTE_VUE, title = IDS_PALETTE_VUE, bitmap = IDB_PALETTE_VUE, columns = 1, resizable = 0;
    call("CreerPalette", {cell(&number), cell(&title), cell(&bitmap), cell(&columns), cell(&resizable)});
    CPaletteToolBar* palette = manager->GetPalette(PALETTE_VUE);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(std::string(palette->GetCaption()), "Affichage");
    EXPECT_EQ(std::string(manager->m_strMenuTexts[PALETTE_VUE]), "&Vue");
    WORD command = ID_VUE_ZOOM_BOITE, absent = 7;
    call("CreerBoutonPalette", {cell("Zoom"), cell(&number), cell(&command)});
    EXPECT_EQ(palette->GetButtonCount(), 1);
    // A palette never made takes nothing and registers nothing.
    WORD other = ID_VUE_CENT_POUR_CENT;
    call("CreerBoutonPalette", {cell("100 %"), cell(&absent), cell(&other)});
    auto state = [&](UINT id) -> int {
        for (INT_PTR i = 0; i < manager->m_nCommandIDs.GetSize(); ++i)
            if (manager->m_nCommandIDs[i] == id) return manager->m_wCommandFlags[i];
        return -1;
    };
    EXPECT_EQ(state(ID_VUE_CENT_POUR_CENT), -1);
    EXPECT_EQ(state(ID_VUE_ZOOM_BOITE), 1);
    // Checked then disabled: state 2; an unknown command checked: state 3.
    WORD zero = 0, one = 1, unknown = 4321;
    call("CheckEntree", {cell(&command), cell(&one)});
    call("AutoriserEntree", {cell(&command), cell(&zero)});
    EXPECT_EQ(state(ID_VUE_ZOOM_BOITE), 2);
    call("CheckEntree", {cell(&unknown), cell(&one)});
    EXPECT_EQ(state(4321), 3);
    call("AutoriserEntree", {0, cell(&one)});
    call("SetBoutonCourant", {cell(&command)});
    WORD current = 0;
    call("GetBoutonCourant", {cell(&current)});
    EXPECT_EQ(current, ID_VUE_ZOOM_BOITE);
    // A null first command lists nothing, even with a position.
    HMENU menuBefore = ::GetMenu(frame->GetSafeHwnd());
    int itemsBefore = ::GetMenuItemCount(::GetSubMenu(menuBefore, 0));
    call("PositionnerMenuPalettes", {cell(&zero), 0, 0});
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(menuBefore, 0)), itemsBefore);
    WORD corner = 7;
    call("PositionnerPalettes", {cell(&corner), cell(&zero)});
    EXPECT_EQ(frame->m_nPaletteCorner, 7);
    EXPECT_FALSE(frame->m_bArrangePalettes);
    EXPECT_EQ(call("SetNbColonnes", {1, 2})->result, 1);
    call("AfficherPalette", {cell(&number), cell(&one)});
    EXPECT_TRUE(palette->IsWindowVisible());
    call("AfficherPalettes", {cell(&zero), cell(&one)});
    EXPECT_FALSE(palette->IsWindowVisible());
    callWord("CreerBarreOutilsEnBas", IDB_BARRE_OUTILS);
    words.push_back(ID_FILE_SAVE);
    call("CreerBoutonOutilEnBas", {cell("Enregistrer"), cell(&words.back())});
    call("AjouterSeparateurOutilEnBas");
    ASSERT_NE(manager->GetBarreOutilsEnBas(), nullptr);
    EXPECT_EQ(manager->GetBarreOutilsEnBas()->GetButtonCount(), 2);
}

// Documents through the application and the recorded hooks.

std::vector<std::string>& hooks() {
    static std::vector<std::string> seen;
    return seen;
}
ActionStatus savedRecord{0, 0, 0};
LONG saveAnswer = 1;
ActionStatus* onCreate(MonitorCell, MonitorCell rectangle, MonitorCell) {
    LONG* r = *reinterpret_cast<LONG**>(rectangle);
    hooks().push_back("create " + std::to_string(r[0]) + " " + std::to_string(r[1]));
    savedRecord = {1, 1, 99};
    return &savedRecord;
}
ActionStatus* onSave(MonitorCell, MonitorCell path, MonitorCell) {
    hooks().push_back(std::string("save ") + reinterpret_cast<const char*>(path));
    savedRecord = {saveAnswer, 0, 0};
    return &savedRecord;
}
ActionStatus* failing(MonitorCell) {
    hooks().push_back("clipboard");
    savedRecord = {0, 0, 0};
    return &savedRecord;
}

std::vector<MonitorCell>& viewsSeen() {
    static std::vector<MonitorCell> seen;
    return seen;
}
// A grammar action of three cells, as "DoForAllViews" is given one.
ActionStatus* eachView(MonitorCell window, MonitorCell dc, MonitorCell argument) {
    viewsSeen().insert(viewsSeen().end(), {window, dc != 0 ? 1 : 0, argument});
    savedRecord = {1, 0, 0};
    return &savedRecord;
}

// The grammar's action is called, as the action it is, once for each view of the active
// document, with its window, a device context and the argument.
TEST_F(MonitorFrameActionsTest, AnActionIsCalledForEveryViewOfTheActiveDocument) {
    call("NouveauDocument", {MonitorCell(0x00070005)});
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    CView* view = frame->MDIGetActive()->GetActiveView();
    viewsSeen().clear();
    EXPECT_EQ(call("DoForAllViews", {reinterpret_cast<MonitorCell>(eachView), 77})->result, 1);
    EXPECT_EQ(viewsSeen(), (std::vector<MonitorCell>{reinterpret_cast<MonitorCell>(view->GetSafeHwnd()), 1, 77}));
    viewsSeen().clear();
    EXPECT_EQ(call("DoForAllViews", {0, 77})->result, 1);
    EXPECT_TRUE(viewsSeen().empty());
    call("Fermer");
}

TEST_F(MonitorFrameActionsTest, DocumentsAreMadeSavedAndClosedThroughTheHooks) {
    hooks().clear();
    call("SetCreate", {reinterpret_cast<MonitorCell>(onCreate)});
    call("SetSave", {reinterpret_cast<MonitorCell>(onSave)});
    EXPECT_EQ(call("Fermer")->result, 1);  // no document: done
    EXPECT_EQ(call("DocumentPresent")->result, 0);
    call("NouveauDocument", {MonitorCell(0x00070005)});
    ASSERT_EQ(hooks(), (std::vector<std::string>{"create 5 7"}));
    EXPECT_EQ(call("DocumentPresent")->result, 1);
    EXPECT_EQ(HandleOfDocument(frame->MDIGetActive()->GetActiveDocument()), 99);
    WORD one = 1;
    call("SetModify", {cell(&one)});
    EXPECT_EQ(call("DocModifie")->result, 1);
    EXPECT_EQ(call("DocNomme")->result, 0);
    // A save that fails is reported as failed, and the user is told.
    saveAnswer = 0;
    std::string name = path("plan.dzo");
    frameworktest::boxes().clear();
    EXPECT_EQ(call("Sauver", {cell(name.c_str())})->result, 0);
    EXPECT_EQ(call("DocNomme")->result, 0);
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    EXPECT_NE(frameworktest::boxes()[0].text.find("plan.dzo"), std::string::npos) << frameworktest::boxes()[0].text;
    frameworktest::boxes().clear();
    saveAnswer = 1;
    EXPECT_EQ(call("Sauver", {cell(name.c_str())})->result, 1);
    EXPECT_EQ(call("DocNomme")->result, 1);
    char buffer[MAX_PATH] = "";
    EXPECT_EQ(call("GetNomDocument", {cell(buffer)})->result, 1);
    EXPECT_EQ(std::string(buffer), name);
    // An action that fails with the clipboard open leaves it closed.
    EXPECT_EQ(call("DoClipboardAction", {reinterpret_cast<MonitorCell>(failing)})->result, 0);
    EXPECT_TRUE(::OpenClipboard(NULL));
    ::CloseClipboard();
    EXPECT_EQ(call("DoClipboardAction", {0})->result, 0);
    call("SetCreate", {0});
    EXPECT_EQ(GetMonitorDocumentHooks().create, nullptr);
    EXPECT_EQ(call("Fermer")->result, 1);
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(call("CreerFenetrePrincipale", {0})->result, 0);
    WORD rank = 0, fifth = 5;
    EXPECT_EQ(call("GetNomOuvrirMRU", {cell(buffer), cell(&rank)})->result, 0);
    EXPECT_EQ(call("GetNomOuvrirMRU", {cell(buffer), cell(&fifth)})->result, 0);
    EXPECT_EQ(call("DlgDocModifie", {cell(&one)})->result, 0);
}

std::vector<MonitorCell>& deleted() {
    static std::vector<MonitorCell> cells;
    return cells;
}
ActionStatus* onDelete(MonitorCell document) {
    deleted().push_back(document);
    savedRecord = {1, 0, 0};
    return &savedRecord;
}
std::vector<MonitorCell>& activated() {
    static std::vector<MonitorCell> cells;
    return cells;
}
ActionStatus* onActivate(MonitorCell document) {
    activated().push_back(document);
    savedRecord = {1, 0, 0};
    return &savedRecord;
}

// Without a creation hook, the cell a grammar gives "NouveauDocument" or "OuvrirDocument" is
// the new document's handle, all of it: an address above 4 GiB does not survive the event
// rectangle's two 16-bit halves. A cell no document takes is freed through the delete hook.
TEST_F(MonitorFrameActionsTest, TheCellGivenForANewOrOpenedDocumentIsItsWholeHandle) {
    deleted().clear();
    activated().clear();
    call("SetDelete", {reinterpret_cast<MonitorCell>(onDelete)});
    call("SetActivate", {reinterpret_cast<MonitorCell>(onActivate)});
    auto activeHandle = [&] {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? HandleOfDocument(child->GetActiveDocument()) : MonitorCell(0);
    };
    const MonitorCell first = MonitorCell(0x7F1234567890LL), second = MonitorCell(0x7F00CAFE0008LL),
                      third = MonitorCell(0x7FFFFFFF0010LL);
    call("NouveauDocument", {first});
    EXPECT_EQ(activeHandle(), first);
    EXPECT_EQ(*BaoGetY1(), 0x3456);  // the event rectangle as before: the cell's low halves
    EXPECT_TRUE(deleted().empty());
    const std::string name = path("plan.dzo");
    ASSERT_EQ(call("Sauver", {cell(name.c_str())})->result, 1);
    // Opened again while it is open: the open document answers and is announced; the cell
    // is freed at once.
    activated().clear();
    EXPECT_EQ(call("OuvrirDocument", {second, cell(name.c_str())})->result, 1);
    EXPECT_EQ(activeHandle(), first);
    EXPECT_EQ(deleted(), std::vector<MonitorCell>{second});
    EXPECT_EQ(activated(), std::vector<MonitorCell>{first});
    call("Fermer");
    EXPECT_EQ(deleted(), (std::vector<MonitorCell>{second, first}));
    // Opened from its file, the new document takes the cell; a failed open frees it with
    // the document, once.
    activated().clear();
    EXPECT_EQ(call("OuvrirDocument", {third, cell(name.c_str())})->result, 1);
    EXPECT_EQ(activeHandle(), third);
    ASSERT_FALSE(activated().empty());
    EXPECT_EQ(activated().back(), third) << "the opened document is the one announced last";
    call("Fermer");
    const std::string absent = path("absent.dzo");
    EXPECT_EQ(call("OuvrirDocument", {first, cell(absent.c_str())})->result, 0);
    EXPECT_EQ(deleted(), (std::vector<MonitorCell>{second, first, third, first}));
    // A null cell is no handle: the document takes the event rectangle's value.
    call("NouveauDocument", {0});
    EXPECT_EQ(activeHandle(), 0);
    call("Fermer");
    EXPECT_EQ(deleted().size(), 5u);
    call("SetDelete", {0});
    call("SetActivate", {0});
    frameworktest::boxes().clear();
}

// The question names the document as its window does: the title of a project never saved
// ("Projet1"), the file's name of one saved, "untitled" only for a document with neither.
TEST_F(MonitorFrameActionsTest, TheSaveChangesQuestionNamesTheDocument) {
    app.OnFileNew();
    CDocument* document = frame->MDIGetActive()->GetActiveDocument();
    ASSERT_NE(document, nullptr);
    CString untitled;
    untitled.LoadString(AFX_IDS_UNTITLED);
    struct Case {
        const char* title;
        const char* path;
        std::string named;
    };
    const Case cases[] = {{"Projet1", "", "Projet1"},
                          {"Projet1", "/data/reseaux/atelier.bpl", "atelier.bpl"},
                          {"", "", std::string(untitled)}};
    for (const Case& c : cases) {
        document->SetTitle(c.title);
        document->m_strPathName = c.path;
        frameworktest::boxes().clear();
        frameworktest::boxAnswers() = {IDNO};
        WORD answer = 7;
        EXPECT_EQ(call("DlgDocModifie", {cell(&answer)})->result, 1);
        EXPECT_EQ(answer, 0);
        ASSERT_EQ(frameworktest::boxes().size(), 1u);
        const std::string& text = frameworktest::boxes()[0].text;
        EXPECT_NE(text.find(c.named), std::string::npos) << c.named << ": " << text;
        EXPECT_EQ(text.find("reseaux"), std::string::npos) << text;
        if (c.named != std::string(untitled)) {
            EXPECT_EQ(text.find(std::string(untitled)), std::string::npos) << text;
        }
    }
    document->m_strPathName.Empty();
    frameworktest::boxAnswers() = {IDCANCEL};
    WORD answer = 7;
    EXPECT_EQ(call("DlgDocModifie", {cell(&answer)})->result, 0);
    EXPECT_EQ(answer, 7);
}

// The commands that act on a document are grey until a document's window is open, and
// grey again once it closed; paste then follows the clipboard (without a hook, a drawing's
// metafile).
TEST_F(MonitorFrameActionsTest, DocumentCommandsAreGreyWithoutADocument) {
    MonitorDocumentHooks saved = GetMonitorDocumentHooks();
    GetMonitorDocumentHooks().isClipboardEmpty = nullptr;
    auto enabled = [&](UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.m_bEnabled != FALSE;
    };
    ASSERT_TRUE(::OpenClipboard(frame->GetSafeHwnd()));
    ::EmptyClipboard();
    ::SetClipboardData(CF_METAFILEPICT, ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT)));
    ::CloseClipboard();
    const UINT commands[] = {ID_FILE_CLOSE,  ID_FILE_SAVE_AS, ID_FILE_PRINT,  ID_FILE_PRINT_PREVIEW,
                             ID_EDIT_CUT,    ID_EDIT_COPY,    ID_EDIT_PASTE,  ID_EDIT_CLEAR,
                             ID_WINDOW_NEW,  ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE};
    for (UINT id : commands) EXPECT_FALSE(enabled(id)) << id << " without a document";
    app.OnFileNew();
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    for (UINT id : commands) EXPECT_TRUE(enabled(id)) << id << " with a document";
    call("Fermer");
    for (UINT id : commands) EXPECT_FALSE(enabled(id)) << id << " once it closed";
    GetMonitorDocumentHooks() = saved;
}

TEST(FileFilterTest, TheDescriptionsPatternThenAllFiles) {
    using namespace std::string_literals;
    EXPECT_EQ(actions::FiltreFichiers("Dessins (*.abc)", "Tous"), "Dessins (*.abc)\0*.abc\0Tous\0*.*\0"s);
    EXPECT_EQ(actions::FiltreFichiers("Dessins", "Tous"), "Dessins\0*.*\0Tous\0*.*\0"s);
    EXPECT_EQ(actions::FiltreFichiers("Plans (*.p1;*.p2", "Tous"), "Plans (*.p1;*.p2\0*.p1;*.p2\0Tous\0*.*\0"s);
    EXPECT_EQ(actions::FiltreFichiers(nullptr, nullptr), "\0*.*\0\0*.*\0"s);
}

} // namespace

namespace {

// The print preview greys the main frame's Close item; the view's end of the preview, by
// Escape or by the preview's Close button, enables it again and posts its event.
class PrintPreviewActionTest : public MonitorFrameActionsTest {
protected:
    void SetUp() override {
        MonitorFrameActionsTest::SetUp();
        view = openView();
        ASSERT_NE(view, nullptr);
        app.evenements();
    }
    void pump() {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (app.PreTranslateMessage(&msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    bool closeEnabled() {
        CMenu* system = frame->GetSystemMenu(FALSE);
        return system && !(system->GetMenuState(SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
    }
    CBaoViewMoniteur* view = nullptr;
};

TEST_F(PrintPreviewActionTest, EscapeAndTheCloseButtonEndThePreviewThroughTheView) {
    for (int way = 0; way < 2; ++way) {
        call("PrintPreview");
        EXPECT_FALSE(closeEnabled());
        CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
        ASSERT_NE(bar, nullptr) << way;
        if (way == 0) {
            win32KeyPress(VK_ESCAPE);
        } else {
            frame->PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
        }
        pump();
        EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr) << way;
        EXPECT_TRUE(closeEnabled()) << way;
        EXPECT_EQ(app.evenements(), std::vector<LONG>{kEvenementFinApercu}) << way;
    }
}

} // namespace
