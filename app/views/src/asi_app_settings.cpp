// The program's settings in the application profile and the two quotation programs'
// configuration: where their ini files and install folders are, how they are started and
// which exchange file they read. Every function answers "no value" without an application
// object.
#include "views/asi_app.h"

#include "framework/grid_print.h"
#include "framework/utilities.h"
#include "network/app_profile.h"

namespace {

const char kKev[] = "Kevquotation";
const char kSwift[] = "Swiftquote";
const char kEchange[] = "INTERFACE";

CString lireProfil(LPCTSTR section, LPCTSTR cle, LPCTSTR defaut = "") {
    CWinApp* app = AfxGetApp();
    return app ? app->GetProfileString(section, cle, defaut) : CString();
}

// A key of another program's ini file, at most `taille` characters.
CString lireIni(LPCTSTR fichier, LPCTSTR section, LPCTSTR cle, DWORD taille) {
    CString valeur;
    char* tampon = valeur.GetBuffer(int(taille));
    ::GetPrivateProfileString(section, cle, "", tampon, taille, fichier);
    valeur.ReleaseBuffer();
    return valeur;
}

void ecrireIni(LPCTSTR fichier, LPCTSTR cle, LPCTSTR valeur) {
    ::WritePrivateProfileString(kEchange, cle, valeur, fichier);
}

CString joindre(const CString& dossier, const CString& nom) {
    CString chemin;
    CombinePath(dossier, nom, chemin);
    return chemin;
}

// The program's command line: program path, a blank and the parameters, whose format
// gives its first "%s" the exchange file's path and "%%" a percent sign, nothing else.
void composerCommande(const CString& dossier, LPCTSTR section, LPCTSTR programmeDefaut, LPCTSTR parametresDefaut,
                      const CString& echange, CString& rProgramme, CString& rCommande) {
    rProgramme = joindre(dossier, lireProfil(section, "NOM_PROG", programmeDefaut));
    CString parametres = CImpressionElement::SubstituerTitre(lireProfil(section, "PARAM_PROG", parametresDefaut), echange);
    rCommande = rProgramme + " " + parametres;
}

// The full path of a program's exchange file ([section] FIC_INTERFACE).
CString fichierInterface(LPCTSTR section) {
    if (!AfxGetApp()) return CString();
    return network::CheminDepuisBase(lireProfil(section, "FIC_INTERFACE"));
}

// A list file in the folder of the quotation exchange data ([Pathnames] Configs).
CString fichierListe(LPCTSTR nom) {
    CString configs;
    if (!network::GetIniPathname("Configs", configs)) return CString();
    return joindre(configs, nom);
}

}  // namespace

int CAsiApp::GetIniPathname(LPCTSTR lpszCle, CString& rChemin) {
    return network::GetIniPathname(lpszCle, rChemin) ? 1 : 0;
}

int CAsiApp::GetTailleIcone() { return network::GetTailleIcone(); }
int CAsiApp::GetNbMaxEsclaves() { return network::GetNbMaxEsclaves(); }
int CAsiApp::IsConnexCnavi() { return network::IsConnexCnavi(); }

CString CAsiApp::GetNomModeIntegre() { return lireProfil("Integre", "NAME"); }

CString CAsiApp::GetFichierInterfaceKevquotation() { return fichierInterface(kKev); }
CString CAsiApp::GetFichierListeKevquotation() { return fichierListe("KevQuot.lst"); }

int CAsiApp::PreparerLiaisonKevquotation() {
    if (!AfxGetApp()) return -1;
    CString echange = GetFichierInterfaceKevquotation();
    CString configs;
    GetIniPathname("Configs", configs);
    ecrireIni(echange, "DATA", configs);
    ecrireIni(echange, "LST_FILE", "KevQuot.lst");
    return 0;
}

int CAsiApp::IsKevquotationInstalle() {
    if (!AfxGetApp()) return -1;
    char sections[64] = "";
    return ::GetPrivateProfileSectionNames(sections, sizeof sections, lireProfil(kKev, "NOM_INI", "KevQuot.ini")) > 0 ? 1
                                                                                                                  : 0;
}

