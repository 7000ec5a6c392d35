// CDocFolio: the sheet document. Over the drawing-engine document's free drawing (the
// decor layer) it carries a schematic sheet of the sheet library (the logic layer: symbols
// with their attributes and connection points, connection segments, cables, bus bars,
// junctions and groups), whose graphics live in the same engine drawing. Every document
// operation acts on both layers. The sheet library's drawing and validation callbacks are
// routed, kind by kind, to the document that owns the sheet.
#pragma once

#include "drawdocs/doc_sketch.h"

#include <afxcoll.h>

#include <functional>

class CDocFolio : public CDocSketch {
public:
    CDocFolio();
    ~CDocFolio() override;

    // The page word of Paint (its third value) is the address of a 32-bit word, null on
    // screen; this document draws the same whatever it holds.
    BOOL Paint(HDC hdc, RECT* area, LPARAM pageWord) override;
    BOOL New(RECT* work, char* title) override;
    BOOL SerializeFile(HFILE file, int mode, RECT* work) override;
    BOOL IsSelectionEmpty() override;
    BOOL EmptySelection(CPointArray* area) override;
    BOOL DeleteSelection(CPointArray* area) override;
    LONG DoSelection(int* selectState, const RECT* gesture, CPointArray* area) override;
    BOOL ResizeSelection(int* handle, int* withMiddle, const POINT* point, CPointArray* area) override;
    BOOL IsClipboardEmpty() override;
    BOOL CopySelection(HDC hdc) override;
    // The value is the redraw area (unused: the pasted entities wait in the standard list).
    BOOL ReadClipboard(LPARAM area) override;
    // The first value is the file name (text); the second is not read.
    BOOL WriteSelection(LPARAM fileName, LPARAM unused) override;
    // The value is the file name (text).
    BOOL ReadGhost(LPARAM fileName) override;
    LONG AddGhost(const POINT* point, CPointArray* area) override;
    BOOL GetSelectionArea(CPointArray* area) override;
    BOOL HitSelection(const POINT* point) override;
    LONG BuildSelectionGhost(const POINT* reference) override;
    void BuildCornerGhost() override;
    void GetGhostExtent(RECT* out) override;
    LONG GetSelectionRect(RECT* out) override;
    LONG GetResizeFrame(RECT* out) override;
    LONG DestroyGhost() override;
    LONG DrawGhostAt(HDC hdc, const POINT* point) override;
    void DrawResizeGhost(HDC hdc, BOOL withMiddle, const POINT* fixed, const RECT* oldRect,
                         const RECT* newRect) override;
    DWORD GroupSelection(CPointArray* area) override;
    BOOL UngroupSelection(CPointArray* area) override;
    // The drawing-engine document's undo gives the document a new drawing: the sheet is
    // bound to it, so that the sheet never keeps the drawing undo freed.
    BOOL Undo(CPointArray* area) override;
    // A new drawing holding both layers (the caller frees it), 0 when there is nothing.
    WORD GetGraphisme() override;
    // A metafile of both layers, or of the selection only (the caller deletes it).
    HMETAFILE GetMetaFile(int selectionOnly) override;

