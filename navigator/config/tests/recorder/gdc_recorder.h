// The recording choice guide: a library that exports the choice guide's functions, notes
// every call with the arguments that tell it apart, and answers from a chain shape while a
// recording runs. Without one, each call goes on to the real choice guide (the next
// library that defines the name), so one test program holds both kinds of test.
#pragma once

#include <windows.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace gdcrec {

// One model of a chain, in the order OK reaches them.
struct Model {
    SHORT depth = 0;          // what QGDC_OnNextModel gives when this model becomes current
    WORD caracts = 0;         // characteristics listed by QGDC_GetAllCaract
    int nextFailures = 0;     // QGDC_OnNextModel calls refused on this model before it moves
    int quantityRefusals = 0; // QGDC_UpdateQteNomFonc calls refused on this model
    bool initFails = false;   // QGDC_InitModelHwnd refuses this model
};

struct Shape {
    std::vector<Model> models;
    bool nextFailsAlways = false; // every QGDC_OnNextModel fails
    std::string databaseFolder;   // what QGDC_GetDataBasePath gives
    std::vector<int> failingGraphs; // characteristic positions QGDC_CreateCaractGraph refuses
    // Per session: the current references (reference, designation), the group text of each
    // accessory, and whether QGDC_GetCurReferences fails.
    std::map<DWORD, std::vector<std::pair<std::string, std::string>>> references;
    std::map<DWORD, std::vector<std::string>> accessoryGroups;
    std::vector<DWORD> failingReferences;
    // Per session, answers of QGDC_OnNextModel taken in turn before the shape's: 0 fails,
    // 1 no further model, 2 a further model at depth 1.
    std::map<DWORD, std::deque<int>> nextAnswers;
    // Per session, the current value of each characteristic.
    std::map<DWORD, std::map<WORD, WORD>> currentValues;
    // The valid combinations, each its values in characteristic order.
    std::vector<std::vector<WORD>> combinations;
    // Per characteristic id, the values QGDC_GetCaractVal lists: {value id, text}. A
    // characteristic without an entry fails.
    std::map<WORD, std::vector<std::pair<WORD, std::string>>> caractValues;
    // What QGDC_AreAllCarSelectedInRect answers.
    bool allSelected = true;
    // Per session, the characteristics (id, text) QGDC_GetAllCaract lists in place of the
    // current model's blank ones.
    std::map<DWORD, std::vector<std::pair<WORD, std::string>>> caractLists;
    // Sessions QGDC_BeginConsult gives by application name, before the fixed ones below.
    std::map<std::string, DWORD> sessionsByName;
    // QGDC_GetResultat writes the session's listed characteristics (`caractLists`) with
    // their current values and texts into the request, as the choice guide's result does.
    bool resultsFillRequests = false;
};

// Sessions QGDC_BeginConsult gives: by the application name "TETE", "CORPS", "COMPL", else 7.
constexpr DWORD kHeadSession = 21, kBodySession = 22, kComplementSession = 23;

// Answers from the shape and records every call for the life of the object; one at a time.
class Recording {
public:
    explicit Recording(Shape shape);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // The calls so far, each "Name(arguments)".
    const std::vector<std::string>& calls() const;
    // The calls whose name starts with one of the given prefixes, joined by " ".
    std::string only(std::initializer_list<const char*> names) const;
    // The position of the current model in the shape.
    size_t position() const;
};

} // namespace gdcrec
