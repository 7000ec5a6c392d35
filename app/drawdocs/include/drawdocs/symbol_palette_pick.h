// The symbol last picked in a symbol palette (its library file, upper-cased, and its
// identifier in that library) and the command a pick sends to the palette's frame. One of
// each for the whole program.
#pragma once

#include <windows.h>

#include <string>

const std::string& GetSelectedSymbolLibrary();
DWORD GetSelectedSymbol();
void SetSelectedSymbol(const std::string& library, DWORD symbol);
// 65535 until a grammar sets one.
WORD GetSymbolEntryCommand();
void SetSymbolEntryCommand(WORD command);
