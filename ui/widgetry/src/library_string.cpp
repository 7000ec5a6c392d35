// String loads through the client's resources, then through the library's own.
#include "widgetry/library_string.h"

#include "widgetry/widgetry_state.h"

namespace widgetry {
BOOL LoadLibraryString(CString& rString, UINT nID)
{
    if (rString.LoadString(nID)) return TRUE;
    HINSTANCE previous = SwitchWidgetryResources(NULL);
    BOOL loaded = rString.LoadString(nID);
    SwitchWidgetryResources(previous);
    return loaded;
}

void SplitMenuText(LPCTSTR lpszText, CString& rMenuText, CString& rCaption)
{
    CString text = lpszText != NULL ? lpszText : "";
    int feed = text.Find('\n');
    if (feed >= 0) {
        rMenuText = text.Left(feed);
        rCaption = text.Mid(feed + 1);
        return;
    }
    rMenuText = text;
    rCaption.Empty();
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != '&') rCaption += text[i];
}
} // namespace widgetry
