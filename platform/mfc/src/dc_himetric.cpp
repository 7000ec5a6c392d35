// Sizes in HIMETRIC units (0.01 mm), the unit pictures and embedded objects give their
// sizes in, to and from a DC's device and logical units.
#include <afxwin.h>

namespace {

constexpr int kHimetricPerInch = 2540;

// The metric and English modes have a fixed physical unit: sizes follow the device's
// physical size. The others (pixels, scaled modes) follow its logical inch.
bool isPhysicalMode(int mode)
{
    return mode == MM_LOMETRIC || mode == MM_HIMETRIC || mode == MM_LOENGLISH || mode == MM_HIENGLISH || mode == MM_TWIPS;
}

// A size is a length along each axis: whichever way the mapping mode's axes point, it keeps
// the signs it came with.
void keepSigns(SIZE& converted, SIZE original)
{
    if ((converted.cx < 0) != (original.cx < 0)) converted.cx = -converted.cx;
    if ((converted.cy < 0) != (original.cy < 0)) converted.cy = -converted.cy;
}

} // namespace

void CDC::HIMETRICtoDP(LPSIZE lpSize) const
{
    if (isPhysicalMode(GetMapMode())) {
        lpSize->cx = ::MulDiv(lpSize->cx, GetDeviceCaps(HORZRES), GetDeviceCaps(HORZSIZE) * 100);
        lpSize->cy = ::MulDiv(lpSize->cy, GetDeviceCaps(VERTRES), GetDeviceCaps(VERTSIZE) * 100);
    } else {
        lpSize->cx = ::MulDiv(lpSize->cx, GetDeviceCaps(LOGPIXELSX), kHimetricPerInch);
        lpSize->cy = ::MulDiv(lpSize->cy, GetDeviceCaps(LOGPIXELSY), kHimetricPerInch);
    }
}

void CDC::DPtoHIMETRIC(LPSIZE lpSize) const
{
    if (isPhysicalMode(GetMapMode())) {
        lpSize->cx = ::MulDiv(lpSize->cx, GetDeviceCaps(HORZSIZE) * 100, GetDeviceCaps(HORZRES));
        lpSize->cy = ::MulDiv(lpSize->cy, GetDeviceCaps(VERTSIZE) * 100, GetDeviceCaps(VERTRES));
    } else {
        lpSize->cx = ::MulDiv(lpSize->cx, kHimetricPerInch, GetDeviceCaps(LOGPIXELSX));
        lpSize->cy = ::MulDiv(lpSize->cy, kHimetricPerInch, GetDeviceCaps(LOGPIXELSY));
    }
}

void CDC::HIMETRICtoLP(LPSIZE lpSize) const
{
    const SIZE original = *lpSize;
    HIMETRICtoDP(lpSize);
    DPtoLP(lpSize);
    keepSigns(*lpSize, original);
}

void CDC::LPtoHIMETRIC(LPSIZE lpSize) const
{
    const SIZE original = *lpSize;
    LPtoDP(lpSize);
    keepSigns(*lpSize, original);
    DPtoHIMETRIC(lpSize);
}
