// The quotation link end to end with a quotation program in a process of its own: the
// program writes the exchange ini and files and hands out the command line; this process
// plays the main program (the link on the active document); the program hears the save
// and end messages and reads back what the link wrote, byte for byte.
#include "split_frame_fixture.h"

#include "framework/info_gen_exchange.h"
#include "framework/names_registry.h"
#include "framework/quotation_link.h"

#include "fake_quotation_files.h"
#include "quotation_program.h"

#include <fstream>
#include <sstream>

namespace {

// The application's side of the exchange that belongs to the application: a trivial
// interface-file format (kind, source, number, label by TAB; see fake_quotation_files.h),
// the partner program's name and the summary texts.
struct LinkApplication : frameworktest::FakeApplication {
    int LireFichierInterface(LPCTSTR path, CObArray& objects) override {
        std::ifstream in(win32HostPath(path), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::stringstream fields(line);
            std::string kind, source, number, label;
            if (!std::getline(fields, kind, '\t') || !std::getline(fields, source, '\t') ||
                !std::getline(fields, number, '\t') || !std::getline(fields, label))
                continue;
            CObjetInterface* object = nullptr;
            if (kind == "C") {
                auto* choice = new CChoixCatalogue;
                choice->m_dwNumero = DWORD(std::stoul(number));
                object = choice;
            } else {
                object = new CObjetInterface;
                object->m_dwCle = DWORD(std::stoul(number));
            }
            object->m_strOrigine = source.c_str();
            object->m_strLibelle = label.c_str();
            objects.Add(object);
        }
        return int(objects.GetSize());
    }
    BOOL EcrireFichierInterface(LPCTSTR path, const CObArray& objects) override {
        std::string text;
        for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
            auto* object = dynamic_cast<CObjetInterface*>(objects[i]);
            if (!object) continue;
            auto* choice = dynamic_cast<CChoixCatalogue*>(object);
            text += std::string(choice ? "C" : "O") + "\t" + LPCTSTR(object->m_strOrigine) + "\t" +
                    std::to_string(choice ? choice->m_dwNumero : object->m_dwCle) + "\t" +
                    LPCTSTR(object->m_strLibelle) + "\r\n";
        }
        std::ofstream(win32HostPath(path), std::ios::binary) << text;
        return TRUE;
    }
    CString GetTexteResume(CDocument*, int n) override {
        CString text;
        text.Format("texte %d", n);
        return text;
    }
};

class QuotationProgramTest : public frameworktest::SplitFrameTest {
protected:
    void SetUp() override {
        SplitFrameTest::SetUp();
        application.partner = "kev";
        framework::SetApplicationServices(&application);
    }
    void TearDown() override {
        framework::SetApplicationServices(&fakes->application);
        SplitFrameTest::TearDown();
    }

    // Starts the quotation program with `commandSwitch`; the exchange ini it names.
    std::string start(frameworktest::QuotationProgram& program, const char* commandSwitch) {
        const std::string line = program.line();
        const std::string expected = std::string("start ") + commandSwitch + " ";
        if (line.rfind(expected, 0) != 0) return {};
        return line.substr(expected.size());
    }

    // The document of the run: one placed product, choice 101 named "M1", in the network.
    CDezorodoDoc* openDocument() {
        CSplitFrame* split = openFrame();
        if (!split) return nullptr;
        CDezorodoDoc* document = split->GetFrameDocument();
        auto* product = new CBasicData;
        product->m_strLibelle = "Moteur plac\xE9";
        auto* choice = new CChoixCatalogue;
        choice->m_dwNumero = 101;
        choice->m_strOrigine = "KEV";
        choice->m_strNomFonctionnel = "M1";
        product->m_pChoix = choice;
        document->GetRacineDonnees(0)->AjouterEnfant(product);
        return document;
    }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string work() { return folder.string(); }
    LinkApplication application;
};

