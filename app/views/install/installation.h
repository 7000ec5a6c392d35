// The sample installation of the program: what an installed program finds beside it (the
// French configuration, the sample catalogues connected to their catalogue tasks, the
// symbol libraries, the background plans, the title-block file, the splash picture) and the
// templates of its Windows folder.
#pragma once

#include <string>

namespace install {

// Where the installation's own files come from.
struct InstallationSources {
    std::string data;       // app/views/install/data: configuration, title block, splash
    std::string templates;  // app/views/install/windows: the Windows folder's templates
};

// Lays the installation into `folder` (an absolute path; what it held before is removed).
// The Windows folder's templates go to `folder`/windows with the installation's folder
// written in for @INSTALL@; @WINDOWS@ stays for whoever lays a Windows folder from them.
// The catalogues are connected with that template folder as the process's Windows folder,
// which the caller makes so before any call of the window layer. False with a message when
// a step failed.
bool LayInstallation(const InstallationSources& sources, const std::string& folder, std::string& error);

// The text with every `mark` replaced by `value`.
std::string ReplaceAll(std::string text, const std::string& mark, const std::string& value);

} // namespace install
