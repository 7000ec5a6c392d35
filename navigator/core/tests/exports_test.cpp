// The exports by a contract table: each with an unknown, a closed and a valid session, the
// window check of the consultation entry points while a modeless window is open, the
// CNAVI_ twins, and the session numbering.
#include "cnavi/cnavi_exports.h"
#include "core_fixture.h"
#include "scripted_window.h"

#include <functional>

namespace {

struct Export {
    const char* name;
    std::function<LONG(LONG)> numbered;  // the CNAVIM_ form on a session
    std::function<LONG()> single;        // its CNAVI_ twin
    bool checksWindow;                   // W: refused while the session's window is open
};

char buffer[512];

const std::vector<Export>& exports()
{
    static const std::vector<Export> table = {
        {"Close", CNAVIM_Close, CNAVI_Close, false},
        {"IsCatalogueActive", CNAVIM_IsCatalogueActive, CNAVI_IsCatalogueActive, false},
        {"ActivateCatalogue", CNAVIM_ActivateCatalogue, CNAVI_ActivateCatalogue, false},
        {"Consultation", CNAVIM_Consultation, CNAVI_Consultation, true},
        {"CsltParam", [](LONG s) { return CNAVIM_CsltParam(s, "cat"); }, [] { return CNAVI_CsltParam("cat"); }, true},
        {"Configure", [](LONG s) { return CNAVIM_Configure(s, nullptr, nullptr, nullptr); },
         [] { return CNAVI_Configure(nullptr, nullptr, nullptr); }, true},
        {"Chiffrage", [](LONG s) { return CNAVIM_Chiffrage(s, 5, 6); }, [] { return CNAVI_Chiffrage(5, 6); }, true},
        {"PnbConfigure", [](LONG s) { return CNAVIM_PnbConfigure(s, "AB", "123"); },
         [] { return CNAVI_PnbConfigure("AB", "123"); }, true},
        {"Update", [](LONG s) { return CNAVIM_Update(s, nullptr); }, [] { return CNAVI_Update(nullptr); }, true},
        {"AssistDPM", CNAVIM_AssistDPM, CNAVI_AssistDPM, false},
        {"CallDlgInfos", [](LONG s) { return CNAVIM_CallDlgInfos(s, "missing.res", "t", 0); },
         [] { return CNAVI_CallDlgInfos("missing.res", "t", 0); }, false},
        {"Info", [](LONG s) { return CNAVIM_Info(s, 0, "NODE", nullptr); }, [] { return CNAVI_Info(0, "NODE", nullptr); },
         false},
        {"SetTask", [](LONG s) { return CNAVIM_SetTask(s, "cnavi"); }, [] { return CNAVI_SetTask("cnavi"); }, false},
        {"SetMode", [](LONG s) { return CNAVIM_SetMode(s, 1); }, [] { return CNAVI_SetMode(1); }, false},
        {"SetView", [](LONG s) { return CNAVIM_SetView(s, 3); }, [] { return CNAVI_SetView(3); }, false},
        {"SetViewQty", [](LONG s) { return CNAVIM_SetViewQty(s, 1); }, [] { return CNAVI_SetViewQty(1); }, false},
        {"SetQtyVis", [](LONG s) { return CNAVIM_SetQtyVis(s, 1370); }, [] { return CNAVI_SetQtyVis(1370); }, false},
        {"SetModeInterface", [](LONG s) { return CNAVIM_SetModeInterface(s, 1281); },
         [] { return CNAVI_SetModeInterface(1281); }, false},
        {"SetUseFctLabel", [](LONG s) { return CNAVIM_SetUseFctLabel(s, 1); }, [] { return CNAVI_SetUseFctLabel(1); }, false},
        {"SetUseStandard", [](LONG s) { return CNAVIM_SetUseStandard(s, 1); }, [] { return CNAVI_SetUseStandard(1); }, false},
        {"SetUseValidation", [](LONG s) { return CNAVIM_SetUseValidation(s, 1); },
         [] { return CNAVI_SetUseValidation(1); }, false},
        {"SetStdAttr", [](LONG s) { return CNAVIM_SetStdAttr(s, ULONG_PTR(buffer), 2); },
         [] { return CNAVI_SetStdAttr(ULONG_PTR(buffer), 2); }, false},
        {"SetWindowPosition", [](LONG s) { return CNAVIM_SetWindowPosition(s, 1, 2, 3, 4); },
         [] { return CNAVI_SetWindowPosition(1, 2, 3, 4); }, false},
        {"SetHierachyFile", [](LONG s) { return CNAVIM_SetHierachyFile(s, nullptr, nullptr, nullptr); },
         [] { return CNAVI_SetHierachyFile(nullptr, nullptr, nullptr); }, false},
        {"SetContext", [](LONG s) { return CNAVIM_SetContext(s, "ctx", 1); }, [] { return CNAVI_SetContext("ctx", 1); },
         false},
        {"SetLastContext", CNAVIM_SetLastContext, CNAVI_SetLastContext, false},
        {"GetContext", [](LONG s) { return CNAVIM_GetContext(s, buffer); }, [] { return CNAVI_GetContext(buffer); }, false},
        {"SetResFile", [](LONG s) { return CNAVIM_SetResFile(s, nullptr); }, [] { return CNAVI_SetResFile(nullptr); },
         false},
        {"GetResFile", [](LONG s) { return CNAVIM_GetResFile(s, "out.res"); }, [] { return CNAVI_GetResFile("out.res"); },
         false},
        {"LoadResFile", [](LONG s) { return CNAVIM_LoadResFile(s, ""); }, [] { return CNAVI_LoadResFile(""); }, false},
        {"GetInterfaceFile", [](LONG s) { return CNAVIM_GetInterfaceFile(s, buffer); },
         [] { return CNAVI_GetInterfaceFile(buffer); }, false},
        {"EraseCurrentConsultationList", CNAVIM_EraseCurrentConsultationList, CNAVI_EraseCurrentConsultationList, false},
        {"GetNbConfiguration", CNAVIM_GetNbConfiguration, CNAVI_GetNbConfiguration, false},
    };
    return table;
}

using Exports = CoreTest;

TEST_F(Exports, NumberedSessionsCountFromOneAndAreNeverReused)
{
    InAProcessOfItsOwn([] {
        EXPECT_EQ(CNAVIM_Open(), 1);
        EXPECT_EQ(CNAVIM_Open(), 2);
        EXPECT_EQ(CNAVIM_Open(), 3);
        EXPECT_EQ(CNAVIM_Close(5), -4) << "not issued yet";
        EXPECT_EQ(CNAVIM_Close(1), 1);
        EXPECT_EQ(CNAVIM_Close(1), -4) << "closed";
        EXPECT_EQ(CNAVIM_Close(-1), -4);
        EXPECT_EQ(CNAVIM_Open(), 4);
        EXPECT_EQ(CNAVIM_Close(0), -4) << "the single session is not open";
        for (LONG s : {2, 3, 4}) EXPECT_EQ(CNAVIM_Close(s), 1);
    });
}

TEST_F(Exports, TheSingleSessionOpensOnceAtATime)
{
    EXPECT_EQ(CNAVI_GetNbConfiguration(), -4) << "before CNAVI_Open";
    EXPECT_EQ(CNAVI_Open(), 1);
    EXPECT_EQ(CNAVI_Open(), -3);
    EXPECT_EQ(CNAVI_SetMode(16), 1) << "the first session stays usable";
    EXPECT_EQ(CNAVI_Close(), 1);
    EXPECT_EQ(CNAVI_Close(), -4);
    EXPECT_EQ(CNAVI_Open(), 1) << "opened again after its close";
    EXPECT_EQ(CNAVI_Close(), 1);
}

// Numbers live under 16-bit keys: once 65,535 numbered sessions were handed out, a new
// number would share its key with an older session (65536 with session 0).
TEST_F(Exports, OpensAreRefusedOnceTheKeysAreUsedUp)
{
    InAProcessOfItsOwn([] {
        ASSERT_EQ(CNAVI_Open(), 1);
        for (LONG expected = 1; expected <= 0xFFFF; ++expected) {
            const LONG number = CNAVIM_Open();
            ASSERT_EQ(number, expected);
            if (number != 0xFFFF) {
                ASSERT_EQ(CNAVIM_Close(number), 1);
            }
        }
        EXPECT_EQ(CNAVIM_Open(), -7);
        EXPECT_EQ(CNAVI_SetMode(2), 1) << "the single session keeps its key";
        EXPECT_EQ(CNAVIM_SetMode(0xFFFF, 2), 1);
        CNAVIM_Close(0xFFFF);
        CNAVI_Close();
    });
}

TEST_F(Exports, EveryExportRefusesAnUnknownOrClosedSession)
{
    const LONG closed = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_Close(closed), 1);
    for (const Export& e : exports()) {
        EXPECT_EQ(e.numbered(closed), -4) << e.name << " on a closed session";
        EXPECT_EQ(e.numbered(closed + 10), -4) << e.name << " on a number not issued";
        EXPECT_EQ(e.numbered(-3), -4) << e.name << " on a negative number";
        EXPECT_EQ(e.single(), -4) << "CNAVI_" << e.name << " before CNAVI_Open";
    }
    EXPECT_EQ(CNAVI_GetResourceName(buffer), 1) << "needs no session";
}

