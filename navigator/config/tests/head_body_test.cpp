// The head and body configurator over the recording choice guide: the completion sequence's
// states for each way the chains end, the sessions ended, and the coherence questions with
// each answer. Message texts are the satellite library's, in its code page.
#include <gtest/gtest.h>

#include <windows.h>

#include "cnavi/config/head_body_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/prod_tables.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

using cnavi::CHeadBodyDialog;
using Step = DialogDriver::Step;

namespace {

constexpr DWORD kHead = gdcrec::kHeadSession, kBody = gdcrec::kBodySession;

const Step accept = DialogDriver::press(IDC_HEAD_BODY_OK);
const Step ok = DialogDriver::press(IDOK);
const Step cancel = DialogDriver::press(IDCANCEL);
const Step stop = DialogDriver::press(IDC_HEAD_BODY_CANCEL);

struct Box {
    std::string text, caption;
    UINT type;
};
std::vector<Box>& boxes()
{
    static std::vector<Box> shown;
    return shown;
}
int boxAnswer = IDYES;
int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    boxes().push_back({text, caption, type});
    return boxAnswer;
}

class HeadBody : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        ASSERT_EQ(list.Load(BUSPLAN_TEST_DATA_DIR "/complete_products.txt"), 1);
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        write(std::string(windows) + "/CNAVIHB.INI", "[PARAM]\nTASK=NAVTEST\n");
        settings.SetIniFile("CNAVIHB.INI");
        guide = at("guide.ini");
        write(guide, "[COHERENCE]\nMODEL22=39148\nTEST1=100,200:(1,2);(3,4)\nCOND2=200:2\nTEST2=300\n");
        boxes().clear();
        boxAnswer = IDYES;
        previousHook = win32SetMessageBoxHook(recordBox);
    }
    void TearDown() override { win32SetMessageBoxHook(previousHook); }

    // Runs a configurator on the head model number; its end code.
    int run(WORD headNumber, std::deque<Step> steps, CHeadBodyDialog*& out)
    {
        dialog = std::make_unique<CHeadBodyDialog>(&list, &settings, nullptr);
        dialog->SetCoherenceFile(guide.c_str());
        EXPECT_EQ(dialog->BeginConsult("C:\\CAT", "C:\\CAT\\catx.res", "XB4", headNumber, "XB4", 77), 1);
        DialogDriver driver(std::move(steps));
        const int end = int(dialog->DoModal());
        EXPECT_EQ(driver.remaining(), 0u);
        EXPECT_EQ(driver.overrun(), 0);
        out = dialog.get();
        return end;
    }

    // OK with the questions answered `answer`; then the choice's OK, or the configurator's
    // Cancel when the answer stopped it.
    void acceptAnswering(WORD head, const gdcrec::Shape& shape, int answer, bool goesOn)
    {
        boxes().clear();
        boxAnswer = answer;
        gdcrec::Recording recording(shape);
        CHeadBodyDialog* d = nullptr;
        EXPECT_EQ(run(head, goesOn ? std::deque<Step>{accept, ok} : std::deque<Step>{accept, stop}, d),
                  goesOn ? 1047 : 1046);
    }

    NavigatorResources resources;
    CProdComplet list;
    CConfigur settings;
    std::string guide;
    MessageBoxHook previousHook = nullptr;
    std::unique_ptr<CHeadBodyDialog> dialog;
};

gdcrec::Shape chains(std::deque<int> head, std::deque<int> body)
{
    gdcrec::Shape shape;
    shape.nextAnswers[kHead] = std::move(head);
    shape.nextAnswers[kBody] = std::move(body);
    shape.references[kHead] = {{"XB4HEAD", ""}};
    shape.references[kBody] = {{"XB4OTHER", ""}};
    return shape;
}

} // namespace

