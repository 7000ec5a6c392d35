// Picture files of graphic values: a relative name is in the database folder of the
// model's catalogue (the folder of its first chapter when it has chapters).
#pragma once

#include <string>

#include <windows.h>

namespace modgui {

// The database folder of a catalogue of the session; "" when the session lists none.
std::string databaseFolder(DWORD session, const std::string& catCode);
// The file a picture name designates for the session's current model.
std::string pictureFile(DWORD session, const std::string& name);

} // namespace modgui
