// Tracer as a caller sees it: the switch read at load, the lines it sends to a viewer or
// to the console, error traces built from the caller's strings, and its message boxes.
#include <gtest/gtest.h>

#include <string>

#include "foundation_testing.h"
#include "test_viewer.h"

using namespace foundation_testing;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

const char* const kTracingOn = "[MSGERR]\nACTIF=VRAI\n";

using DebugFn = int (*)(const char*, ...);
using StrFn = int (*)(HINSTANCE, const char*);
using ErrFrsFn = int (*)(HINSTANCE, UINT, UINT, ...);
using BoxFn = int (*)(HWND, const char*, const char*, UINT, ...);
using BoxFrsFn = int (*)(HWND, HINSTANCE, UINT, UINT, UINT, ...);

// Tracer loaded with the given ini file, a viewer on the channel, and its exports.
struct TracerFixture {
    explicit TracerFixture(const std::string& vorante, LONG viewerTokens = 1)
        : windir(vorante), viewer(viewerTokens), tracer("libtracer.so") {}
    PrivateTraceSession session;
    ScratchWindowsDir windir;
    TestViewer viewer;
    LoadedLibrary tracer;
    DebugFn msgDebug = tracer.bind<DebugFn>("MSG_Debug");
    DebugFn trcDebug = tracer.bind<DebugFn>("TRC_Debug");
    StrFn msgStr = tracer.bind<StrFn>("MSG_Str");
    ErrFrsFn msgErrFrs = tracer.bind<ErrFrsFn>("MSG_Err_FRS");
    BoxFn msgBox = tracer.bind<BoxFn>("MSG_Box");
    BoxFrsFn msgBoxFrs = tracer.bind<BoxFrsFn>("MSG_Box_FRS");

    // Sends one line through `trace` and answers what the viewer received.
    template <class F> std::string viewed(F trace) {
        viewer.allowOneLine();
        trace();
        return viewer.takeLine().value_or("<nothing>");
    }
};

// The executable's own module, whose string table stands for a calling library's.
HINSTANCE callerModule() { return GetModuleHandle(nullptr); }

std::string callerFileName() {
    char path[MAX_PATH] = "";
    GetModuleFileName(callerModule(), path, sizeof path);
    std::string name = path;
    return name.substr(name.find_last_of('/') + 1);
}

TEST(TracerSwitch, TracesOnlyWhenTheIniSaysVraiInCapitals) {
    struct Case { const char* vorante; bool traced; };
    const Case cases[] = {
        {"", false},
        {"[MSGERR]\nACTIF=vrai\n", false},
        {"[MSGERR]\nACTIF=FAUX\n", false},
        {kTracingOn, true},
    };
    for (const Case& c : cases) {
        TracerFixture f(c.vorante);
        ASSERT_TRUE(f.viewer.ready());
        ASSERT_TRUE(f.tracer.module()) << "libtracer.so did not load";
        // The library's first line is its own "Loaded" trace, sent with the viewer's token.
        EXPECT_EQ(f.viewer.takeLine().value_or(""), c.traced ? "Tracer32 : Loaded\n" : "") << c.vorante;
        EXPECT_EQ(f.viewed([&] { EXPECT_EQ(f.msgDebug("n=%d\n", 7), 1); }), c.traced ? "n=7\n" : "<nothing>")
            << c.vorante;
    }
}

TEST(TracerLines, NameTheCallingModuleAndStayWithin256Bytes) {
    TracerFixture f(kTracingOn);
    f.viewer.takeLine();
    const std::string prefix = callerFileName() + " : ";
    EXPECT_EQ(f.viewed([&] { f.msgStr(callerModule(), "bonjour"); }), prefix + "bonjour\n");

    std::string line = f.viewed([&] { f.msgStr(callerModule(), std::string(300, 'x').c_str()); });
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line.substr(0, prefix.size()), prefix);

    line = f.viewed([&] { f.msgDebug("%s", std::string(400, 'y').c_str()); });
    EXPECT_EQ(line, std::string(255, 'y'));
}

TEST(TracerErrors, UseTheCallersStringsAndTheFixedTextsForMissingOnes) {
    TracerFixture f(kTracingOn);
    f.viewer.takeLine();
    const std::string prefix = callerFileName() + " : ";
    struct Case { UINT title, message; std::string expected; };
    const Case cases[] = {
        {100, 101, "Ouverture du fichier\nFichier plan.dwg introuvable (42)\n"},
        {100, 1, "Ouverture du fichier\n-REFUSED-\n"},
        {100, 0, "Ouverture du fichier\n-REFUSED-\n"},
        {0, 1, "\n-REFUSED-\n"},
        {77, 99, "Unknown resource ERR TITLE (77)\nUnknown resource ERR CODE (99)\n"},
    };
    for (const Case& c : cases) {
        int result = 0;
        std::string line = f.viewed([&] { result = f.msgErrFrs(callerModule(), c.title, c.message, "plan.dwg", 42); });
        EXPECT_EQ(line, prefix + c.expected) << "title=" << c.title << " message=" << c.message;
        EXPECT_EQ(result, 1);
    }
}

