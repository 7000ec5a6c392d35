// The start's check of its settings (settings_check.h).
#include "settings_check.h"

namespace framework {

namespace {
// The longest name a message shows whole; a box must fit on the screen.
constexpr size_t kNomMessageMax = 200;

bool estDossier(DWORD attributs) {
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
} // namespace

std::string NomPourMessage(const std::string& nom) {
    if (nom.size() <= kNomMessageMax) return nom;
    std::string coupe = nom.substr(0, kNomMessageMax);
    coupe[kNomMessageMax - 3] = coupe[kNomMessageMax - 2] = coupe[kNomMessageMax - 1] = '.';
    return coupe;
}

std::string ProblemeReglages(LPCSTR profil) {
    const std::string fichier = profil ? profil : "";
    char dossier[MAX_PATH + 1] = "";
    const UINT longueur = ::GetWindowsDirectory(dossier, sizeof dossier);
    if (longueur == 0 || longueur >= MAX_PATH) return "the Windows folder was not found.";
    const std::string attendu = "it must hold the settings file \"" + NomPourMessage(fichier) + "\".";
    const DWORD attributsDossier = ::GetFileAttributes(dossier);
    if (attributsDossier == INVALID_FILE_ATTRIBUTES)
        return "the Windows folder \"" + NomPourMessage(dossier) + "\" does not exist: " + attendu;
    if (!estDossier(attributsDossier))
        return "the Windows folder \"" + NomPourMessage(dossier) + "\" is a file, not a folder: " + attendu;
    std::string chemin = dossier;
    if (chemin.back() != '/' && chemin.back() != '\\') chemin += '/';
    chemin += fichier;
    const std::string nom = "the settings file \"" + NomPourMessage(chemin) + "\"";
    const std::string contenu = "a settings file of at most 1 MB naming the configurations' folder ([Pathnames] "
                                "Configs) is expected.";
    WIN32_FIND_DATA trouve{};
    HANDLE recherche = ::FindFirstFile(chemin.c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE) return nom + " was not found: " + contenu;
    ::FindClose(recherche);
    if (trouve.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return nom + " is a folder: " + contenu;
    if (trouve.nFileSizeHigh != 0 || trouve.nFileSizeLow > kTailleMaxReglages)
        return nom + " is damaged (too large): " + contenu;
    if (trouve.nFileSizeLow == 0) return nom + " is empty: " + contenu;
    char configs[MAX_PATH + 1] = "";
    ::GetPrivateProfileString("Pathnames", "Configs", "", configs, sizeof configs, chemin.c_str());
    if (configs[0] == '\0') return nom + " is damaged: " + contenu;
    return std::string();
}

} // namespace framework
