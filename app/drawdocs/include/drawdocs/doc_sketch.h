// CDocSketch: the graphic document over one drawing of the graphics editor engine (the
// free-drawing "decor" layer). It paints and files its drawing, keeps a one-level undo as
// a whole copy of the drawing, transforms the selection, drags a ghost drawing for the
// gestures and keeps the decor's visible and active switches. Every modifying operation
// reports the rectangles to repaint into the caller's area (which may be null).
#pragma once

#include "drawdocs/doc_base.h"

#include <bpres_drawdocs_ids.h>


class CDocSketch : public CDocBas {
public:
    CDocSketch();
    ~CDocSketch() override;

    // The document base's operations over the engine.
    BOOL Paint(HDC hdc, RECT* area, LPARAM value) override;
    BOOL New(RECT* work, char* title) override;
    BOOL SerializeFile(HFILE file, int mode, RECT* work) override;
    BOOL IsSelectionEmpty() override;
    BOOL EmptySelection(CPointArray* area) override;
    BOOL DeleteSelection(CPointArray* area) override;
    LONG DoSelection(int* selectState, const RECT* gesture, CPointArray* area) override;
    BOOL ResizeSelection(int* handle, int* withMiddle, const POINT* point, CPointArray* area) override;
    BOOL IsClipboardEmpty() override;
    BOOL CopySelection(HDC hdc) override;
    BOOL ReadClipboard(LPARAM value) override;
    BOOL WriteSelection(LPARAM first, LPARAM second) override;
    BOOL ReadGhost(LPARAM value) override;
    LONG AddGhost(const POINT* point, CPointArray* area) override;
    BOOL SetRectWork(const RECT* rect) override;
    void SetProximity(int value) override;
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

    // The drawing-engine document's own operations.
    virtual BOOL Undo(CPointArray* area);
    virtual BOOL CanUndo();
    virtual BOOL GetUndoString(char* out);
    virtual BOOL SelSketchMoreThan2();
    virtual BOOL SelSketchHasOnlyGroups();
    virtual BOOL SelectAll(CPointArray* area);
    virtual DWORD GroupSelection(CPointArray* area);
    virtual BOOL UngroupSelection(CPointArray* area);
    virtual BOOL FrontSelection(CPointArray* area);
    virtual BOOL BackSelection(CPointArray* area);
    virtual BOOL RotateSelection(CPointArray* area);
    virtual BOOL IsShapeSelected();
    virtual BOOL CreateRectangle(const RECT* rect, CPointArray* area);
    virtual BOOL CreateEllipse(const RECT* rect, CPointArray* area);
    virtual BOOL CreateCircle(const POINT* centre, short radius, CPointArray* area);
    virtual BOOL CreateArc(CPointArray* table, CPointArray* area);
    virtual BOOL CreateSegment(CPointArray* table, CPointArray* area);
    virtual BOOL CreatePolyline(CPointArray* table, CPointArray* area);
    virtual BOOL CreatePolygon(CPointArray* table, CPointArray* area);
    virtual BOOL CreateText(const char* text, const POINT* at, CPointArray* area);
    virtual BOOL CreateCotes(CPointArray* table, CPointArray* area, BOOL group);
    virtual BOOL CreateCotesText(DWORD group, const POINT* a, const POINT* b, double length, DWORD style,
                                 const POINT* textPoint, int rotation, const char* text, int colour,
                                 CPointArray* area);
    virtual BOOL CreateCotesAngl(CPointArray* table, CPointArray* area);
    virtual BOOL SetCompact(WORD drawing);
    virtual BOOL GetSelectedText(char* out);
    virtual BOOL GetNextTextInSelection(DWORD* object, char* out);
    virtual BOOL ModifySelectedText(const char* text, CPointArray* area);
    virtual BOOL ModifyTextInSelection(DWORD object, const char* text, CPointArray* area);
    virtual BOOL GetGlobalAttributes(int* lineType, int* lineColour, int* fillPattern, int* fillColour);
    virtual BOOL SetGlobalAttributes(int lineType, int lineColour, int fillPattern, int fillColour);
    virtual WORD GetGraphisme();
    virtual BOOL CotesHorzGhost(HDC hdc, CPointArray* table, int* state);
    virtual BOOL CotesVertGhost(HDC hdc, CPointArray* table, int* state);
    virtual BOOL CotesOblqGhost(HDC hdc, CPointArray* table, int* state, POINT* lastValid);
    virtual BOOL CotesAnglGhost(HDC hdc, CPointArray* table, int* state);
    virtual void CrossRetCursor(HDC hdc, int mode);
    virtual double ToDisplayUnit(double value);
    virtual LONG BeginUndo(UINT stringId);
    virtual LONG EndUndo(BOOL commit, CPointArray* area);
    virtual HMETAFILE GetMetaFile(int modelMode);

