// The navigator's progress window over the component library's.
#include "cnavi/pbar_dlg.h"

namespace cnavi {

CPBarDlg::CPBarDlg(CWnd* parent) : CProgressDlg(parent) {}

void CPBarDlg::SetRange(int range, COLORREF barColour, COLORREF secondColour)
{
    m_bar.SetRange(WORD(range), barColour, secondColour);
}

void CPBarDlg::SetPos(int position, LPCSTR format) { CProgressDlg::SetPos(WORD(position), format); }

} // namespace cnavi
