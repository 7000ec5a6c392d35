// The interface-mode word of a session.
#include "cnavi/mode_interface.h"

#include "cnavi/nav_utils.h"

#include <bit>

bool CModeInterface::isResultOption(DWORD option)
{
    return std::has_single_bit(option) && option >= kFirstResultOption && option <= kLastResultOption;
}

void CModeInterface::SetResult(BOOL on)
{
    setBit(cnavi::kModeResult, on);
    if (!on) m_flags &= ~kAllResultOptions;
}

void CModeInterface::SetResultOption(DWORD option, BOOL on)
{
    if (isResultOption(option)) setBit(option, on);
}

DWORD CModeInterface::HasResultOption(DWORD option) const
{
    if (!isResultOption(option)) return 0;
    const DWORD bit = m_flags & option;
    return option >= 0x10000 ? bit >> 16 : bit;
}

DWORD CModeInterface::HasMode(int value) const
{
    switch (value) {
    case cnavi::kModeSeparator: return 1;
    case cnavi::kModeFunction: return HasFunction();
    case cnavi::kModeProduct: return HasProduct();
    case cnavi::kModeRange: return HasRange();
    case cnavi::kModeGuide: return HasGuide();
    case cnavi::kModePartNumber: return HasPartNb();
    case cnavi::kModeSearch: return HasSearch();
    case cnavi::kModeFavorite: return HasFavorite();
    case cnavi::kModeResult: return HasResult();
    default: return value > 0 && HasResultOption(DWORD(value));
    }
}
