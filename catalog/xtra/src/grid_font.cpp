// The font the exchange dialogs give their grids.
#include "grid_font.h"

#include "xtra_module.h"

namespace xtra {

LOGFONT exchangeGridFont(CWnd& dialog)
{
    LOGFONT font{};
    if (CFont* own = dialog.GetFont()) {
        own->GetLogFont(&font);
    } else {
        font.lfHeight = 8;
        font.lfWeight = FW_NORMAL;
        font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpyn(font.lfFaceName, loadString(2515), LF_FACESIZE);
    }
    return font;
}

} // namespace xtra
