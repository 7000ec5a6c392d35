// SCX: the script engine. It loads compiled catalogue scripts, binds the host functions
// they declare to the caller's host-function table, and runs them step by step over
// request records: each run starts where the last one stopped, with a direction and the
// caller's request variable, and ends when the script hands a request back or reaches
// its end.
//
// Every export has C linkage and answers a 16-bit status (the SCX_ codes below, 0 for
// success). Nothing a script does reaches files, programs or memory: it reaches its own
// values, the requests the engine made for it or was handed, and the host functions of the
// table. Message buffers are of SCX_MESSAGE_SIZE bytes: the engine writes at most 255
// characters and a terminator.
#pragma once

#include <windows.h>

#include "qryset/requete.h"

// Engine and script handles: numbers that name an engine of the library's table and a
// script of its engine, never addresses. 0 names nothing.
typedef DWORD SCXENGINE;
typedef DWORD SCXSCRIPT;

// Statuses.
#define SCX_OK 0
#define SCX_NO_ENGINE 1              // the engine handle names no engine (or its variable is null)
#define SCX_ENGINE_NOT_MADE 2        // SCX_DllIn could not make an engine
#define SCX_ENGINE_PRESENT 11        // SCX_DllIn: the variable already holds an engine
#define SCX_FILE_NOT_OPENED 50       // SCX_ScriptInit: the file cannot be opened or read
// Loader.
#define SCX_NOT_A_SCRIPT 20          // not a compiled script (too short, another signature)
#define SCX_VERSION 21               // a compiled script of a version this engine does not run
#define SCX_DAMAGED 22               // a count, offset, index, type or jump that does not hold
// Binder.
#define SCX_HOST_MISSING 30          // a host function the script declares has no entry of its name
#define SCX_HOST_NULL 31             // its entry has a null address
#define SCX_HOST_RETURN_TYPE 32      // its entry has another return type than the script declares
#define SCX_HOST_TABLE 33            // the table has no end entry within SCX_HOST_TABLE_LIMIT entries
// Run.
#define SCX_UNKNOWN_SCRIPT 40        // the script handle names no script of that engine
#define SCX_BAD_ARGUMENT 41          // a null path, script, end flag or request variable address
#define SCX_DIVISION_BY_ZERO 42      // an integer division or remainder by 0
#define SCX_CALL_TOO_DEEP 43         // gosub nested deeper than SCX_CALL_DEPTH_LIMIT
#define SCX_STEP_BUDGET_EXCEEDED 44  // a run went past SCX_STEP_BUDGET instructions
#define SCX_HOST_NO_RESULT 45        // a host function gave no result address for its return type
#define SCX_RETURN_WITHOUT_GOSUB 46  // return with no gosub to return to
#define SCX_TEXT_TOO_LONG 47         // a text past SCX_TEXT_LIMIT characters
#define SCX_TOO_MANY_REQUESTS 48     // a script made more than SCX_REQUEST_LIMIT requests
#define SCX_BUSY 49                  // the script or its engine is running (a host function called back)

#define SCX_MESSAGE_SIZE 256
#define SCX_NAME_SIZE 40               // host and request-variable names: 39 characters and a NUL
#define SCX_HOST_TABLE_LIMIT 4096      // entries read before the end entry must be met
#define SCX_CALL_DEPTH_LIMIT 64
#define SCX_STEP_BUDGET 1000000        // instructions per run
#define SCX_TEXT_LIMIT 65535
#define SCX_REQUEST_LIMIT 1024         // requests a script may make in its life

// Host function return types (the entry's first byte).
#define SCX_RETURN_NONE 0
#define SCX_RETURN_BOOL 1     // 32-bit truth value
#define SCX_RETURN_TEXT 2     // NUL-terminated characters
#define SCX_RETURN_DOUBLE 3
#define SCX_RETURN_INT32 4
#define SCX_RETURN_INT16 5

// A host function as the engine calls it: the argument count and one pointer per argument
// (a text: its characters; a 16-bit or 32-bit integer, a truth value (32-bit), a double:
// the value; a request: the request record itself). It answers the address of its result,
// read after the call by the entry's return type; the value must stay valid after it
// returns (a static of the function's own).
typedef void* (*ScxHostFunction)(WORD argumentCount, void** arguments);

#pragma pack(push, 1)

// An entry of the caller's host-function table (49 bytes here: the table only crosses in
// memory, so the address is pointer-sized). The table ends with an entry whose name is empty.
//   0  1  return type (SCX_RETURN_)
//   1 40  name, zero-padded ("#..." as the script calls it)
//  41  8  the function
typedef struct HostFunctionTable {
    BYTE returnType;
    char name[SCX_NAME_SIZE];
    ScxHostFunction function;
} HostFunctionTable;

// An item of SCX_ReqGet's list (48 bytes here): a request variable the script declares
// and the request it holds (null when none).
//   0 40  name, zero-terminated
//  40  8  request
typedef struct ScxRequestItem {
    char name[SCX_NAME_SIZE];
    Requete* request;
} ScxRequestItem;

// SCX_ReqGet's list: the count and the items, allocated by the engine.
typedef struct ScxRequestList {
    WORD count;
    ScxRequestItem* items;
} ScxRequestList;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(HostFunctionTable) == 1 + SCX_NAME_SIZE + sizeof(void*));
static_assert(sizeof(ScxRequestItem) == SCX_NAME_SIZE + sizeof(void*));
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Ordinals 1 to 7, in this order.
BUSPLAN_EXPORT short SCX_DllIn(SCXENGINE* engine);
BUSPLAN_EXPORT short SCX_DllOut(SCXENGINE* engine);
// Loads the compiled script of `path`, checks it whole and binds its host functions;
// `message` (SCX_MESSAGE_SIZE bytes, may be null) receives the engine's message, which is
// empty after a load.
BUSPLAN_EXPORT short SCX_ScriptInit(SCXENGINE engine, LPCSTR path, const HostFunctionTable* table,
                                    SCXSCRIPT* script, LPSTR message);
// Runs the script from where it last stopped. `direction` (1 forward, 0 back or abandon)
// and `*request` are the run's arguments; the script may replace the request the variable
// holds, or fill it when it holds none. `*end` is 0 when the script handed a request back,
// non-zero when it has run to its end (later runs answer that at once). On success the
// run's message is copied into `message`; on failure the buffer is not written.
BUSPLAN_EXPORT short SCX_ScriptExec(SCXENGINE engine, SCXSCRIPT script, DWORD direction, Requete** request,
                                    WORD* end, LPSTR message);
// Unloads the script, frees every request it made, and clears the variable.
BUSPLAN_EXPORT short SCX_ScriptDel(SCXENGINE engine, SCXSCRIPT* script);
BUSPLAN_EXPORT short SCX_ReqGet(SCXENGINE engine, SCXSCRIPT script, ScxRequestList* list);
BUSPLAN_EXPORT short SCX_ReqFree(SCXENGINE engine, ScxRequestList* list);

#ifdef __cplusplus
}
#endif