int CAsiApp::GetCommandeKevquotation(CString& rDossier, CString& rProgramme, CString& rCommande) {
    if (!AfxGetApp()) return -1;
    CString ini = lireProfil(kKev, "NOM_INI", "KevQuot.ini");
    CString section = lireProfil(kKev, "SECTION_INI", "Repertoires");
    CString cle = lireProfil(kKev, "ENTREE_INI", "Exe");
    rDossier = lireIni(ini, section, cle, 256);
    if (rDossier.IsEmpty()) return -1;
    composerCommande(rDossier, kKev, "dealmgr.exe", "/Q %s", GetFichierInterfaceKevquotation(), rProgramme, rCommande);
    return 0;
}

int CAsiApp::GetSwiftquoteMode() { return lireProfil(kSwift, "SQMODE").IsEmpty() ? 0 : 1; }

CString CAsiApp::GetFichierInterfaceSwiftquote() { return fichierInterface(kSwift); }
CString CAsiApp::GetFichierListeSwiftquote() { return fichierListe("1.lst"); }

int CAsiApp::PreparerLiaisonSwiftquote() {
    if (!AfxGetApp()) return -1;
    CString echange = GetFichierInterfaceSwiftquote();
    ecrireIni(echange, "DATA", lireProfil(kSwift, "data"));
    ecrireIni(echange, "LST_FILE", "1.lst");
    ecrireIni(echange, "LEVEL", "1");
    ecrireIni(echange, "TACHE", "BUSPLAN");
    return 0;
}

int CAsiApp::GetSwiftquoteInstallDir(LPCTSTR lpszIni, CString& rDossier) {
    rDossier.Empty();
    if (!AfxGetApp()) return -1;
    CString cle = lireProfil(kSwift, "CHEMIN_EXE_SQ", "INSTALLDIR");
    CString section = lireProfil(kSwift, "NOM_SECTION_PARAM", "PARMS");
    if (cle.IsEmpty()) return -1;
    rDossier = lireIni(lpszIni, section, cle, 512);
    return rDossier.IsEmpty() ? -1 : 0;
}

int CAsiApp::IsSwiftquoteInstalle() {
    CString dossier;
    return GetSwiftquoteInstallDir(lireProfil(kSwift, "NOM_INI", "ASISWQV6.ini"), dossier) == 0 ? 1 : 0;
}

int CAsiApp::GetCommandeSwiftquote(CString& rDossier, CString& rProgramme, CString& rCommande) {
    if (!AfxGetApp()) return -1;
    // A missing install folder still gives a command line: the caller reports the
    // missing program file.
    GetSwiftquoteInstallDir(lireProfil(kSwift, "NOM_INI", "ASISWQV6.ini"), rDossier);
    composerCommande(rDossier, kSwift, "Sq6.exe", "{KEV}", GetFichierInterfaceSwiftquote(), rProgramme, rCommande);
    return 0;
}

int CAsiApp::GetDelaiSwiftquote() {
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    int delai = int(app->GetProfileInt("TIMEOUT", "DT", 50));
    return delai > 0 ? delai : -1;
}

int CAsiApp::GetSwiftquoteDataDir(CString& rDossier) {
    rDossier = lireProfil(kSwift, "data");
    return rDossier.IsEmpty() ? 0 : 1;
}

int CAsiApp::GetFichierListeInterfaceSwiftquote(CString& rNom) {
    rNom.Empty();
    if (lireProfil(kSwift, "FIC_INTERFACE").IsEmpty()) return 0;
    rNom = lireIni(GetFichierInterfaceSwiftquote(), kEchange, "LST_FILE", 256);
    return rNom.IsEmpty() ? 0 : 1;
}

int CAsiApp::GetFichierBom(CString& rNom) {
    rNom = lireProfil("EXPORT", "FILE_BOM");
    return rNom.IsEmpty() ? 0 : 1;
}
