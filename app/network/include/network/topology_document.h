// CAsiDocFolio: the topology sheet. A sheet document on which each network element has one
// symbol, tied to it both ways by the symbol's unique identifier (the element's
// m_nPositionTopo, and this document's map back to the element), with the flat and
// auxiliary cables drawn in the colour of the tool that drew them. It replaces the sheet's
// selection and rotation rules so that a click takes a whole symbol, and keeps the views
// told of placed and removed symbols through "#DataMiseAJour".
#pragma once

#include "drawdocs/doc_folio.h"

#include <afxtempl.h>

#include "framework/bucket_order_map.h"

class CAsiData;
class CAsiDoc;

class CAsiDocFolio : public CDocFolio {
public:
    CAsiDocFolio();
    ~CAsiDocFolio() override;

    BOOL New(RECT* work, char* title) override;
    // Also marks the project holding the sheet modified when the drawing changed.
    BOOL SetModified(BOOL modified) override;
    // After the sheet: the three placement texts and the cable colours. mode 0 reads, 1
    // and 2 write.
    BOOL SerializeFile(HFILE file, int mode, RECT* work) override;
    BOOL DeleteSelection(CPointArray* area) override;
    LONG DoSelection(int* mode, const RECT* gesture, CPointArray* area) override;
    BOOL RotateSelection(CPointArray* area) override;
    BOOL CreateStandardObject(WORD code, WORD* mode, const char* libraryFile) override;
    BOOL PushStandard(LONG x, LONG y, WORD* mode, CPointArray* area, LONG* result) override;
    void DrawSegment(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                     DWORD reserved) override;

    // The symbol to place next (library folder and file, symbol name, text of its "TYPFAM"
    // attributes), the element it stands for, and the elements whose symbols go.
    static void SetSymboleAPlacer(LPCTSTR folder, LPCTSTR file, LPCTSTR symbol, LPCTSTR text);
    static void SetDataAPlacer(CAsiData* element);
    static void SetDatasASupprimer(const CPtrArray& elements);

    // Deletes an element's symbol without telling anyone (the network already lost it).
    void SupprimerSymboleTopo(CAsiData* element);
    void SupprimerSymbolesTopo();
    // Deletes every symbol of the sheet; cables and free drawing stay.
    void EffacerTopologie();
    // Ties the symbols again to the elements of the active AS-i document (or of the given
    // one) that name them.
    void InitData();
    void InitData(CAsiDoc* document);
    BOOL IsDataPlacee(const CAsiData* element) const;
    // FALSE (nothing changed) for an inverted or empty rectangle, or one the free drawing
    // does not fit in.
    BOOL SetRectWorkAsi(const RECT* rect);
    BOOL MajRefSelection();
    BOOL NotifierFrame(WPARAM code, CAsiData* element);
    // The sheet as an enhanced metafile file; FALSE when the file cannot be made.
    using CDocSketch::ExportWmf;
    BOOL ExportWmf(const char* fileName);

    // The selection's rules and queries.
    BOOL ViderSelection();
    BOOL IsSelectionSansSymbole();
    BOOL IsAttributTypfam(DWORD object);
    DWORD GetSymboleProprietaire(DWORD object);
    void DeselectionnerObjet(DWORD object, RECT* area);
    BOOL IsTexteSelectionne();
    BOOL IsRotationPossible();
    // `text` receives at most 256 characters.
    BOOL GetTexteSuivantSelection(DWORD* cursor, char* text);
    BOOL ModifierTexteSelection(DWORD object, const char* text, CPointArray* area);

    // The symbol's element, null when the symbol is not tied.
    CAsiData* GetDataSymbole(DWORD uid) const;

    // Cable colours by segment UID, in the class library's map order (the tail writes them
    // in it), with constant-time lookups so that a large sheet reads in linear time.
    framework::BucketOrderMap<framework::NumberKey, BYTE> m_mapCouleurSegments;
    BYTE m_cCouleurSegment;
    CMap<DWORD, DWORD, CAsiData*, CAsiData*> m_mapSymboleData;

    static CString s_strBibliotheque;
    static CString s_strSymbole;
    static CString s_strTypfam;
    static CAsiData* s_pDataAPlacer;
    static CPtrArray s_tabDatasASupprimer;

private:
    // The selection target of a clicked or enclosed object.
    DWORD CibleSelection(DWORD object);
    // Removes one link: bit 0x2000 cleared unless `silent`, notice 40 unless `silent`.
    void Delier(DWORD uid, CAsiData* element, BOOL silent);
    // Deletes the symbol of a UID alone (the selection emptied first) through the given
    // deletion; FALSE when the sheet does not hold it.
    BOOL SupprimerSymboleSeul(DWORD uid, BOOL withLinks);
    BOOL ReadTail(HFILE file);
    BOOL WriteTail(HFILE file);
    // The drawing's character sizes for the sheet's hundredths of a millimetre: its symbols'
    // texts (size 0) are 3.2 mm high, readable beside symbols of 15 to 30 mm.
    void TaillesTextes();
    BOOL FreeDrawingRotationFits() const;
    LONG FreeDrawingSelection(int* mode, const RECT* gesture, CPointArray* area) {
        return EngineDoSelection(mode, gesture, area);
    }

    // Takes m_tabSelection back from the selections of the document frames it was handed to.
    void RendreSelection();

    // The elements the frame's selection holds after MajRefSelection.
    CObArray m_tabSelection;
};