    BOOL EnableRotation();
    BOOL IsTextSelected();
    BOOL SetDecorVisible(BOOL visible, CPointArray* area);
    BOOL GetDecorVisible() const { return m_bVisible; }
    BOOL SetDecorActive(BOOL active, CPointArray* area);
    BOOL GetDecorActive() const { return m_bActive; }
    BOOL SetSelAttributes(int lineColour, int lineType, int fillColour, int fillPattern, CPointArray* area);
    BOOL ImportQGS(LONG value);
    BOOL ExportQGS(LONG value, BOOL flat);

    // Ghosts of the shape tools: each answers TRUE.
    BOOL DrawRectangleGhost(HDC hdc);
    BOOL DrawEllipseGhost(HDC hdc);
    BOOL DrawCircleGhost(HDC hdc, CPointArray* table, int* state);
    BOOL DrawArcGhost(HDC hdc, CPointArray* table, int* state, POINT* lastValid);
    BOOL RedrawArcGhost(HDC hdc, const CPointArray* table);
    // FALSE when no arc can be computed through the points (nothing drawn).
    BOOL DrawArcThrough(HDC hdc, const CPointArray* table, const POINT* point);
    BOOL DrawPolylineGhost(HDC hdc, CPointArray* table, int* state);
    BOOL RedrawPolylineGhost(HDC hdc, const CPointArray* table);
    BOOL DrawPolygonGhost(HDC hdc, CPointArray* table, int* state);
    BOOL RedrawPolygonGhost(HDC hdc, const CPointArray* table);
    BOOL DrawTextGhost(HDC hdc, const char* text);

    // Lines, arcs and arrowheads added to any drawing, unselected and without repainting.
    void AddLineWithArrows(WORD drawing, const POINT* points, int count, BOOL isArc);
    void AddArrowTowards(WORD drawing, LONG x1, LONG y1, LONG x2, LONG y2);
    void AddArrowHead(WORD drawing, LONG x, LONG y, double angle);
    // The work rectangle less the arrow size on every side.
    void GetDimensionLimits(RECT* out);

    // Metafiles of the drawing (mode 0) or of the selection, to a file or the clipboard.
    BOOL ExportWmf(const char* fileName, int modelMode);
    BOOL ExportWmfToClipboard(HDC hdc);

    // Entry points of the dimension tool: the dimension line's ends (or the radius point)
    // are appended to the clicked points before the creation.
    BOOL CreateHorizontalDimension(LONG y, CPointArray* table, CPointArray* area);
    BOOL CreateVerticalDimension(LONG x, CPointArray* table, CPointArray* area);
    BOOL CreateObliqueDimension(POINT through, CPointArray* table, CPointArray* area);
    BOOL CreateAngularDimension(POINT radius, CPointArray* table, CPointArray* area);