TEST_F(QuotationProgramTest, AnIntegratedRunFromStartToEnd) {
    frameworktest::QuotationProgram program(work(), "/I");
    ASSERT_TRUE(program.started());
    const std::string ini = start(program, "/I");
    ASSERT_FALSE(ini.empty());
    CDezorodoDoc* document = openDocument();
    ASSERT_NE(document, nullptr);

    auto link = std::make_unique<CLiaisonKev>(ini.c_str(), "asi", 0, FALSE);
    ASSERT_TRUE(link->ReadInterfaceFile());
    link->LoadExchangeLists();
    // The partner's choice is to be placed; the other source's choice and the plain object
    // are kept to be written back.
    ASSERT_EQ(link->m_aChoixAPlacer.GetSize(), 1);
    EXPECT_STREQ(static_cast<CChoixCatalogue*>(link->m_aChoixAPlacer[0])->m_strLibelle, "Moteur");
    EXPECT_EQ(link->m_aAutres.GetSize(), 2);
    CObject* record = nullptr;
    ASSERT_EQ(link->GetNoms().GetCount(), 1) << "two lines skipped, a name given twice";
    ASSERT_TRUE(link->GetNoms().Lookup("M1", record));
    EXPECT_STREQ(static_cast<CInfoNomFonc*>(record)->m_strDescription, "remplace");
    LONG timer = 0;
    EXPECT_TRUE(link->GetValue(0, &timer));
    EXPECT_EQ(timer, 5);
    EXPECT_EQ(link->GetNumPage(), 1);
    CString text;
    EXPECT_TRUE(link->GetTask(text));
    EXPECT_STREQ(text, "TACHE1");
    std::unique_ptr<CInfoGenListe> information(link->LoadGeneralInfo());
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->GetGroupes().GetSize(), 2);

    // The end of the run: the key counter from CLE_MAX, the names of the quotation
    // program in the document, the placed product's name taken from them.
    EXPECT_TRUE(link->Terminate(FALSE));
    EXPECT_EQ(document->m_nDernierNumero, 25u);
    CObject* used = nullptr;
    ASSERT_TRUE(document->m_mapNomsUtilises.Lookup("M1", used));
    EXPECT_STREQ(static_cast<CInfoNomFonc*>(used)->m_strPremier, "Autre");

    link->NotifySave();
    EXPECT_EQ(program.line(), "save 77 1");
    link->NotifyFin();
    EXPECT_EQ(program.line(), "end 77 0") << "no state given yet";
    document->m_nDernierNumero = 31;
    link->WriteBack(TRUE);
    link->SetEtat(1);
    link.reset();
    EXPECT_EQ(program.line(), "end 77 1") << "the link's deletion tells the end";

    const std::string data = work() + "/DATA/";
    auto files = program.report();
    EXPECT_EQ(files["exit"], "0");
    EXPECT_EQ(files["12.lst"], "C\tKEV\t101\tMoteur plac\xE9\r\n"
                               "C\tAUTRE\t102\tCapteur\r\n"
                               "O\tKEV\t103\tNote\r\n");
    EXPECT_EQ(files["12.NF"], "Autre\tM1\tremplace\r\n");
    EXPECT_EQ(files["12.DBC"], std::string(fakequotation::kSummaryFile) + "VAL1=texte 0\r\nVAL3=texte 2\r\n");
    EXPECT_EQ(files["Affaire.DBA"], fakequotation::kGeneralInformationFile) << "the final class leaves it";
    EXPECT_EQ(files["CLE_MAX"], "31");
    ASSERT_NE(files["12.asi"], "-");
    EXPECT_EQ(files["12.asi"], read(data + "12.asi")) << "the project saved where the program reads it";
    EXPECT_STREQ(document->GetPathName(), (data + "12.asi").c_str());
    EXPECT_EQ(files.count("unexpected"), 0u);
}

// With "/P" the end of the run without the update flag is refused: message 5133, nothing
// written into the document or the exchange; the end message still comes.
TEST_F(QuotationProgramTest, PModeWritesNothing) {
    frameworktest::QuotationProgram program(work(), "/P");
    ASSERT_TRUE(program.started());
    const std::string ini = start(program, "/P");
    ASSERT_FALSE(ini.empty());
    CDezorodoDoc* document = openDocument();
    ASSERT_NE(document, nullptr);
    {
        CLiaisonKev link(ini.c_str(), "asi", 0, TRUE);
        ASSERT_TRUE(link.ReadInterfaceFile());
        link.LoadExchangeLists();
        EXPECT_TRUE(link.IsModeP());
        EXPECT_FALSE(link.Terminate(FALSE));
        ASSERT_EQ(frameworktest::boxes().size(), 1u);
        EXPECT_EQ(document->m_mapNomsLiberes.GetCount(), 0) << "the quotation program's names not taken";
        EXPECT_FALSE(link.Terminate(TRUE));
        EXPECT_EQ(frameworktest::boxes().size(), 1u);
    }
    EXPECT_EQ(program.line(), "end 77 0");
    auto files = program.report();
    EXPECT_EQ(files["exit"], "0");
    // The program reads its own files again ("12.lst" is "12.LST" for a Windows program).
    EXPECT_EQ(files["12.lst"], fakequotation::kListFile);
    EXPECT_EQ(files["12.NF"], fakequotation::kNamesFile);
    EXPECT_EQ(files["12.DBC"], fakequotation::kSummaryFile);
    EXPECT_EQ(files["Affaire.DBA"], fakequotation::kGeneralInformationFile);
    EXPECT_EQ(files["12.asi"], "-");
    EXPECT_EQ(files["CLE_MAX"], "25");
}

