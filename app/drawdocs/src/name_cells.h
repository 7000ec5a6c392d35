// The grammar's cells as the document names read them: numbers are the addresses of the
// grammar's variables; documents, point arrays and device contexts are opaque values.
#pragma once

#include "drawdocs/doc_base.h"

#include "framework/named_functions.h"

namespace name_cells {

template <typename T> T* As(MonitorCell cell) { return reinterpret_cast<T*>(cell); }

inline CPointArray* Points(MonitorCell cell) { return As<CPointArray>(cell); }
inline HDC Dc(MonitorCell cell) { return reinterpret_cast<HDC>(cell); }
inline LONG Value(MonitorCell cell) { return static_cast<LONG>(cell); }

// The number at the variable's address; false (nothing read) for a null cell.
inline bool ReadInt(MonitorCell cell, int* out) {
    if (cell == 0)
        return false;
    *out = *As<const LONG>(cell);
    return true;
}

// Writes the number into the variable; false for a null cell.
inline bool WriteInt(MonitorCell cell, int value) {
    if (cell == 0)
        return false;
    *As<LONG>(cell) = value;
    return true;
}

} // namespace name_cells
