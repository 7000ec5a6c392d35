// The application profile values of the network model and the program-wide warning flag.
#include "network/app_profile.h"

#include "framework/upward_services.h"
#include "framework/utilities.h"

namespace network {

CString CheminDepuisBase(const CString& value) {
    bool absolute = value.Find(':') >= 0 || (!value.IsEmpty() && (value[0] == '/' || value[0] == '\\'));
    if (absolute) return value;
    CString base, path;
    framework::Configuration().GetPath(0, base);
    CombinePath(base, value, path);
    return path;
}

BOOL GetIniPathname(LPCTSTR key, CString& path) {
    path.Empty();
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    path = CheminDepuisBase(app->GetProfileString("Pathnames", key, ""));
    return TRUE;
}

int GetNbMaxEsclaves() {
    CWinApp* app = AfxGetApp();
    return app ? int(app->GetProfileInt("ASI_SETTING", "NbMaxEsclaves", 31)) : -1;
}

int GetTailleIcone() {
    CWinApp* app = AfxGetApp();
    return app ? int(app->GetProfileInt("ASI_SETTING", "TailleIcone", 64)) : -1;
}

int IsConnexCnavi() {
    CWinApp* app = AfxGetApp();
    return app ? (int(app->GetProfileInt("ASI_SETTING", "ConnexCnavi", 0)) > 0 ? 1 : 0) : -1;
}

BOOL& Avertissement() {
    static BOOL flag = FALSE;
    return flag;
}

}  // namespace network
