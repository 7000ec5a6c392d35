#include "drawdocs/symbol_palette_pick.h"

namespace {

struct Pick {
    std::string library;
    DWORD symbol = 0;
    WORD command = 65535;
};

Pick& State() {
    static Pick pick;
    return pick;
}

} // namespace

const std::string& GetSelectedSymbolLibrary() { return State().library; }
DWORD GetSelectedSymbol() { return State().symbol; }

void SetSelectedSymbol(const std::string& library, DWORD symbol) {
    State().library = library;
    State().symbol = symbol;
}

WORD GetSymbolEntryCommand() { return State().command; }
void SetSymbolEntryCommand(WORD command) { State().command = command; }
