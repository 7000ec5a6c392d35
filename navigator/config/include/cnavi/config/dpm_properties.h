// Readers of the request properties a motor-starter script sets for the navigator:
// "CHOIX_MEM" (the characteristic positions that describe a group) and "CAR_DECLAS" (the
// characteristic value that derates the selection). Windowless, for any text.
#pragma once

#include <windows.h>

#include <vector>

namespace cnavi {

// The positions "0;2" lists: an empty item ends the list, an item that is not a number of
// at most nine digits names no position.
std::vector<long> ReadRememberedPositions(const char* list);

// "12 = 3": the characteristic id (at most 65535) and the value number (its low 8 bits),
// blanks trimmed; false without "=" or when either part is not a number.
bool ReadDeclassing(const char* text, WORD& caract, BYTE& value);

} // namespace cnavi
