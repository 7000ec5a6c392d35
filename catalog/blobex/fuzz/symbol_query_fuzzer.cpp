// Fuzz target: the symbol model queries (3000 and 3010, the plain and byBloc forms) with
// every argument taken from the input, on the sample installation built once per process
// and opened read-only. Whatever the arguments, the queries answer with statuses and
// blocks that fit the caller's buffer, never crash, overrun or hang. The databases stay
// open from one input to the next (their files never change); the session's caches and
// interface mode start afresh for every input, so a finding replays from its single
// input. Damaged symbol base files are the work of symbol_file_fuzzer.cpp.
#include <cstdint>
#include <string>

#include "blobex/blobex.h"
#include "fuzz_session.h"
#include "query_script.h"
#include "sample_installation.h"

namespace {

using blobexfuzz::Delivery;
using blobexfuzz::QueryScript;

enum Command : unsigned { InterfaceMode, Symbol, SymbolSections, Accessory, AccessorySections, CommandCount };

// One command of the script; false when the input ended within its arguments.
bool run(BLBXSESSION session, QueryScript& script, unsigned command)
{
    if (command == InterfaceMode) {
        const short mode = short(script.u16());
        if (!script.ok()) return false;
        BLBX_SetModeInterface(session, mode);
        return true;
    }
    const std::string catalogue = script.code("ASI");
    std::string chapterText;
    const char* chapter = script.chapter(chapterText);
    const std::string base = script.code("SYM");
    const WORD model = script.u16();
    if (command == Symbol || command == SymbolSections) {
        const WORD visibility = script.u16();
        const DWORD sections = command == SymbolSections ? script.u32() : 0;
        Delivery out(script);
        if (!script.ok()) return false;
        if (command == Symbol)
            BLBX_SymbGetEpm(session, catalogue.c_str(), chapter, base.c_str(), model, visibility, out.size(),
                            out.outSize(), out.target());
        else
            BLBX_SymbGetEpmbyBloc(session, catalogue.c_str(), chapter, base.c_str(), model, visibility, sections,
                                  out.size(), out.outSize(), out.target());
        return true;
    }
    const std::string parentText = script.text();
    const WORD second = script.u16(), visibility = script.u16(), display = script.u16();
    const DWORD sections = command == AccessorySections ? script.u32() : 0;
    Delivery out(script);
    if (!script.ok()) return false;
    if (command == Accessory)
        BLBX_SymbGetAcm(session, catalogue.c_str(), chapter, base.c_str(), model, parentText.c_str(), second,
                        visibility, display, out.size(), out.outSize(), out.target());
    else
        BLBX_SymbGetAcmbyBloc(session, catalogue.c_str(), chapter, base.c_str(), model, parentText.c_str(), second,
                              visibility, display, sections, out.size(), out.outSize(), out.target());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string installation = blobexfuzz::buildSampleInstallation("blbx_symbol_query_fuzz_");
    blobexfuzz::ReusedSession& reused = blobexfuzz::ReusedSession::on(installation);
    const BLBXSESSION session = reused.handle();
    if (!session) return 0;
    reused.forgetAnswers();
    QueryScript script(data, size);
    unsigned command = 0;
    while (script.next(CommandCount, command) && run(session, script, command)) {
    }
    // Freed now rather than at the next input, so the input ends with the memory it began
    // with (otherwise the fuzzer takes every description for a leak and runs it again).
    reused.forgetAnswers();
    return 0;
}
