// The PDF reader's start: program and arguments handed over apart, the file as found, the
// direct-page reader in lower case, and the failure message through the message-box hook.
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "nav_test_folder.h"

#include <busplan/pipe_text.h>

#include <navres_ids.h>
#include <win32/msgbox.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

using namespace cnavi;

namespace {

struct Box {
    std::string text, caption;
    UINT style;
};
std::vector<Box> boxes;

int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    boxes.push_back({text, caption, style});
    return IDOK;
}

class PdfReaderTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(::LoadLibrary(NAVRES32_LIBRARY), nullptr);
        std::filesystem::create_directories(at("Tools"));
        std::filesystem::create_directories(at("PDF Docs"));
        std::filesystem::copy_file(ARGUMENT_RECORDER_PROGRAM, at("Tools/Reader"));
        std::filesystem::copy_file(ARGUMENT_RECORDER_PROGRAM, at("Tools/Direct Reader"));
        recording = at("arguments");
        ASSERT_EQ(mkfifo(recording.c_str(), 0600), 0);
        setenv("ARGUMENT_RECORDER_FILE", recording.c_str(), 1);
        settings = at("NAVIG.INI");
        write(settings, "[PATH]\nPDF=" + at("PDF Docs") + "/\n[READERS]\nPDF=" + at("Tools") +
                            "\\READER\nDIRECT_PDF=" + at("Tools") + "/Direct Reader\n");
        boxes.clear();
        win32SetMessageBoxHook(recordBox);
    }
    void TearDown() override { win32SetMessageBoxHook(nullptr); }

    // What the started program recorded, once it closed the pipe.
    std::string recorded() const { return busplan::pipeText(recording); }

    std::string recording, settings;
};

TEST_F(PdfReaderTest, TheReaderGetsTheFileAsOneArgument)
{
    write(at("PDF Docs/ABC_12 x.pdf"), "%PDF");
    OpenPdfDocument("ABC-12 x.pdf\xA4" "Fiche", settings.c_str());
    EXPECT_EQ(recorded(), at("PDF Docs/ABC_12 x.pdf") + "\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PdfReaderTest, APageGoesToTheDirectReaderInLowerCase)
{
    write(at("PDF Docs/CAT.PDF"), "%PDF");
    OpenPdfDocument("CAT\xA7" "12.PDF", settings.c_str());
    EXPECT_EQ(recorded(), "-F\n" + at("PDF Docs/CAT.PDF") + "\n-P\n12\n") << "the file as found";
}

TEST_F(PdfReaderTest, AFailedStartShowsTheCommand)
{
    write(settings, "[PATH]\nPDF=/docs/\n[READERS]\nPDF=" + at("Tools/missing") + "\n");
    OpenPdfDocument("ABC-12", settings.c_str());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Impossible de lancer le programme :\n" + at("Tools/missing") + " /docs/ABC_12");
    EXPECT_EQ(boxes[0].caption, "Navigateur produits");
    EXPECT_EQ(boxes[0].style & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
}

TEST_F(PdfReaderTest, AReferenceNeverLeavesThePdfFolder)
{
    for (const char* reference : {"..\\..\\etc\\passwd", "sub/x.pdf", "C:x.pdf", ".."}) {
        boxes.clear();
        OpenPdfDocument(reference, settings.c_str());
        EXPECT_EQ(boxes.size(), 1u) << reference << ": nothing starts, the failure shows";
    }
}

TEST(ProgramStart, FindProgramWindowFindsNone)
{
    EXPECT_EQ(FindProgramWindow("ACROREAD.EXE"), nullptr);
}

} // namespace
