// The navigator's sample installation as a test sets it up: the sample catalogues built in
// a folder, the navigator's settings file and the task "CNAVI" of CATX.INI copied into the
// Windows folder with that folder written in, and the task's catalogues connected as the
// setup program connects them.
#pragma once

#include <string>

// Answers false with a message when a step failed.
bool installNavigatorSamples(const std::string& install, const std::string& windowsFolder, std::string& error);
