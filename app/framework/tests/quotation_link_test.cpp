// The quotation link: its exchange ini, the file names of one level, the names file, the
// summary answers, the broadcast messages and the end of an integrated run.
#include "split_frame_fixture.h"

#include "framework/names_registry.h"
#include "framework/quotation_link.h"

#include <fstream>
#include <sstream>

namespace {

// A top-level window that notes the registered messages it receives.
class CFenetreDevis : public CWnd {
public:
    std::vector<std::tuple<UINT, WPARAM, LPARAM>> recus;
    BOOL Creer() { return CreateEx(0, AfxRegisterWndClass(0), "Devis", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override {
        if (message >= 0xC000) recus.emplace_back(message, w, l);
        return CWnd::WindowProc(message, w, l);
    }
};

class QuotationLinkTest : public frameworktest::SplitFrameTest {
protected:
    std::string data() { return (folder / "echange").string(); }
    std::string ini() { return (folder / "echange.ini").string(); }
    void writeIni(const std::string& extra) {
        std::filesystem::create_directories(data());
        std::ofstream(ini()) << "[INTERFACE]\nDATA=" << data() << "\n" << extra;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(QuotationLinkTest, ExchangeIniAndFileNames) {
    struct Case {
        const char* keys;
        BOOL ok;
        LONG page;
    } const cases[] = {
        {"LEVEL=12\n", TRUE, 1},
        {"LEVEL=12\nNUM_PAGE=\n", TRUE, 1},
        {"LEVEL=12\nNUM_PAGE=3\n", TRUE, 3},
        {"LEVEL=0\n", FALSE, 1},
        {"LEVEL=-4\n", FALSE, 1},
    };
    for (const Case& c : cases) {
        writeIni(c.keys);
        CLiaisonKev link(ini().c_str(), "asi", 0, 0);
        EXPECT_EQ(link.ReadInterfaceFile(), c.ok) << c.keys;
        EXPECT_EQ(link.GetNumPage(), c.page) << c.keys;
    }
    CLiaisonKev missing((folder / "none.ini").string().c_str(), "asi", 0, 0);
    EXPECT_FALSE(missing.ReadInterfaceFile());
    CLiaisonKev empty("", "asi", 0, 0);
    EXPECT_FALSE(empty.ReadInterfaceFile());

    writeIni("LEVEL=12\nTIMER=5\nTACHE=T1\nINIFILE=autre.ini\nLANG_DIAL=FR\nLANG_PRINT=EN\nCAT=C7\n");
    CLiaisonKev link(ini().c_str(), "asi", 0, 1);
    ASSERT_TRUE(link.ReadInterfaceFile());
    EXPECT_TRUE(link.IsIntegrated());
    EXPECT_TRUE(link.IsModeP());
    CString path;
    for (auto [ext, affaire, name] : {std::tuple{"LST", FALSE, "12.LST"}, std::tuple{"NF", FALSE, "12.NF"},
                                      std::tuple{"DBC", FALSE, "12.DBC"}, std::tuple{"DBA", TRUE, "Affaire.DBA"}}) {
        link.MakeFileName(path, ext, affaire, nullptr);
        EXPECT_EQ(std::string(path), data() + "\\" + name);
    }
    LONG value = 0;
    EXPECT_TRUE(link.GetValue(0, &value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(link.GetValue(1, &value));
    CString text;
    EXPECT_TRUE(link.GetTask(text));
    EXPECT_STREQ(text, "T1");
    EXPECT_TRUE(link.GetIniFile(text));
    EXPECT_STREQ(text, "autre.ini");
    // The final class leaves the languages to the profile; the base gives them.
    EXPECT_FALSE(link.GetLanguage(1, text));
    EXPECT_TRUE(link.CLiaisonKevProtoBase::GetLanguage(2, text));
    EXPECT_STREQ(text, "EN");
    link.GetCat2(text);
    EXPECT_STREQ(text, "C7");
    char buffer[MAX_PATH] = "x";
    EXPECT_FALSE(link.GetExchangeFile(buffer));
    EXPECT_EQ(buffer[0], '\0');
    link.WriteNumPage(4);
    EXPECT_EQ(::GetPrivateProfileInt("INTERFACE", "NUM_PAGE", 0, ini().c_str()), 4u);
}

TEST_F(QuotationLinkTest, NamesFileLinesOfAnyLength) {
    writeIni("LEVEL=12\n");
    std::string longName(300, 'N');
    std::ofstream(std::filesystem::path(data()) / "12.NF", std::ios::binary)
        << "a\tM1\tpremier\r\n"
        << "deux\tchamps\r\n"
        << "vide\t\tx\r\n"
        << "b\t" << longName << "\tlong\r\n"
        << "c\tM1\tremplace\n";
    CLiaisonKev link(ini().c_str(), "asi", 0, 0);
    ASSERT_TRUE(link.ReadInterfaceFile());
    link.ReadNomsFonctionnels();
    EXPECT_EQ(link.GetNoms().GetCount(), 2);
    CObject* record = nullptr;
    ASSERT_TRUE(link.GetNoms().Lookup("M1", record));
    EXPECT_STREQ(static_cast<CInfoNomFonc*>(record)->m_strDescription, "remplace");
    EXPECT_TRUE(link.GetNoms().Lookup(longName.c_str(), record));
}

TEST_F(QuotationLinkTest, NamesWrittenBackWithCrLf) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    CDezorodoDoc* document = split->GetFrameDocument();
    document->m_mapNomsLiberes.SetAt("M2", new CInfoNomFonc("p", "texte", nullptr));
    writeIni("LEVEL=12\n");
    CLiaisonKev link(ini().c_str(), "asi", 0, 0);
    ASSERT_TRUE(link.ReadInterfaceFile());
    ASSERT_TRUE(link.WriteNomsFonctionnels((std::filesystem::path(data()) / "12.NF").string().c_str()));
    EXPECT_EQ(read(std::filesystem::path(data()) / "12.NF"), "p\tM2\ttexte\r\n");
}

TEST_F(QuotationLinkTest, SummaryAnswersForTheirCodes) {
    struct Summary : frameworktest::FakeApplication {
        CString GetTexteResume(CDocument*, int n) override {
            CString t;
            t.Format("texte %d", n);
            return t;
        }
    } application;
    framework::SetApplicationServices(&application);
    writeIni("LEVEL=12\n");
    std::ofstream(std::filesystem::path(data()) / "12.DBC") << "[CHAPITRE1]\nID1=3101\nID2=9999\nID3=3103\nID5=3102\n";
    CLiaisonKev link(ini().c_str(), "asi", 0, 0);
    ASSERT_TRUE(link.ReadInterfaceFile());
    link.WriteResume();
    std::string dbc = (std::filesystem::path(data()) / "12.DBC").string();
    char value[64];
    ::GetPrivateProfileString("CHAPITRE1", "VAL1", "", value, sizeof value, dbc.c_str());
    EXPECT_STREQ(value, "texte 0");
    ::GetPrivateProfileString("CHAPITRE1", "VAL2", "none", value, sizeof value, dbc.c_str());
    EXPECT_STREQ(value, "none");
    ::GetPrivateProfileString("CHAPITRE1", "VAL3", "", value, sizeof value, dbc.c_str());
    EXPECT_STREQ(value, "texte 2");
    // Reading stopped at the missing fourth key.
    ::GetPrivateProfileString("CHAPITRE1", "VAL5", "none", value, sizeof value, dbc.c_str());
    EXPECT_STREQ(value, "none");
    framework::SetApplicationServices(&fakes->application);
}

TEST_F(QuotationLinkTest, BroadcastMessagesAndTheEndState) {
    writeIni("LEVEL=12\nSYNCHROFIN=KEV_FIN_TEST\nSYNCHROSAVE=KEV_SAVE_TEST\nSYNCHRO_ID=77\n");
    CFenetreDevis quotation;
    ASSERT_TRUE(quotation.Creer());
    UINT end = ::RegisterWindowMessage("KEV_FIN_TEST"), save = ::RegisterWindowMessage("KEV_SAVE_TEST");
    {
        auto link = std::make_unique<CLiaisonKev>(ini().c_str(), "asi", 0, 0);
        ASSERT_TRUE(link->ReadInterfaceFile());
        link->NotifySave();
        link->NotifyFin();
        link->SetEtat(1);
    }  // the deletion sends the end message again
    win32PumpMessages();
    using Message = std::tuple<UINT, WPARAM, LPARAM>;
    EXPECT_EQ(quotation.recus, (std::vector<Message>{{save, 77, 1}, {end, 77, 0}, {end, 77, 1}}));
    quotation.DestroyWindow();
}

TEST_F(QuotationLinkTest, EndOfAnIntegratedRun) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    CDezorodoDoc* document = split->GetFrameDocument();
    document->m_nDernierNumero = 40;
    writeIni("LEVEL=12\nCLE_MAX=25\n");
    {
        // P mode: refused with message 5133, the document untouched.
        CLiaisonKev link(ini().c_str(), "asi", 0, 1);
        ASSERT_TRUE(link.ReadInterfaceFile());
        EXPECT_FALSE(link.Terminate(FALSE));
        ASSERT_EQ(frameworktest::boxes().size(), 1u);
        EXPECT_FALSE(link.Terminate(TRUE));
        EXPECT_EQ(frameworktest::boxes().size(), 1u);
    }
    CLiaisonKev link(ini().c_str(), "asi", 0, 0);
    ASSERT_TRUE(link.ReadInterfaceFile());
    EXPECT_TRUE(link.Terminate(FALSE));
    EXPECT_EQ(document->m_nDernierNumero, 25u);
    document->m_nDernierNumero = 31;
    // With the second quotation program: neither the list nor the names file, but the
    // document and CLE_MAX.
    fakes->application.quotationInstalled = TRUE;
    link.WriteBack(TRUE);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data()) / "12.NF"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data()) / "12.asi"));
    EXPECT_EQ(::GetPrivateProfileInt("INTERFACE", "CLE_MAX", 0, ini().c_str()), 31u);
    char buffer[MAX_PATH] = {};
    EXPECT_TRUE(link.GetExchangeFile(buffer));
    fakes->application.quotationInstalled = FALSE;
    link.WriteBack(TRUE);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data()) / "12.NF"));
}

} // namespace
