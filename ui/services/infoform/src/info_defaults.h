// The title-block list written back as the ini section of defaults for new projects.
#pragma once

#include "infoform/info_gen.h"

namespace infoform {
// Replaces the section by the groups, then the items, numbered from 1 in list order, in
// one write: FALSE (and the old section whole) when the profile refused it.
BOOL EcritDefauts(CInfoGenListe& liste, LPCTSTR lpszFichier, LPCTSTR lpszSection);
} // namespace infoform
