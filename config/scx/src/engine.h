// The engine's objects: engines, each with the scripts loaded in it, and a loaded script
// with its decoded code, its values and where its last run stopped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "scx/script_image.h"
#include "scx/scx.h"

namespace scx {

// A value of any type but text: texts live apart, so moving a number copies 8 bytes.
union Scalar {
    int32_t i;  // bool (0 or 1), int16 (within its range), int32
    double d;
    Requete* r = nullptr; // a fresh value is zero in all its bytes: a request never set is none
};

// The instructions as the interpreter runs them: the compiled set's own codes, and after
// them the typed forms of the instructions that move values, whose stack (texts or the
// rest) is known once the image is checked.
enum Exec : uint16_t {
    kPushScalar = uint16_t(Op::Count), kPushText, kLoadScalar, kLoadText, kStoreScalar, kStoreText, kPopScalar,
    kPopText
};

struct Decoded {
    uint16_t code;    // an Op, or an Exec
    int32_t operand;  // slot, constant slot, instruction or import index
};

struct LoadedScript {
    ScriptImage image;
    std::vector<Decoded> code;
    std::vector<ScxHostFunction> hosts;         // per import
    std::vector<Scalar> scalarConstants;        // per constant, in its class's slot
    std::vector<std::string> textConstants;
    std::vector<int32_t> slot;                  // per variable: its slot in its class
    std::vector<Scalar> scalars;                // variable values
    std::vector<std::string> texts;
    std::vector<Scalar> scalarInitial;          // the values locals are reset to at each run
    std::vector<std::string> textInitial;
    std::vector<int32_t> requestSlots;          // the scalar slots that hold requests

    std::vector<Requete*> owned;                // requests the script made, freed with it
    std::unordered_set<Requete*> ownedSet;
    size_t pc = 0;
    std::vector<size_t> calls;                  // gosub return points
    bool ended = false;
    int failure = 0;                            // a run-time error ends the script with it
    bool running = false;
    std::string message;                        // the run's message
};

// Frees every request the script made.
void freeOwnedRequests(LoadedScript& script);

// Runs the script from where it stopped (interpreter.cpp): a status, *end and the request.
int runScript(LoadedScript& script, DWORD direction, Requete*& request, WORD& end);

// Turns a checked image into a loaded script bound to the table (script_load.cpp): 0 or
// the binder's status.
int prepareScript(ScriptImage&& image, const HostFunctionTable* table, LoadedScript& script);

struct Engine {
    std::map<SCXSCRIPT, std::unique_ptr<LoadedScript>> scripts;
    SCXSCRIPT nextScript = 1;
};

// The engine of a handle, null when it names none.
Engine* findEngine(SCXENGINE handle);
// Unloads every script of every engine; the library's unload.
void closeAllEngines();

} // namespace scx