    // Attributes of the selection and of new texts (-1: the selected objects differ).
    BOOL GetSelectionAttributes(int* lineColour, int* lineType, int* fillColour, int* fillPattern);
    BOOL GetTextAttributes(int* colour, int* style, int* rotation);
    BOOL SetTextAttributes(int colour, int style, int rotation);
    BOOL GetCharSizes(BYTE* sizes);
    BOOL SetCharSizes(const BYTE* sizes);
    BOOL GetTextFlag() const { return m_bTextFlag; }
    // FALSE when no text is selected.
    BOOL GetSelectionTextAttributes(int* colour, int* style, int* rotation, int* styleMask, int* sameRotation);
    BOOL SetSelectionTextAttributes(int colour, int style, int rotation, int styleMask, int sameRotation,
                                    CPointArray* area);
    LONG GetArrowKind() const { return m_nArrowKind; }
    LONG GetArrowSize() const { return m_nArrowSize; }
    void SetArrowAttributes(LONG kind, LONG size) {
        m_nArrowKind = kind;
        m_nArrowSize = size;
    }
    void SetCotesFactor(float factor) { m_fCotesFactor = factor; }

    // Layers: one bit a layer (bit n - 1 for layer n).
    BOOL SetActiveLayer(DWORD layer);
    DWORD GetActiveLayer();
    BOOL SetVisibleLayers(DWORD mask);
    DWORD GetVisibleLayers();
    BOOL SetCalqueOption1(int value);
    int GetCalqueOption1();
    BOOL SetCalqueOption2(int value);
    int GetCalqueOption2();
    BOOL SetLayerInfo(DWORD activeLayer, DWORD visibleMask, int option1, int option2, CPointArray* area);
    DWORD GetSelectionLayers();
    BOOL MoveSelectionToLayers(DWORD layer, CPointArray* area);

    // Pictures read from files become the ghost drawing, scaled by their factor (0.001 to 100).
    BOOL ReadBmp(const char* fileName);
    BOOL ReadWmf(const char* fileName);
    BOOL SetFactorWmf(double factor);
    BOOL SetFactorBmp(double factor);
    double GetFactorWmf() const { return m_dFactorWmf; }
    double GetFactorBmp() const { return m_dFactorBmp; }

    WORD GetSketch() const { return m_hSketch; }
    WORD GetGhost() const { return m_hGhost; }

protected:
    // The operation protocol: the area before, the undo snapshot, the change, the area
    // after, the commit and the modified flag.
    template <typename Change> void RunProtocol(UINT stringId, CPointArray* area, BOOL markModified, Change change);
    void FreeGhost();
    // Selection results of the gestures.
    BOOL SelectAtPoint(POINT point, BOOL emptyFirst, CPointArray* area);
    void ToggleAtPoint(POINT point, CPointArray* area);
    void ToggleInside(const RECT& box, CPointArray* area);
    LONG MoveOrCopyDragged(int state, POINT pressed, POINT released, CPointArray* area);
    // Ghost helpers.
    void DraggedBox(POINT* pressed, POINT* current);
    void DrawArcAtPointer(HDC hdc, const CPointArray* table, POINT* lastValid);
    // A drawing with the document's attributes for building lines and dimensions; 0 when
    // it cannot be made.
    WORD MakeScratchDrawing();
    // Inserts a compact model of the scratch drawing as selected objects, in one undo step
    // that the caller closes; FALSE when the model cannot be made (nothing inserted).
    BOOL InsertScratch(WORD scratch);
    BOOL CreateLine(const POINT* points, int count, BOOL isArc, CPointArray* area);
    void DrawAngleArc(HDC hdc, POINT vertex, POINT first, POINT second);
    BOOL ReadPicture(const char* fileName, double factor);
    class ArrowKindScope;
    void FreeUndo();

    WORD m_hSketch;
    WORD m_hUndo;
    WORD m_hGhost;
    LONG m_nUndoLevel;
    UINT m_nUndoStringId;
    CPointArray m_areaLast;
    BOOL m_bVisible;
    BOOL m_bActive;
    BOOL m_bTextFlag;
    LONG m_nArrowKind;
    LONG m_nArrowSize;
    float m_fCotesFactor;
    double m_dFactorWmf;
    double m_dFactorBmp;
};

// A group: a symbol of the drawing whose generic definition has no name.
BOOL IsUnnamedSymbol(WORD drawing, DWORD object);
