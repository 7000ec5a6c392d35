// A list box showing lines of the model's state, filled again only when they changed.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "model_reading.h"

namespace modgui {

class ListLines {
public:
    void Show(CListBox& list, std::vector<std::string> lines);

private:
    std::vector<std::string> m_shown;
};

// "reference  designation" of each current reference.
std::vector<std::string> referenceLines(DWORD session);

} // namespace modgui
