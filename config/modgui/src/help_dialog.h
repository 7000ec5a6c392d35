// The model's help: help type 2 a modal dialog of the model's and its characteristics'
// help texts, type 3 the model's help file in the platform's help viewer.
#pragma once

#include <afxwin.h>

#include <string>

namespace modgui {

// The help texts of the model, then "name: text" for each characteristic that has one.
std::string helpTexts(DWORD session);
// 0 for other help types, or when the viewer could not be started.
DWORD showModelHelp(DWORD session, HWND window);

class CHelpDialog : public CDialog {
public:
    CHelpDialog(std::string text, CWnd* parent);

protected:
    BOOL OnInitDialog() override;

private:
    std::string m_text;
};

} // namespace modgui
