// The start's check of its settings: the Windows folder and the settings file in it, read
// before anything is taken from them, so that a start without them says which file is
// missing or damaged instead of failing later on a path the file never gave.
#pragma once

#include <windows.h>

#include <string>

namespace framework {

// The most a settings file may weigh: a few kilobytes are usual, anything near this is
// not one (and is not read).
constexpr DWORD kTailleMaxReglages = 1024 * 1024;

// What is wrong with the Windows folder or the settings file `profil` (a bare file name)
// in it, as a sentence naming the file and what was expected of it; empty when both are
// there and the file names the configurations' folder.
std::string ProblemeReglages(LPCSTR profil);

// A name put into a message, cut (with "...") to what a message box can show.
std::string NomPourMessage(const std::string& nom);

} // namespace framework
