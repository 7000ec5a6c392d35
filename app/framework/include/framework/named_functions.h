// Named functions: the program's answers to the action names of the grammars. A named
// function is a plain function of exactly as many cells as the grammar passes it
// (MonitorActionFn<n>, pointer-sized words: they carry addresses, documents, device
// contexts); it reports its outcome in the one action status record the engine owns and
// answers that record's address. One whose first cell is a device context may serve a
// tool's slot instead: its table entry is then the tool-callback form the engine calls
// (AsToolCallback). Every layer keeps an ordered table of (name, function, argument count,
// form); tables are searched exactly, with case, first match winning.
#pragma once

#include "dlgwatch/dlgwatch.h"

#include <cstddef>
#include <type_traits>
#include <utility>

// Word 0: success (1 done or true, 0 failed or false); word 1: kind of value (0 none, 1
// an integer in word 2); word 2: the value.
typedef MonitorStatusRecord ActionStatus;

// How the engine calls an entry: as an action (`MonitorActionFn<n>`), or as a tool callback
// (`MonitorToolFn<n - 1>`: the device context, then the other cells), in an end slot with
// the end flag's address as its first cell after the device context.
enum class NameForm { Action, ToolCallback, EndToolCallback };

struct NamedFunction {
    LPCSTR name;
    FARPROC function;
    int argumentCount; // every cell, the device context and end flag of a tool callback too
    NameForm form = NameForm::Action;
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

namespace named_functions_detail {
template <class Function> struct CellCount;
template <class... Cells> struct CellCount<ActionStatus* (*)(Cells...)> {
    static constexpr size_t value = sizeof...(Cells);
};
template <auto Action, class Seq> struct ToolForm;
template <auto Action, size_t... I> struct ToolForm<Action, std::index_sequence<I...>> {
    static void call(HDC dc, dlgwatch_detail::Cell<I>... cells) { Action(reinterpret_cast<MonitorCell>(dc), cells...); }
};
} // namespace named_functions_detail

// The entry of a named function that serves a tool's slot: the engine calls a slot through
// the tool-callback type (`MonitorToolFn`), never through an action's, so the table holds
// this adapter, which hands the device context on as the action's first cell and drops
// its record (the action still writes it). The action itself stays callable as one.
template <auto Action>
inline FARPROC AsToolCallback() {
    constexpr size_t cells = named_functions_detail::CellCount<decltype(Action)>::value;
    static_assert(cells >= 1, "a tool callback takes the device context first");
    static_assert(std::is_same_v<decltype(Action), MonitorActionFn<cells>>, "an action of cells only");
    MonitorToolFn<cells - 1> tool = &named_functions_detail::ToolForm<Action, std::make_index_sequence<cells - 1>>::call;
    return reinterpret_cast<FARPROC>(tool);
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
