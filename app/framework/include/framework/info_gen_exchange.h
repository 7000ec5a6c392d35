// The general information of a project as the integrated mode exchanges it with a quotation
// program: an ini file of one section per group ("CHAPITRE1", "CHAPITRE2", ...) with the
// group's name and code and its items' texts and values.
#pragma once

#include "infoform/info_gen.h"

class CInfoGenExchange : public CInfoGenListe {
public:
    CInfoGenExchange() = default;
    ~CInfoGenExchange() override = default;

    // Empties the list and reads the file (a missing file reads as an empty list). 1.
    BOOL Read(LPCTSTR lpszChemin);
    // Writes every group and item into the file, keeping what it holds besides; sections
    // and item keys of a longer earlier list are removed. The file is written aside and
    // put in place at the end. 1 when written.
    BOOL Write(LPCTSTR lpszChemin);
};
