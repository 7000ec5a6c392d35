// Any text through the grammar compiler: errors, or an image that the loader accepts and
// that runs against the test host.
#include "fuzz_host.h"
#include "grammar_compiler/grammar_compiler.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const grammar_compiler::CompileResult r = grammar_compiler::compileText("fuzz.dg", text);
    if (!r.ok) return 0;
    CMemFile file(const_cast<BYTE*>(r.image.data()), UINT(r.image.size()));
    dlgwatch::GrammarFile grammar;
    std::string why;
    if (!dlgwatch::readGrammarFile(file, true, grammar) || !dlgwatch::checkGrammar(grammar, why)) abort();
    dlgwatch_fuzz::runImage(r.image, {1, 2, 3, 57601, 57602});
    return 0;
}
