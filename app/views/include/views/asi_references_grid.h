// The AS-i references grid: the references grid with a second section for the elements of
// types 15, 16 and 17 (below an empty row and the section's title row), designations that
// can be renamed in the grid, and a connector's first part number left out.
#pragma once

#include "network/choice_accumulator.h"
#include "views/references_grid.h"

class CAsiGrilleRefs : public CGrilleRefs {
public:
    CAsiGrilleRefs();
    ~CAsiGrilleRefs() override;

    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    void DefinirColonnes(LPCTSTR titles, LPCTSTR name, WORD value, BOOL refill) override;
    void AppliquerFormats(WORD row) override;
    // Answers the column id sorted on.
    int Trier(int key, BOOL position) override;

    int GetNombreSections() const override { return 2; }
    SectionRefs& GetSection(int section) override { return section == 1 ? m_seconde : m_principale; }
    int SectionDe(const CLigneRef& line) const override;
    int GetLigneDebut(int section) override;
    void AjouterSeparateurs() override;
    void FiltrerLignes(CObArray& lines) override;

    // The line shown in a grid row, null for the title and separator rows.
    CLigneRef* LigneDeLaRangee(UINT row);

    SectionRefs m_seconde;
    CLibellesImpression m_libelles;
};
