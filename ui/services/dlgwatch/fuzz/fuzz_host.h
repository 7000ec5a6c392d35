// What both fuzz targets share: a private scratch file, dialogs and message boxes answered
// at once, and a run of a grammar image against the test host on a fuzzed event script.
#pragma once

#include "dlgwatch/dlgwatch.h"
#include "dlgwatch_testhost/test_host.h"
#include "grammar_file.h"
#include "busplan/scratch_folder.h"

#include <afx.h>

#include <cstdio>
#include <map>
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

// The host answers each name the grammar declares with a function of the grammar's own
// argument count (a cell action, a tool callback, or an end callback with the end flag on
// top), as a host checked against the grammar's manifest would; a name used both ways is
// left unanswered.
inline void answerDeclaredNames(const std::vector<uint8_t>& image, dlgwatch_testhost::TestHost& host)
{
    CMemFile file(const_cast<BYTE*>(image.data()), UINT(image.size()));
    dlgwatch::GrammarFile g;
    std::string why;
    if (!dlgwatch::readGrammarFile(file, false, g) || !dlgwatch::checkGrammar(g, why)) return;
    std::vector<int> use(g.actionNames.size(), -1); // -1 cell action, else the tool slot kind (0 or end 1)
    std::vector<bool> mixed(g.actionNames.size(), false);
    for (const dlgwatch::ToolRecord& t : g.tools)
        for (int s = 0; s < dlgwatch::kSlotCount; ++s)
            if (t.slots[s] != dlgwatch::kEmptySlot) {
                const int kind = s == 1 ? 1 : 0;
                int& u = use[t.slots[s]];
                if (u >= 0 && u != kind) mixed[t.slots[s]] = true;
                u = kind;
            }
    for (size_t k = 0; k < g.kinds.size(); ++k)
        if (g.kinds[k] == dlgwatch::kCallAction && g.values[k] < use.size() && use[g.values[k]] >= 0)
            mixed[g.values[k]] = true;
    // A name declared twice may have two counts: it is left unanswered too.
    std::map<std::string, int> declared;
    for (const std::string& name : g.actionNames) ++declared[name];
    size_t actions = 0, callbacks = 0;
    for (size_t i = 0; i < g.actionNames.size(); ++i) {
        if (mixed[i] || declared[g.actionNames[i]] > 1) continue;
        const int count = g.actionArgumentCounts[i];
        if (use[i] < 0 && actions++ < 600) host.addNames({{g.actionNames[i], count}});
        if (use[i] >= 0 && callbacks++ < 60)
            host.addNames({{g.actionNames[i], count,
                            use[i] == 1 ? dlgwatch_testhost::Role::EndCallback : dlgwatch_testhost::Role::ToolCallback}});
    }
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
    static const busplan::ScratchFolder folder("dlgwatch_fuzz_");
    static const std::string path = folder.file("grammar.d32");
    if (FILE* f = fopen(path.c_str(), "wb")) {
        if (!image.empty()) fwrite(image.data(), 1, image.size(), f);
        fclose(f);
    }
    dlgwatch_testhost::TestHost host;
    host.keepRecords = false;
    answerDeclaredNames(image, host);
    host.postAll(events);
    CMoniteur* m = host.createMonitor(path);
    MO_LancerMoniteur(m);
    MO_DetruireMoniteur(m);
}

} // namespace dlgwatch_fuzz
