// Printer device contexts: a document is a PDF file written beside its final name and
// renamed into place by EndDoc, so that an aborted or failed job leaves no half file.
#include <cairo-pdf.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "dc.h"
#include "printer_setup.h"

using namespace gdi32;

namespace {

DeviceContext* printerDC(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    return dc && dc->kind == DcKind::Printer ? dc : nullptr;
}

void closeSurface(DeviceContext& dc) {
    if (!dc.surface) return;
    dc.targetChanged();
    cairo_surface_finish(dc.surface);
    cairo_surface_destroy(dc.surface);
    dc.surface = nullptr;
    dc.ownsSurface = false;
}

// The job's abort procedure at a page boundary; FALSE means the job is cancelled.
bool jobGoesOn(HDC hdc, DeviceContext& dc) {
    return dc.abortProc == nullptr || dc.abortProc(hdc, 0);
}

} // namespace

int WINAPI StartDoc(HDC hdc, const DOCINFO* info) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc || dc->inDocument) return SP_ERROR;
    std::string path = info && info->lpszOutput ? info->lpszOutput : dc->pdfPath;
    if (path.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return SP_ERROR;
    }
    // mkstemp makes the file private; the finished document gets the usual permissions.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    const DeviceGeometry& g = dc->caps.geometry;
    cairo_surface_t* pdf = cairo_pdf_surface_create(temporary.c_str(), g.horzRes * 72.0 / g.logPixelsX, g.vertRes * 72.0 / g.logPixelsY);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        unlink(temporary.c_str());
        return SP_ERROR;
    }
    dc->surface = pdf;
    dc->ownsSurface = true;
    dc->surfaceSize = SIZE{g.horzRes, g.vertRes};
    dc->targetChanged();
    dc->pdfPath = path;
    dc->pdfTemporary = temporary;
    dc->inDocument = true;
    return 1;
}

int WINAPI StartPage(HDC hdc) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc || !dc->inDocument || dc->inPage) return SP_ERROR;
    if (!jobGoesOn(hdc, *dc)) return SP_APPABORT;
    dc->inPage = true;
    return 1;
}

int WINAPI EndPage(HDC hdc) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc || !dc->inPage) return SP_ERROR;
    cairo_surface_show_page(dc->surface);
    dc->inPage = false;
    return jobGoesOn(hdc, *dc) ? 1 : SP_APPABORT;
}

int WINAPI EndDoc(HDC hdc) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc || !dc->inDocument) return SP_ERROR;
    if (dc->inPage) EndPage(hdc);
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    if (dc->surface) {
        cairo_surface_finish(dc->surface);
        status = cairo_surface_status(dc->surface);
    }
    closeSurface(*dc);
    dc->inDocument = false;
    bool ok = status == CAIRO_STATUS_SUCCESS && rename(dc->pdfTemporary.c_str(), dc->pdfPath.c_str()) == 0;
    if (!ok) unlink(dc->pdfTemporary.c_str());
    dc->pdfTemporary.clear();
    return ok ? 1 : SP_ERROR;
}

int WINAPI AbortDoc(HDC hdc) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc || !dc->inDocument) return SP_ERROR;
    closeSurface(*dc);
    unlink(dc->pdfTemporary.c_str());
    dc->pdfTemporary.clear();
    dc->inDocument = dc->inPage = false;
    return 1;
}

int WINAPI SetAbortProc(HDC hdc, ABORTPROC proc) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc) return SP_ERROR;
    dc->abortProc = proc;
    return 1;
}

// The new page size takes effect from the next page of the PDF; the attributes start
// afresh, with the default objects selected.
HDC WINAPI ResetDC(HDC hdc, const DEVMODEA* devMode) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc || dc->inPage) return nullptr;
    mergeDevMode(dc->printerSettings, devMode);
    dc->caps = printerCaps(dc->printerSettings);
    const DeviceGeometry& g = dc->caps.geometry;
    if (dc->surface) {
        cairo_pdf_surface_set_size(dc->surface, g.horzRes * 72.0 / g.logPixelsX, g.vertRes * 72.0 / g.logPixelsY);
        dc->surfaceSize = SIZE{g.horzRes, g.vertRes};
    }
    DcState fresh;
    fresh.pen = dc->s.pen;
    fresh.brush = dc->s.brush;
    fresh.font = dc->s.font;
    fresh.palette = dc->s.palette;
    dc->s = fresh;
    for (DcState& st : dc->saved) st.pen = st.brush = st.font = st.palette = st.bitmap = nullptr;
    dc->saved.clear();
    for (int stock : {BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, DEFAULT_PALETTE}) selectInto(*dc, stockObject(stock));
    dc->targetChanged();
    return hdc;
}

LONG WINAPI DocumentProperties(HWND, HANDLE, LPSTR, DEVMODEA* out, const DEVMODEA* in, DWORD mode) {
    if (mode == 0) return sizeof(DEVMODEA);
    if (mode & DM_OUT_BUFFER) {
        if (out == nullptr) return -1;
        DEVMODEA settings = defaultDevMode();
        if (mode & DM_IN_BUFFER) mergeDevMode(settings, in);
        *out = settings;
    }
    return IDOK;
}
