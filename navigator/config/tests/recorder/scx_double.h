// A scripted script engine: exports the script engine's functions and, while a `Script`
// runs, answers each SCX_ScriptExec from its list of runs (the model and properties of the
// request handed back, or the end) and notes every call. Without one, every call goes on to
// the real engine, so one test program holds both kinds of test.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scx/scx.h"

namespace scxdouble {

// What one forward run does.
struct Run {
    bool end = false;                  // the script ran to its end (no request handed back)
    std::string model;                 // the model code of the request handed back
    WORD modelNumber = 0;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::pair<WORD, std::string>> caracts;  // chosen values: id, value text (value number 1)
    short status = SCX_OK;             // another status fails the run
    std::function<void(const HostFunctionTable*)> during;  // what the script calls while it runs
};

struct Shape {
    std::vector<Run> runs;
    short initStatus = SCX_OK;
};

// Gives the request's model these characteristic entries (the catalogue-access structure's
// fourth list), as a script's configured model has them.
void SetChosenCaracts(Requete* request, std::vector<CatxCaractEntry> caracts);

class Script {
public:
    explicit Script(Shape shape);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // The calls so far, each "Name(arguments)".
    const std::vector<std::string>& calls() const;
    std::string joined() const;
    // The host-function table the script was loaded with (null before).
    const HostFunctionTable* table() const;
    // The requests the double made, in order.
    const std::vector<Requete*>& requests() const;
    size_t runsLeft() const;
};

} // namespace scxdouble
