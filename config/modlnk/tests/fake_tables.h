// The recording configuration user interface and the scripted external model logic that
// the choice guide's tests and fuzz target put in its call tables. Every call is appended
// to one log, so a test reads the order of the calls across both.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "modlnk/call_tables.h"

namespace modlnk_test {

// What the fakes answer and what they saw. Answers not scripted: validations accepted
// without sub-models, next models found and interactive, cancels accepted.
struct FakeScript {
    std::deque<std::pair<short, WORD>> ok;           // QMODEXT_Ok: status, sub-model count
    std::deque<std::pair<short, DWORD>> next;        // QMODEXT_GetNextMod: status, interactive flag
    std::deque<short> cancel;                        // QMODEXT_Cancel statuses
    short initStatus = 0;
    DWORD initFlag = 1;
    LONG uiAnswer = 1;             // what every IHM_ function that answers a number answers
    LONG quantityValid = 1;        // IHM_AreQuantNomfValid
    // The lists of IHM_GetAllCaract (44-byte records) and IHM_GetAllOnglet (42-byte records).
    std::vector<BYTE> caracts;
    WORD caractCount = 0;
    std::vector<BYTE> onglets;
    WORD ongletCount = 0;
    ChoixGroup choices{};          // IHM_GetChoix
    DWORD lastChoice = 0;          // IHM_GetLastChoice's replacement, 0 keeps the input
    DWORD nextId = 1;              // IHM_GetNewIdIhm
    ExtModelResult* result = nullptr;  // QMODEXT_GetRes; null: an empty result

    std::string log;               // "name(args) " per call
    std::vector<IhmValue> passed;  // the pass-through values the forwarders received
    std::vector<RegleEntry> rulesSeen;
    std::vector<ChoixEntry> choicesSeen;
    std::string combinationSeen;
};

// The script in use (one per test); a fresh one replaces it, null puts a spare one in.
FakeScript& script();
void useScript(FakeScript* script);

// The fakes' tables.
modlnk::IhmCalls fakeIhm();
modlnk::ModdspCalls fakeModdsp();

} // namespace modlnk_test