TEST_F(HeadBody, TheCompletionSequenceFollowsHowEachChainEnds)
{
    const struct {
        const char* name;
        gdcrec::Shape shape;
        std::deque<Step> steps;
        int end;
        std::vector<int> states;
        const char* ended;
    } cases[] = {
        {"both chains computed at once", chains({1}, {1}), {accept, ok}, 1047, {2, 3, 4, 5, 1},
         "EndConsult(21) EndConsult(22) EndConsult(23)"},
        {"the head's chain fails, then the choice is cancelled and so is the configurator", chains({0}, {}),
         {accept, ok, cancel, stop}, 1046, {2, 3, 4, 2, 0}, "EndConsult(21) EndConsult(22) EndConsult(23)"},
        {"a head step completed, the body failing, the head again and the body at once", chains({2, 1, 1}, {0, 1}),
         {accept, ok, ok}, 1047, {2, 3, 4, 6, 4, 5, 1}, "EndConsult(21) EndConsult(22) EndConsult(23)"},
        {"the choice cancelled: the configurator stays open for another OK", chains({1}, {1}),
         {accept, cancel, accept, ok}, 1047, {2, 3, 4, 5, 1}, "EndConsult(21) EndConsult(22) EndConsult(23)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdcrec::Recording recording(c.shape);
        CHeadBodyDialog* d = nullptr;
        EXPECT_EQ(run(1, c.steps, d), c.end);
        EXPECT_EQ(d->GetVisitedStates(), c.states);
        EXPECT_EQ(d->GetOutcome(), 0);
        EXPECT_EQ(recording.only({"EndConsult"}), c.ended);
        EXPECT_EQ(recording.only({"SetQte"}).rfind("SetQte(22,5)", 0), 0u) << "the body takes the head's quantity";
    }
}

TEST_F(HeadBody, TheHeadsReferenceColoursAreAskedAbout)
{
    const struct {
        const char* name;
        WORD head;
        const char *headReference, *bodyReference;
        int answer;
        bool asked, goesOn;
    } cases[] = {
        {"different colours, Yes", 39148, "XB4BA2X", "XB4BB3", IDYES, true, true},
        {"different colours, No", 39149, "XB4BA2X", "XB4BB3", IDNO, true, false},
        {"a head of colour 9", 39148, "XB4BA9", "XB4BB3", IDNO, false, true},
        {"a body of colour 0", 39148, "XB4BA2", "XB4BB0", IDNO, false, true},
        {"a reference too short to have a colour", 39148, "XB4B", "XB4BB3", IDNO, false, true},
        {"another head model", 1, "XB4BA2", "XB4BB3", IDNO, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdcrec::Shape shape = chains({1}, {1});
        shape.references[kHead] = {{c.headReference, ""}};
        shape.references[kBody] = {{c.bodyReference, ""}};
        // The rules are met, so that only the colour may ask.
        shape.currentValues[kHead] = {{100, 1}, {300, 5}};
        shape.currentValues[kBody] = {{200, 2}, {300, 5}};
        acceptAnswering(c.head, shape, c.answer, c.goesOn);
        ASSERT_EQ(boxes().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes()[0].text, "La t\xEAte et le corps n'ont pas la m\xEAme couleur. \nVoulez-vous continuer?");
            EXPECT_EQ(boxes()[0].caption, "Head and body");
            EXPECT_EQ(boxes()[0].type & 0xF, UINT(MB_YESNO));
        }
    }
}

TEST_F(HeadBody, TheCoherenceRulesAskWhenThePairDoesNotFit)
{
    const struct {
        const char* name;
        WORD head;
        std::map<WORD, WORD> headValues, bodyValues;
        int answer;
        bool asked, goesOn;
    } cases[] = {
        {"an allowed pair", 39148, {{100, 3}}, {{200, 4}}, IDNO, false, true},
        {"a pair not allowed, Yes", 39148, {{100, 1}}, {{200, 4}}, IDYES, true, true},
        {"a pair not allowed, No", 39148, {{100, 1}}, {{200, 4}}, IDNO, true, false},
        {"a head not listed", 39149, {{100, 1}}, {{200, 4}}, IDNO, false, true},
        {"the body condition met and the shared value differing, No", 39148, {{100, 1}, {300, 5}},
         {{200, 2}, {300, 6}}, IDNO, true, false},
        {"the body condition met and the shared value equal", 39148, {{100, 1}, {300, 5}}, {{200, 2}, {300, 5}},
         IDNO, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdcrec::Shape shape = chains({1}, {1});
        shape.references[kHead] = {{"XB4BA", ""}};
        shape.currentValues[kHead] = c.headValues;
        shape.currentValues[kBody] = c.bodyValues;
        acceptAnswering(c.head, shape, c.answer, c.goesOn);
        ASSERT_EQ(boxes().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes()[0].text, "Incompatibilit\xE9 entre la t\xEAte et le corps, verifiez votre selection (couleur, LED, "
                                       "etc...)\nVoulez vous continuer ?");
            EXPECT_EQ(boxes()[0].caption, "Navigateur produits");
            EXPECT_EQ(boxes()[0].type, UINT(MB_YESNO | MB_ICONEXCLAMATION));
        }
    }
}

TEST_F(HeadBody, FourCharacteristicsMakeABlockOfTwoRows)
{
    gdcrec::Shape shape = chains({}, {});
    shape.models = {{0, 4}};
    gdcrec::Recording recording(shape);
    CRect window, ok, headFrame;
    std::string title;
    CHeadBodyDialog* d = nullptr;
    run(1,
        {[&](HWND dialog) {
            ::GetWindowRect(dialog, &window);
            ok = ClientRectOf(dialog, IDC_HEAD_BODY_OK);
            headFrame = ClientRectOf(dialog, IDC_HEAD_FRAME);
            char text[64] = {};
            ::GetWindowText(dialog, text, sizeof text);
            title = text;
            stop(dialog);
        }},
        d);
    EXPECT_EQ(recording.only({"MoveCaractInRect", "MoveComposant"}),
              "MoveCaractInRect(0,8,45,562,100) MoveComposant(13,8,145,250,45) MoveCaractInRect(0,8,230,562,100) "
              "MoveComposant(13,8,330,250,45)");
    EXPECT_EQ(headFrame, CRect(3, 30, 565, 205));
    EXPECT_EQ(ok, CRect(198, 403, 286, 425));
    EXPECT_EQ(window.Size(), CSize(577, 457));
    EXPECT_EQ(title, "Head and body") << "the caption the template gives, whatever the models set";
    EXPECT_EQ(recording.only({"InitModelHwnd"}), "InitModelHwnd(22,1) InitModelHwnd(21,1)") << "the body first";
}