TEST_F(Exports, TheTwinsAnswerAsTheirNumberedFormOnAValidSession)
{
    // The consultation entries open the navigator window: a scripted one ends at once.
    ScriptedWindow::Registration scripted;
    writeSettings("CNAVI.INI", "[PARAM]\nRESOURCE=NAVRES\n");
    for (const Export& e : exports()) {
        ASSERT_EQ(CNAVI_Open(), 1);
        const LONG viaTwin = e.single();
        CNAVI_Close();
        const LONG number = CNAVIM_Open();
        const LONG numbered = e.numbered(number);
        CNAVIM_Close(number);
        EXPECT_EQ(viaTwin, numbered) << e.name;
        EXPECT_NE(numbered, -4) << e.name << " on a valid session";
        EXPECT_NE(numbered, -6) << e.name << " without a window";
    }
}

TEST_F(Exports, TheConsultationEntriesWaitForTheModelessWindowToClose)
{
    ScriptedWindow::Registration scripted;
    const LONG session = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetMode(session, 4), 1);
    ASSERT_NE(CNAVIM_Consultation(session), 0) << "the modeless window exists";
    ASSERT_EQ(CNAVIM_IsCatalogueActive(session), 1);
    for (const Export& e : exports()) {
        if (std::string(e.name) == "Close") continue;
        const LONG answer = e.numbered(session);
        if (e.checksWindow) {
            EXPECT_EQ(answer, -6) << e.name;
        } else {
            EXPECT_NE(answer, -6) << e.name;
        }
    }
    EXPECT_EQ(CNAVIM_IsCatalogueActive(session), 1);
    EXPECT_NE(CNAVIM_ActivateCatalogue(session), 0);
    EXPECT_EQ(CNAVIM_Close(session), 1) << "closing destroys the window";
}

