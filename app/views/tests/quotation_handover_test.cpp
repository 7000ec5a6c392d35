// The hand-over of a project to the two quotation programs (command 5172), with two small
// fake programs: each writes its current folder and its arguments into a pipe the test
// reads; the second also removes its list file when told. Every failure of the hand-over
// shows its message and starts nothing.
#include "project_fixture.h"

#include "views/asi_app.h"

#include "win32/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using viewstest::CPageTemoin;

// A fake quotation program: with `listFile` it removes that file when the marker file
// beside it exists; then, as its last step, it writes its folder and arguments, one per
// line, into the pipe.
std::string fakeProgram(const std::string& pipe, const std::string& listFile) {
    std::string script = "#!/bin/sh\n";
    if (!listFile.empty()) script += "[ -f '" + listFile + ".remove' ] && rm -f '" + listFile + "'\n";
    script += "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + pipe + "'\n";
    return script;
}

class QuotationHandover : public viewstest::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        pipe = path("record.fifo");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        std::filesystem::create_directories(folder / "configs");
        std::filesystem::create_directories(folder / "kev");
        std::filesystem::create_directories(folder / "sq");
        std::filesystem::create_directories(folder / "data");
        set("Pathnames", "Configs", path("configs").c_str());
        CPageTemoin::bom() = [this] { std::ofstream(folder / "data" / "bom.txt") << "bom"; };
    }
    void TearDown() override {
        CPageTemoin::bom() = nullptr;
        ProjectTest::TearDown();
    }

    void writeProgram(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    // The first program: installed through its ini, in folder "kev".
    void installFirst() {
        std::ofstream(folder / "kev.ini") << "[Repertoires]\nExe=" << path("kev") << "\n";
        set("Kevquotation", "NOM_INI", path("kev.ini").c_str());
        set("Kevquotation", "NOM_PROG", "devis1.sh");
        set("Kevquotation", "FIC_INTERFACE", path("echange1.ini").c_str());
        writeProgram(folder / "kev" / "devis1.sh", fakeProgram(pipe, ""));
    }
    // The second program: in folder "sq", its data in "data", a list file "1.lst".
    void installSecond(const char* delay) {
        std::ofstream(folder / "sq.ini") << "[PARMS]\nINSTALLDIR=" << path("sq") << "\n";
        set("Swiftquote", "SQMODE", "1");
        set("Swiftquote", "NOM_INI", path("sq.ini").c_str());
        set("Swiftquote", "NOM_PROG", "devis2.sh");
        set("Swiftquote", "PARAM_PROG", "/P %s");
        set("Swiftquote", "FIC_INTERFACE", path("echange2.ini").c_str());
        set("Swiftquote", "data", path("data").c_str());
        set("EXPORT", "FILE_BOM", "bom.txt");
        set("TIMEOUT", "DT", delay);
        CAsiApp::PreparerLiaisonSwiftquote();
        writeProgram(folder / "sq" / "devis2.sh", fakeProgram(pipe, path("data/1.lst")));
    }
    // What the program wrote: its folder, then its arguments; empty after a minute.
    std::vector<std::string> record() {
        int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd, 0);
        std::string text;
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        bool started = false;
        while (fd >= 0 && std::chrono::steady_clock::now() < end) {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 1000) <= 0) continue;
            char buffer[512];
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, size_t(n));
                started = true;
            } else if (n == 0 && started) {
                break;
            }
        }
        if (fd >= 0) ::close(fd);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Whether a close of the main window waits in its queue (the timer fired).
    bool closeQueued() {
        MSG message;
        while (::PeekMessage(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) ::DispatchMessage(&message);
        return ::PeekMessage(&message, frame->GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE) &&
               message.wParam == SC_CLOSE;
    }
    static std::string host(const std::string& windowsPath) { return win32HostPath(windowsPath.c_str()); }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : frameworktest::boxes()) texts.push_back(box.text);
        frameworktest::boxes().clear();
        return texts;
    }

    std::string pipe;
};

TEST_F(QuotationHandover, TheFirstProgramGetsTheInterfaceFileAndItsCommandLine) {
    installFirst();
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    split->SendMessage(WM_COMMAND, CAsiSplit::kCmdLancerDevis);
    std::vector<std::string> lines = record();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::filesystem::canonical(folder / "kev").string());
    EXPECT_EQ(lines[1], "/Q");
    EXPECT_EQ(lines[2], path("echange1.ini"));
    EXPECT_TRUE(boxTexts().empty());
    // The interface file of the quotation link; no project file, no timer.
    EXPECT_TRUE(std::filesystem::exists(folder / "configs" / "KevQuot.lst"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "1.asi"));
    EXPECT_EQ(split->m_nTimerDevis, 0u);
}

