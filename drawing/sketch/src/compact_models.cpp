// Compact models: read-only copies of a drawing's objects (optionally re-centred, or with
// symbols exploded), pictures as one bitmap object, inserted into drawings, transformed,
// projected and drawn.
#include <cmath>

#include "bitmaps.h"
#include "data_model.h"
#include "dib.h"
#include "export_support.h"
#include "geometry.h"
#include "lifecycle.h"
#include "memguard/memguard.h"
#include "objects.h"
#include "paint.h"
#include "primitives.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "stopwatch.h"

using namespace sketch;

namespace {

// A translation snapped to the grid step (truncated towards zero, as the engine does).
LONG snapToGrid(LONG value, int step) {
    if (step <= 0) return value;
    return clampLong(std::trunc(value / double(step) + 0.5) * double(step));
}

WORD makeModel(WORD drawing, const int* gridStep, WORD mode, BOOL attributesAlone, BOOL flat) {
    auto refused = [] {
        MSG_Debug("IG_CreateCompactModel : Refus\xe9\n");
        return WORD(0);
    };
    BYTE* source = headerOf(drawing);
    if (!source) return refused();
    DM_Unlock(drawing);
    WORD model = IG_DataNew(drawing, TRUE);
    if (!model) return refused();
    source = headerOf(drawing);
    BYTE* header = headerOf(model);
    bool ok = source && header;
    if (ok) {
        IG_DataCopHeader(source, header);
        header[hdr::kWorkConstraint] = 0;
        BOOL selectedOnly = mode == 1 || mode == 3;
        ok = IG_DataAppend(drawing, source, 0xFFFFFFFF, selectedOnly, attributesAlone, nullptr, model, header, FALSE,
                           flat) == 0;
    }
    if (ok && (mode == 1 || mode == 2)) {
        RECT e = getRect(header + hdr::kExtent);
        EgTransform centre;
        centre.dx = snapToGrid(clampLong(-double(e.left) - std::trunc((double(e.right) - e.left) / 2)),
                               gridStep ? gridStep[0] : 0);
        centre.dy = snapToGrid(clampLong(-double(e.bottom) - std::trunc((double(e.top) - e.bottom) / 2)),
                               gridStep ? gridStep[1] : 0);
        ok = IG_DataTransform(model, header, 0xFFFFFFFF, FALSE, &centre, nullptr) == 0;
    }
    DM_Unlock(drawing);
    if (!ok) {
        DM_Unlock(model);
        IG_DataFree(&model);
        return refused();
    }
    SG_SetType(model, kCompactLabel);
    DM_Unlock(model);
    return model;
}

WORD created(WORD model, const char* name) { return model ? model : WORD(exportFailed(name)); }

EgTransform modelTransformOf(const POINT* position, double xScale, double yScale, int degrees) {
    EgTransform t;
    t.xScale = xScale, t.yScale = yScale, t.angle = short(degrees * 10);
    if (position) t.dx = position->x, t.dy = position->y;
    return t;
}

int transformModel(WORD model, const EgTransform& t, const char* name) {
    DrawingAccess d(model);
    if (!d || IG_DataTransform(model, d.header(), 0xFFFFFFFF, FALSE, &t, nullptr) != 0) {
        MSG_Debug("%s : Refus\xe9\n", name);
        return 0;
    }
    return 1;
}

// Paints a model's objects with a transformation, in a pass of its own.
int paintModel(HDC dc, WORD model, DWORD mask, const EgTransform& t, BOOL normal, const RECT* area, BOOL metafile) {
    DrawingAccess d(model);
    if (!d) return 1;
    IG_DrawInit(dc, d.header());
    IG_PaintSketch(dc, metafile, model, d.header(), mask, !normal, FALSE, area, &t);
    IG_DrawRelease(dc, d.header());
    return 0;
}

DWORD visibleMaskOf(WORD reference) {
    if (!reference) return 0xFFFFFFFF;
    DrawingAccess d(reference);
    return d ? getU32(d.header() + hdr::kVisibleMask) : 0xFFFFFFFF;
}

int drawModel(WORD reference, WORD model, HDC dc, DWORD mask, const POINT* position, double scale, int angle,
              BOOL normal, const RECT* area, const char* name) {
    if (reference) mask = visibleMaskOf(reference);
    if (paintModel(dc, model, mask, modelTransformOf(position, scale, scale, angle), normal, area, FALSE) != 0) {
        MSG_Debug("%s : Refus\xe9\n", name);
        return 0;
    }
    return 1;
}

} // namespace