// The base class writes back every choice of both trees, the other objects, the names and
// the general information, and answers no summary questions.
TEST_F(QuotationProgramTest, TheBaseClassWritesTheGeneralInformationBack) {
    frameworktest::QuotationProgram program(work(), "/I");
    ASSERT_TRUE(program.started());
    const std::string ini = start(program, "/I");
    ASSERT_FALSE(ini.empty());
    CDezorodoDoc* document = openDocument();
    ASSERT_NE(document, nullptr);
    {
        CLiaisonKevProtoBase link(ini.c_str(), "asi", 0, FALSE);
        ASSERT_TRUE(link.ReadInterfaceFile());
        link.LoadExchangeLists();
        EXPECT_EQ(link.m_aChoixAPlacer.GetSize(), 0) << "no source of the form \"x;cfg\"";
        EXPECT_EQ(link.m_aAutres.GetSize(), 3);
        document->SetInfoGen(link.LoadGeneralInfo());
        EXPECT_FALSE(link.Terminate(FALSE)) << "the placement list places nothing";
        link.WriteBack(TRUE);
        link.SetEtat(2);
    }
    EXPECT_EQ(program.line(), "end 77 1");
    auto files = program.report();
    EXPECT_EQ(files["exit"], "0");
    EXPECT_EQ(files["12.lst"], "C\tKEV\t101\tMoteur plac\xE9\r\n"
                               "C\tKEV\t101\tMoteur\r\n"
                               "C\tAUTRE\t102\tCapteur\r\n"
                               "O\tKEV\t103\tNote\r\n");
    EXPECT_EQ(files["12.NF"], "Autre\tM1\tremplace\r\n");
    EXPECT_EQ(files["12.DBC"], fakequotation::kSummaryFile);
    // Read and written back unchanged, the protected flag the program never writes kept.
    EXPECT_EQ(files["Affaire.DBA"], fakequotation::kGeneralInformationFile);
    EXPECT_NE(files["12.asi"], "-");
    EXPECT_EQ(files["CLE_MAX"], "25");
}

// With the second quotation program installed the final class leaves the list and the
// names file to it, but answers the summary, saves the project and records CLE_MAX.
TEST_F(QuotationProgramTest, WithTheSecondQuotationProgramTheListAndNamesStayTheirs) {
    frameworktest::QuotationProgram program(work(), "/I");
    ASSERT_TRUE(program.started());
    const std::string ini = start(program, "/I");
    ASSERT_FALSE(ini.empty());
    CDezorodoDoc* document = openDocument();
    ASSERT_NE(document, nullptr);
    application.quotationInstalled = TRUE;
    {
        CLiaisonKev link(ini.c_str(), "asi", 0, FALSE);
        ASSERT_TRUE(link.ReadInterfaceFile());
        link.LoadExchangeLists();
        EXPECT_TRUE(link.Terminate(FALSE));
        document->m_nDernierNumero = 40;
        link.WriteBack(TRUE);
        char exchange[MAX_PATH] = {};
        EXPECT_TRUE(link.GetExchangeFile(exchange));
        EXPECT_STREQ(exchange, (work() + "/DATA\\12.asi").c_str());
    }
    EXPECT_EQ(program.line(), "end 77 0");
    auto files = program.report();
    EXPECT_EQ(files["exit"], "0");
    EXPECT_EQ(files["12.lst"], fakequotation::kListFile);
    EXPECT_EQ(files["12.NF"], fakequotation::kNamesFile);
    EXPECT_EQ(files["12.DBC"], std::string(fakequotation::kSummaryFile) + "VAL1=texte 0\r\nVAL3=texte 2\r\n");
    EXPECT_NE(files["12.asi"], "-");
    EXPECT_EQ(files["CLE_MAX"], "40");
}

} // namespace
