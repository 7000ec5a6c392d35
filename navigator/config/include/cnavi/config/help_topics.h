// Help topics of the catalogue's help files, without windows. An index file (.idr) is an
// ini file whose section with an empty name ("[]") maps help keys to the decimal context
// numbers of the help file.
#pragma once

#include <afx.h>

namespace cnavi {

// The help key of a model: "m_<model code>_<model number>"; empty without a model code.
CString ModelHelpKey(LPCSTR modelCode, unsigned modelNumber);

// The key's value in the index file (at most 64 characters); empty when absent.
CString HelpTopicText(LPCSTR idrFile, LPCSTR key);

// The context number the key names: 1 with `topic` set when the value is a decimal number
// that fits, else 0.
BOOL HelpTopicNumber(LPCSTR idrFile, LPCSTR key, DWORD& topic);

} // namespace cnavi