extern "C" {

WORD EG_InitCompactModel(void) { return created(IG_DataNew(0, TRUE), "EG_InitCompactModel"); }

WORD EG_CreateCompactModel(WORD drawing, WORD mode) {
    return created(makeModel(drawing, nullptr, mode, TRUE, FALSE), "EG_CreateCompactModel");
}

WORD EG_CreateCompactModelHd(WORD drawing, WORD mode, BOOL attributesAlone) {
    return created(makeModel(drawing, nullptr, mode, attributesAlone, FALSE), "EG_CreateCompactModelHd");
}

WORD EG_CreateCompactModel2(WORD drawing, WORD mode, BOOL attributesAlone, const int* gridStep) {
    return created(makeModel(drawing, gridStep, mode, attributesAlone, FALSE), "EG_CreateCompactModel2");
}

WORD EG_CreateFlatCompactModel(WORD drawing, const int* gridStep, WORD mode, BOOL attributesAlone) {
    return created(makeModel(drawing, gridStep, mode, attributesAlone, TRUE), "EG_CreateFlatCompactModel");
}

WORD EG_CopySketchCompact(WORD drawing) {
    return created(makeModel(drawing, nullptr, 0, FALSE, FALSE), "EG_CopySketchCompact");
}

int EG_GetRectCompact(WORD model, RECT* out) {
    DrawingAccess d(model);
    if (!d || !out) return exportFailed("EG_GetRectCompact");
    *out = getRect(d.header() + hdr::kExtent);
    return 1;
}

int EG_GetRectObjectCalc(WORD model, DWORD layerMask, WORD maxCount, RECT* out) {
    if (out) *out = RECT{};
    DrawingAccess d(model);
    if (!d) return exportFailed("EG_GetRectObjectCalc");
    int taken = 0;
    BYTE image[kObjectBufferSize];
    bool ok = forEachObject(model, layerMask, [&](DWORD, DWORD id) {
        if (taken >= maxCount) return false;
        if (!readRecord(model, id, image)) return false;
        ++taken;
        if (out) unite(*out, getRect(image + kHeadRect));
        return true;
    });
    if (!ok && taken < maxCount) return exportFailed("EG_GetRectObjectCalc");
    return taken;
}

WORD EG_InitCompactModelBmp(const char* file, int clipboardFormat, double scale) {
    WORD model = IG_DataNew(0, TRUE);
    HGLOBAL dib = nullptr;
    bool ok = model != 0;
    if (ok) dib = file ? DIB_FromFile(file, &scale) : DIB_FromClip(UINT(clipboardFormat), &scale);
    ok = ok && dib;
    if (ok) {
        DrawingAccess d(model);
        ok = d && IG_BmpCreate(model, d.header(), nullptr, &dib) != 0;
        if (ok && std::fabs(scale - 1.0) > 0.0001) {
            EgTransform t{scale, scale, 0, 0, 0};
            ok = IG_DataTransform(model, d.header(), 0xFFFFFFFF, FALSE, &t, nullptr) == 0;
        }
    }
    if (!ok) {
        if (dib) _MEM_Free(dib, MEM_HERE);
        if (model) IG_DataFree(&model);
        return WORD(exportFailed("EG_InitCompactModelBmp"));
    }
    return model;
}

int EG_AppendCompactModel(WORD drawing, HWND window, WORD model, const POINT* position, BOOL select) {
    double start = IG_StopWatch(nullptr, 0);
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_AppendCompactModel");
    DrawingAccess m(model);
    if (!m) return exportFailed("EG_AppendCompactModel");
    EgTransform t = modelTransformOf(position, 1.0, 1.0, 0);
    if (IG_DataAppend(model, m.header(), 0xFFFFFFFF, FALSE, FALSE, &t, drawing, d.header(), select, FALSE) != 0)
        return exportFailed("EG_AppendCompactModel");
    if (window) {
        RECT area = getRect(m.header() + hdr::kGraphExtent);
        transformRect(&t, area);
        IG_PaintInvalRect(drawing, d.header(), window, &area);
    }
    setModified(d.header());
    IG_StopWatch("EG_AppendCompactModel", start);
    return 1;
}

int EG_AppendCompactOnCompact(WORD target, WORD source, const POINT* position, double scale, int angle) {
    DrawingAccess t(target);
    if (!t || !position) return exportFailed("EG_AppendCompactOnCompact");
    DrawingAccess s(source);
    EgTransform transform = modelTransformOf(position, scale, scale, angle);
    if (!s || IG_DataAppend(source, s.header(), 0xFFFFFFFF, FALSE, FALSE, &transform, target, t.header(), FALSE,
                            FALSE) != 0)
        return exportFailed("EG_AppendCompactOnCompact");
    return 1;
}

int EG_ModifyCompactModel(WORD model, const POINT* offset, double scale, int angle) {
    return transformModel(model, modelTransformOf(offset, scale, scale, angle), "EG_ModifyCompactModel");
}

int EG_ModifyCompactModelXY(WORD model, const POINT* offset, double xScale, double yScale, int angle) {
    return transformModel(model, modelTransformOf(offset, xScale, yScale, angle), "EG_ModifyCompactModelXY");
}

int EG_ProjectCompactModel(WORD model, int angle, BOOL alongY) {
    short degrees = short(angle & 0xFFFF);
    double k = std::cos(degrees * 0.01745329);
    if (degrees == 0 || std::fabs(k - 1.0) <= 1e-20) return 1;
    return transformModel(model, modelTransformOf(nullptr, alongY ? 1.0 : k, alongY ? k : 1.0, 0),
                          "EG_ProjectCompactModel");
}

int EG_DrawCompactModel(WORD reference, WORD model, HDC dc, const POINT* position, double scale, int angle,
                        BOOL normal) {
    if (!model) return 1;
    return drawModel(reference, model, dc, 0xFFFFFFFF, position, scale, angle, normal, nullptr, "EG_DrawCompactModel");
}

int EG_DrawCalcCompactModel(WORD model, HDC dc, DWORD layerMask, const POINT* position, double scale, int angle,
                            BOOL normal) {
    return drawModel(0, model, dc, layerMask, position, scale, angle, normal, nullptr, "EG_DrawCalcCompactModel");
}

int EG_DrawCompactInRect(WORD reference, WORD model, HDC dc, const POINT* position, double scale, int angle,
                         BOOL normal, const RECT* area) {
    return drawModel(reference, model, dc, 0xFFFFFFFF, position, scale, angle, normal, area, "EG_DrawCompactInRect");
}

int EG_DrawCompactCalcInRect(WORD model, HDC dc, DWORD layerMask, const POINT* position, double scale, int angle,
                             BOOL normal, const RECT* area) {
    return drawModel(0, model, dc, layerMask, position, scale, angle, normal, area, "EG_DrawCompactCalcInRect");
}

int EG_DrawMetaFichier(WORD drawing, HDC dc, DWORD layerMask, const POINT* offset) {
    if (!drawing) return 1;
    EgTransform t = modelTransformOf(offset, 1.0, 1.0, 0);
    if (paintModel(dc, drawing, layerMask, t, TRUE, nullptr, TRUE) != 0) return exportFailed("EG_DrawMetaFichier");
    return 1;
}

} // extern "C"
