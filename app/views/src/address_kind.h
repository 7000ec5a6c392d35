// The kind of a slave address as the system page writes it.
#pragma once

#include <afx.h>

namespace views {

// 1 plain, 2 A, 3 B: the letter after the first character.
inline int typeAdresse(const CString& adresse) {
    if (adresse.Find('A', 1) > 0) return 2;
    if (adresse.Find('B', 1) > 0) return 3;
    return 1;
}

} // namespace views
