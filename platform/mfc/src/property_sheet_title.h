// The caption of a property sheet whose title is a thing's name (PSH_PROPTITLE).
#pragma once

#include "afx.h"
#include "win32/user_language.h"

namespace mfc {
// "Properties for <name>", in the user's language.
inline CString propertiesTitle(const CString& name)
{
    return CString(win32UserLanguageText("Properties for ", "Propri\xE9t\xE9s de ")) + name;
}
} // namespace mfc
