// What the framework's dialogs share when they open: the class library's initialisation,
// the translation of their texts, a font on every control and centring.
#pragma once

#include "framework/nls_bases.h"

// Gives every child control of the dialog the font, when there is one.
void SetFontOnControls(CWnd* dialog, CFont* font);
// The class library's initialisation, Traduire, the font on every control, centring.
void OpenTranslatedDialog(CNlsDialog* dialog, CFont* font);
// The text of line `index` of the list box `id` of the dialog.
CString ListBoxText(CWnd* dialog, int id, int index);
// The text of line `index` of the combo box `id`'s list.
CString ComboBoxText(CWnd* dialog, int id, int index);
