// Printer device contexts: a document is a PDF file written beside its final name and
// renamed into place by EndDoc, so that an aborted or failed job leaves no half file.
#include <cairo-pdf.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "dc.h"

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
    dc->inPage = true;
    return 1;
}

int WINAPI EndPage(HDC hdc) {
    DeviceContext* dc = printerDC(hdc);
    if (!dc || !dc->inPage) return SP_ERROR;
    cairo_surface_show_page(dc->surface);
    dc->inPage = false;
    return 1;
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
