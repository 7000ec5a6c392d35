// The index of a library's symbol names: lookups by name without walking the symbols.
// One index per library, kept in this process beside the library (the stream format
// is unchanged). It is checked against the library before use (string table, number of
// symbols, highest occurrence) and rebuilt from the records when they differ; a name it
// answers is checked against the record. Changes made through Symlib keep it in step.
#pragma once

#include <windows.h>

namespace symlib {

// The symbol of that name: its id, 0 when none has it (an empty or too long name
// included), -1 when the symbols cannot be read or two of them have the name.
long findSymbol(WORD zone, const char* name);
// Drops the index of a library (deleted, packed, or a new library under a used handle).
void forgetSymbolNames(WORD zone);

// One change of symbol records: made in its scope and told with `rename` (empty names
// for a symbol created or deleted). When the index was in step before the change it is
// brought up to date, otherwise dropped.
class SymbolNamesEdit {
public:
    explicit SymbolNamesEdit(WORD zone);
    ~SymbolNamesEdit();
    SymbolNamesEdit(const SymbolNamesEdit&) = delete;
    SymbolNamesEdit& operator=(const SymbolNamesEdit&) = delete;
    void rename(DWORD id, const char* oldName, const char* newName);

private:
    WORD zone_;
    bool inStep_;
};

} // namespace symlib