TEST(TracerErrors, ReturnOneWhenTracingIsOff) {
    TracerFixture f("");
    EXPECT_EQ(f.msgErrFrs(callerModule(), 100, 101, "x", 1), 1);
    EXPECT_FALSE(f.viewer.takeLine());
}

TEST(TracerConsole, TakesTheLinesWhenNoViewerExistsAndShowsPercentSignsUnchanged) {
    PrivateTraceSession session;
    ScratchWindowsDir windir(kTracingOn);
    LoadedLibrary tracer("libtracer.so");
    CaptureStderr();
    tracer.bind<StrFn>("MSG_Str")(callerModule(), "100%d atteint");
    tracer.bind<DebugFn>("TRC_Debug")("direct %d\n", 3);
    std::string console = GetCapturedStderr();
    EXPECT_NE(console.find(callerFileName() + " : 100%d atteint\n"), std::string::npos) << console;
    EXPECT_NE(console.find("direct 3\n"), std::string::npos) << console;
    EXPECT_EQ(console.find("No server"), std::string::npos) << console;
}

TEST(TracerConsole, TakesOverFromAViewerThatStopsAnswering) {
    TracerFixture f(kTracingOn);
    EXPECT_EQ(f.viewer.takeLine().value_or(""), "Tracer32 : Loaded\n");
    EXPECT_EQ(f.viewed([&] { f.msgDebug("premier\n"); }), "premier\n");
    // No token given back: the next line waits for the viewer, then goes to the console
    // after one line saying the viewer is gone.
    CaptureStderr();
    f.msgDebug("second\n");
    EXPECT_EQ(GetCapturedStderr(), "TRC32 : No server any more...\nsecond\n");
}

TEST(TracerConsole, ViewerThatNeverAnswersCostsOneWaitPerLineWithoutTheGoneLine) {
    PrivateTraceSession session;
    ScratchWindowsDir windir(kTracingOn);
    LoadedLibrary tracer("libtracer.so");
    TestViewer viewer(0);
    ASSERT_TRUE(viewer.ready());
    CaptureStderr();
    tracer.bind<DebugFn>("MSG_Debug")("seul\n");
    EXPECT_EQ(GetCapturedStderr(), "seul\n");
}

TEST(TracerBoxes, AreTaskModalAndShownWhateverTheSwitch) {
    MessageBoxRecorder recorder;
    TracerFixture f("");
    EXPECT_EQ(f.msgBox(nullptr, "Titre", "Valeur %d", MB_OKCANCEL, 12), IDOK);
    EXPECT_EQ(f.msgBoxFrs(nullptr, callerModule(), 100, 101, MB_ICONWARNING, "a.txt", 3), IDOK);
    EXPECT_EQ(f.msgBoxFrs(nullptr, callerModule(), 55, 56, MB_OK), IDOK);
    EXPECT_EQ(f.msgBoxFrs(nullptr, callerModule(), 0, 56, MB_OK), IDOK);
    f.msgBox(nullptr, "Long", "%s", MB_OK, std::string(500, 'z').c_str());
    const auto& boxes = MessageBoxRecorder::boxes();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].caption, "Titre");
    EXPECT_EQ(boxes[0].text, "Valeur 12");
    EXPECT_EQ(boxes[0].type, UINT(MB_OKCANCEL | MB_TASKMODAL));
    EXPECT_EQ(boxes[1].caption, "Ouverture du fichier");
    EXPECT_EQ(boxes[1].text, "Fichier a.txt introuvable (3)");
    EXPECT_EQ(boxes[1].type, UINT(MB_ICONWARNING | MB_TASKMODAL));
    EXPECT_EQ(boxes[2].caption, "--- TITRE ---");
    EXPECT_EQ(boxes[2].text, "--- MESSAGE ---");
    EXPECT_EQ(boxes[3].caption, "");
    EXPECT_EQ(boxes[4].text, std::string(299, 'z'));
}

TEST(TracerExports, BindByOrdinalAsByName) {
    ScratchWindowsDir windir;
    LoadedLibrary tracer("libtracer.so");
    struct Case { WORD ordinal; const char* name; };
    const Case cases[] = {{2, "TRC_Debug"}, {3, "MSG_Debug"}, {4, "MSG_Str"}, {5, "MSG_Err_s"},
                          {6, "MSG_Err_FRS"}, {7, "MSG_Box"}, {8, "MSG_Box_FRS"}};
    for (const Case& c : cases) {
        FARPROC byName = tracer.bind<FARPROC>(c.name);
        EXPECT_TRUE(byName) << c.name;
        EXPECT_EQ(tracer.bind<FARPROC>(c.ordinal), byName) << c.name;
    }
}

} // namespace