TEST_F(QuotationHandover, TheSecondProgramGetsTheProjectAndTheBillOfMaterialsAndTheTimerWaits) {
    installSecond("7");
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* references = dynamic_cast<CPageTemoin*>(split->GetAsiWorkingView()->GetView(1));
    ASSERT_NE(references, nullptr);
    std::ofstream(folder / "data" / "1.lst") << "liste";
    std::ofstream(folder / "data" / "1.lst.remove") << "";
    split->SendMessage(WM_COMMAND, CAsiSplit::kCmdLancerDevis);
    std::vector<std::string> lines = record();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::filesystem::canonical(folder / "sq").string());
    EXPECT_EQ(lines[1], "/P");
    EXPECT_EQ(lines[2], path("echange2.ini"));
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "1.asi"));
    EXPECT_EQ(host(std::string(split->GetFrameDocument()->GetPathName())), host(path("data") + "\\1.asi"));
    EXPECT_EQ(references->bomExports, 1);
    EXPECT_EQ(split->m_nTimerDevis, UINT_PTR(CSplitFrame::kTimerDevis));
    // The program removed its list file; the timer closes the main window after 7 seconds.
    win32AdvanceClock(6999);
    EXPECT_FALSE(closeQueued());
    win32AdvanceClock(1);
    EXPECT_TRUE(closeQueued());
    EXPECT_EQ(split->m_nTimerDevis, 0u);
}

TEST_F(QuotationHandover, ADelayOfZeroWaitsTheDefaultFiftySeconds) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    for (int delay : {0, -1}) {
        split->ArmerDelaiDevis(delay);
        win32AdvanceClock(49999);
        EXPECT_FALSE(closeQueued()) << delay;
        win32AdvanceClock(1);
        EXPECT_TRUE(closeQueued()) << delay;
    }
}

TEST_F(QuotationHandover, EveryFailureShowsItsMessageAndStartsNothing) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string fragment;  // a part of the message
    };
    const std::string notAProgram = path("sq/texte.sh");
    const Case cases[] = {
        {"first not installed", [] {}, "pas install"},
        {"first missing",
         [&] {
             installFirst();
             set("Kevquotation", "NOM_PROG", "absent.sh");
         },
         path("kev") + "\\absent.sh"},
        {"first not a program",
         [&] {
             installFirst();
             std::ofstream(folder / "kev" / "texte.sh") << "texte";
             set("Kevquotation", "NOM_PROG", "texte.sh");
         },
         "(erreur 193)"},
        {"interface file refused",
         [&] {
             installFirst();
             set("Pathnames", "Configs", path("absent").c_str());
         },
         path("absent")},
        {"second not installed", [&] { set("Swiftquote", "SQMODE", "1"); }, "second programme"},
        {"second missing",
         [&] {
             installSecond("7");
             set("Swiftquote", "NOM_PROG", "absent.sh");
         },
         path("sq") + "\\absent.sh"},
        {"second not a program",
         [&] {
             installSecond("7");
             std::ofstream(notAProgram) << "texte";
             set("Swiftquote", "NOM_PROG", "texte.sh");
         },
         "(erreur 193)"},
        {"project not saved",
         [&] {
             installSecond("7");
             set("Swiftquote", "data", path("absent").c_str());
         },
         "1.asi"},
        {"bill of materials not written",
         [&] {
             installSecond("7");
             CPageTemoin::bom() = nullptr;
         },
         "bom.txt"},
    };
    // One frame for every case: the settings are read when the command runs.
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case from a clean profile.
        set("Kevquotation", nullptr, nullptr);
        set("Swiftquote", nullptr, nullptr);
        set("Pathnames", "Configs", path("configs").c_str());
        CPageTemoin::bom() = [this] { std::ofstream(folder / "data" / "bom.txt") << "bom"; };
        c.prepare();
        split->SendMessage(WM_COMMAND, CAsiSplit::kCmdLancerDevis);
        std::vector<std::string> texts = boxTexts();
        // The last message is the hand-over's (a failed save shows the document's own first).
        ASSERT_FALSE(texts.empty());
        EXPECT_NE(texts.back().find(c.fragment), std::string::npos) << texts.back();
        // Nothing to wait for.
        EXPECT_EQ(split->m_nTimerDevis, 0u);
    }
}

}  // namespace