    // The sheet document's own operations, in their slot order.
    // The library symbol (file, record identifier) becomes the sheet's title block.
    virtual BOOL SetFdp(const char* libraryFile, const DWORD* symbol);
    virtual BOOL DestroyStandard();
    virtual BOOL CreateStandardObject(WORD code, WORD* mode, const char* libraryFile);
    virtual BOOL PullStandard(WORD* mode);
    virtual BOOL PushStandard(LONG x, LONG y, WORD* mode, CPointArray* area, LONG* result);
    virtual BOOL DrawStandard(WORD mode, HDC hdc);
    virtual BOOL RotateStandard();
    virtual BOOL FindSelectedSymbol(DWORD* symbol);
    virtual BOOL SetObjAttributes(CStringArray* names, CStringArray* values, CWordArray* kinds, CWordArray* aspects,
                                  CPointArray* area);
    virtual BOOL GetObjAttributes(CStringArray* names, CStringArray* values, CWordArray* kinds, CWordArray* aspects,
                                  WORD* current, HMETAFILE* picture);
    // Routes the drawing callbacks whose bits are set (0x01 attributes ... 0x20 groups);
    // answers the previous mask. -1 only answers the current mask.
    virtual LONG SetDrawCallbacks(LONG mask);
    // The seven values the sheet library's drawing callback passes on: device context,
    // library, drawing options, object, entity, unique identifier, reserved.
    virtual void DrawAttribute(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                               DWORD reserved);
    virtual void DrawSymbol(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                            DWORD reserved);
    virtual void DrawConnectionPoint(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                                     DWORD reserved);
    virtual void DrawSegment(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                             DWORD reserved);
    virtual void DrawJunction(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                              DWORD reserved);
    virtual void DrawGroup(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                           DWORD reserved);
    // Routes the validation callbacks whose bits are set (0x100 symbols ... 0x800 junctions).
    virtual LONG SetEditCallbacks(LONG mask);
    // The six values of the sheet library's validation callback; 0 accepts.
    virtual LONG ValidateSymbol(DWORD folio, DWORD sketch, DWORD library, DWORD entity, DWORD metType,
                                DWORD metEntity);
    virtual LONG ValidateConnectionPoint(DWORD folio, DWORD sketch, DWORD library, DWORD entity, DWORD metType,
                                         DWORD metEntity);
    virtual LONG ValidateSegment(DWORD folio, DWORD sketch, DWORD library, DWORD entity, DWORD metType,
                                 DWORD metEntity);
    virtual LONG ValidateJunction(DWORD folio, DWORD sketch, DWORD library, DWORD entity, DWORD metType,
                                  DWORD metEntity);

    BOOL GetLogicVisible() const { return m_bLogicVisible; }
    BOOL GetLogicActive() const { return m_bLogicActive; }
    BOOL SetLogicVisible(BOOL visible, CPointArray* area);
    BOOL SetLogicActive(BOOL active, CPointArray* area);
    // The sheet library's text dump of the sheet into "DEBUG.OUT" of the current folder.
    BOOL DebugOut();

    WORD GetFolio() const { return m_wFolio; }
    WORD GetStandardState() const { return m_wStandardState; }
    LONG GetDrawCallbacks() const { return m_nDrawCallbacks; }
    LONG GetEditCallbacks() const { return m_nEditCallbacks; }

protected:
    // A sheet entity's rectangle and flags as the sheet library keeps them in its header.
    struct EntityHeader {
        RECT rect;
        BYTE flags;
    };
    // False when the sheet does not give the entity's header.
    static bool ReadEntityHeader(WORD folio, DWORD entity, EntityHeader* out);
    // Reads a sheet with its drawing from the file's position into a new sheet; only when
    // the whole read succeeded does it replace the document's sheet and drawing. The work
    // rectangle step runs before the replacement, on the new sheet.
    BOOL ReadFolio(HFILE file, const std::function<bool(WORD folio)>& workStep);
    // Replaces the document's sheet (and drawing) by a sheet already read.
    void AdoptFolio(WORD folio);
    // Installs the callbacks of both masks on the document's sheet.
    void InstallCallbacks();
    // The sheet's title-block symbol in its library (0 when none); FALSE on failure.
    BOOL GetTitleBlockSymbol(WORD folio, DWORD* library, DWORD* symbol) const;
    // Whether the sheet's entities and its drawing's objects all lie in area (y up); extent
    // grows to hold them all.
    static bool HoldsContents(WORD folio, const RECT& area, RECT* extent);
    // Clip rectangle for points that keeps the standard list inside the work rectangle
    // when it is moved to a point clamped into it.
    void ClipStandardTo(POINT reference);
    // The grid-snapped centre of the selection rectangle: the reference of copies.
    POINT SnappedSelectionCentre();
    // Validation of a placed symbol or terminal: extends the area and checks the answer.
    BOOL ValidateNewStandard(CPointArray* area);
    // Selected sheet entities, 0 on failure to read.
    int SelectedEntityCount(int* perKind = nullptr);
    BOOL SelectionHasEntities() { return SelectedEntityCount() > 0; }
    // Toggles one sheet entity in the selection and adds the rectangle the library gives.
    void ToggleEntity(DWORD entity, CPointArray* area);
    LONG EngineDoSelection(int* selectState, const RECT* gesture, CPointArray* area) {
        return CDocSketch::DoSelection(selectState, gesture, area);
    }

    WORD m_wFolio;
    BOOL m_bLogicVisible;
    BOOL m_bLogicActive;
    WORD m_wStandardState;
    LONG m_nDrawCallbacks;
    LONG m_nEditCallbacks;
};
