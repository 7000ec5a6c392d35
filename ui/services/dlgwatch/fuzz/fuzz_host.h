// What both fuzz targets share: a private scratch file, dialogs and message boxes answered
// at once, and a run of a grammar image against the test host on a fuzzed event script.
#pragma once

#include "dlgwatch/dlgwatch.h"
#include "dlgwatch_testhost/test_host.h"
#include "grammar_file.h"

#include <afx.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace dlgwatch_fuzz {

inline int answerMessageBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }
// "Continuer" on the unresolved-actions dialog, so that the grammar runs.
inline void continueDialogs(void*)
{
    if (HWND dialog = GetActiveWindow()) PostMessage(dialog, WM_COMMAND, IDOK, 0);
}

// The reader alone, with the debug sections, on the bytes in memory.
inline void readWithDebug(const uint8_t* data, size_t size)
{
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    dlgwatch::GrammarFile grammar;
    std::string why;
    if (dlgwatch::readGrammarFile(file, true, grammar)) dlgwatch::checkGrammar(grammar, why);
}

// Creates a monitor on the image (without debug mode) and runs it on the events.
inline void runImage(const std::vector<uint8_t>& image, const std::vector<WORD>& events)
{
    static bool ready = [] {
        InitDlgwatchDll();
        win32SetMessageBoxHook(answerMessageBox);
        win32SetIdleHook(continueDialogs, nullptr);
        return true;
    }();
    (void)ready;
    static const std::string path = [] {
        const char* windir = getenv("BUSPLAN_WINDIR");
        return std::string(windir ? windir : "/tmp") + "/dlgwatch_fuzz_" + std::to_string(getpid()) + ".d32";
    }();
    if (FILE* f = fopen(path.c_str(), "wb")) {
        if (!image.empty()) fwrite(image.data(), 1, image.size(), f);
        fclose(f);
    }
    dlgwatch_testhost::TestHost host;
    host.addNames({{"A", 0}, {"B", 1}, {"C", 2}, {"Ouvrir", 1}});
    host.postAll(events);
    CMoniteur* m = host.createMonitor(path);
    MO_LancerMoniteur(m);
    MO_DetruireMoniteur(m);
}

} // namespace dlgwatch_fuzz