// The main program binds these by ordinal, in the order of its call sequence.
TEST(ExportOrdinals, TheMainProgramsOrdinalsBindTheirExports)
{
    struct Case {
        WORD ordinal;
        void* function;
    };
    const Case cases[] = {
        {113, reinterpret_cast<void*>(&CNAVIM_Close)},
        {100, reinterpret_cast<void*>(&CNAVIM_Open)},
        {126, reinterpret_cast<void*>(&CNAVIM_SetTask)},
        {140, reinterpret_cast<void*>(&CNAVIM_SetUseFctLabel)},
        {151, reinterpret_cast<void*>(&CNAVIM_SetQtyVis)},
        {141, reinterpret_cast<void*>(&CNAVIM_SetUseValidation)},
        {139, reinterpret_cast<void*>(&CNAVIM_EraseCurrentConsultationList)},
        {146, reinterpret_cast<void*>(&CNAVIM_SetUseStandard)},
        {145, reinterpret_cast<void*>(&CNAVIM_SetStdAttr)},
        {114, reinterpret_cast<void*>(&CNAVIM_SetContext)},
        {104, reinterpret_cast<void*>(&CNAVIM_Configure)},
        {115, reinterpret_cast<void*>(&CNAVIM_GetContext)},
        {138, reinterpret_cast<void*>(&CNAVIM_GetResFile)},
        {27, reinterpret_cast<void*>(&CNAVI_Open)},
        {58, reinterpret_cast<void*>(&CNAVI_GetResourceName)},
        {1, reinterpret_cast<void*>(&CNAVI_Consultation)},
        {167, reinterpret_cast<void*>(&CNAVIM_AssistDPM)},
    };
    const HMODULE library = ::GetModuleHandle("cnavi");
    ASSERT_NE(library, nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(reinterpret_cast<void*>(::GetProcAddress(library, MAKEINTRESOURCE(c.ordinal))), c.function)
            << "ordinal " << c.ordinal;
    for (WORD unassigned : {5, 51, 70, 99, 121, 149})
        EXPECT_EQ(::GetProcAddress(library, MAKEINTRESOURCE(unassigned)), nullptr) << "ordinal " << unassigned;
}

// The table is complete: every ordinal but the unassigned ones binds an export, and the
// inquiry exports sit at theirs.
TEST(ExportOrdinals, EveryAssignedOrdinalBindsAndTheInquiriesSitAtTheirs)
{
    const HMODULE library = ::GetModuleHandle("cnavi");
    ASSERT_NE(library, nullptr);
    auto unassigned = [](WORD ordinal) { return ordinal == 5 || ordinal == 51 || ordinal == 121 || ordinal == 149 || (ordinal >= 70 && ordinal <= 99); };
    for (WORD ordinal = 1; ordinal <= 167; ++ordinal)
        if (!unassigned(ordinal)) {
            EXPECT_NE(::GetProcAddress(library, MAKEINTRESOURCE(ordinal)), nullptr) << "ordinal " << ordinal;
        }
    EXPECT_EQ(::GetProcAddress(library, MAKEINTRESOURCE(168)), nullptr);
    struct Case {
        WORD ordinal;
        void* function;
    };
    const Case cases[] = {
        {9, reinterpret_cast<void*>(&CNAVI_ResInfo)},         {160, reinterpret_cast<void*>(&CNAVIM_ResInfoWithIndex)},
        {11, reinterpret_cast<void*>(&CNAVI_ResPnb)},         {162, reinterpret_cast<void*>(&CNAVIM_ResPnbWithIndex)},
        {21, reinterpret_cast<void*>(&CNAVI_ResInfoStr)},     {166, reinterpret_cast<void*>(&CNAVIM_ResInfoStrWithIndex)},
        {7, reinterpret_cast<void*>(&CNAVI_InqMarket)},       {107, reinterpret_cast<void*>(&CNAVIM_InqBrand)},
        {59, reinterpret_cast<void*>(&CNAVI_GetModelCodeFromBDMM)}, {157, reinterpret_cast<void*>(&CNAVIM_GetModelCodeFromBDMM)},
        {22, reinterpret_cast<void*>(&CNAVI_CloseBDMM)},      {155, reinterpret_cast<void*>(&CNAVIM_GetPnbData)},
        {28, reinterpret_cast<void*>(&CNAVI_OpenReqTbStd)},   {135, reinterpret_cast<void*>(&CNAVIM_GetAttrTbStdReqResult)},
        {53, reinterpret_cast<void*>(&CNAVI_InqTbStdMultiAttrInfo)}, {159, reinterpret_cast<void*>(&CNAVIM_InqTbAttrVal)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reinterpret_cast<void*>(::GetProcAddress(library, MAKEINTRESOURCE(c.ordinal))), c.function)
            << "ordinal " << c.ordinal;
}

TEST_F(Exports, ActivateWithoutWindowAnswersMinusEight)
{
    const LONG session = CNAVIM_Open();
    EXPECT_EQ(CNAVIM_ActivateCatalogue(session), -8);
    EXPECT_EQ(CNAVIM_Chiffrage(session, -1, 99), 1);
    CNAVIM_Close(session);
}

} // namespace
