// Named functions: the program's answers to the action names of the grammars. A named
// function is a plain function of exactly as many cells as the grammar passes it
// (MonitorActionFn<n>, pointer-sized words: they carry addresses, documents, device
// contexts); it reports its outcome in the one action status record the engine owns and
// answers that record's address. Every layer keeps an ordered table of (name, function,
// argument count); tables are searched exactly, with case, first match winning.
#pragma once

#include "dlgwatch/dlgwatch.h"

#include <cstddef>

// Word 0: success (1 done or true, 0 failed or false); word 1: kind of value (0 none, 1
// an integer in word 2); word 2: the value.
typedef MonitorStatusRecord ActionStatus;

struct NamedFunction {
    LPCSTR name;
    FARPROC function;
    int argumentCount;
};

struct NameTable {
    const NamedFunction* entries;
    size_t count;
};

// The function of the first entry named exactly `name`, or null.
FARPROC FindNamedFunction(const NameTable& table, LPCSTR name);

template <size_t N>
inline FARPROC AsNamedFunction(MonitorActionFn<N> function) {
    return reinterpret_cast<FARPROC>(function);
}

// The record every named function writes: the one "__Initialise" received; before that a
// record of the framework's own, so that an early call never writes through null.
ActionStatus* GetActionStatus();
// Success: word 1 = 0, word 0 = 1. Failure or no: both 0. A value: word 1 = 1, word 2 =
// the value, word 0 as the previous action left it. Each answers the record.
ActionStatus* ActionReussie();
ActionStatus* ActionEchouee();
ActionStatus* ActionResultat(BOOL success);
ActionStatus* ActionValeur(MonitorCell value);
// Forgets the engine's record (the run has ended): later calls write the framework's own.
void OublierActionStatus();

// The document hooks a grammar installs ("SetPaint" ... "SetIsClipboardEmpty"); each is a
// function of the named-function form, null while not installed. The monitor document and
// frame call them (see monitor_document.h for their arguments).
struct MonitorDocumentHooks {
    MonitorActionFn<4> paint;            // document, HDC, area, printing flag
    MonitorActionFn<3> create;           // event value, event rectangle member, status record
    MonitorActionFn<1> destroy;          // document
    MonitorActionFn<1> activate;         // document
    MonitorActionFn<3> newDocument;      // document, work rectangle, title buffer (256)
    MonitorActionFn<4> open;             // document, work rectangle, path, buffer (256)
    MonitorActionFn<3> save;             // document, path, buffer (256)
    MonitorActionFn<1> close;            // document
    MonitorActionFn<4> serialize;        // document, file handle, storing, work rectangle
    MonitorActionFn<0> isClipboardEmpty; // word 0: 1 when the clipboard is empty
};

MonitorDocumentHooks& GetMonitorDocumentHooks();

// The monitor frame's 122 names (the monitor action library, monitor_actions.h); any frame
// answers them.
const NameTable& MonitorFrameNames();

// "__Initialise"(record): keeps the record as the program's status record and answers
// success in it.
extern "C" ActionStatus* BaoInitialise(MonitorCell record);
