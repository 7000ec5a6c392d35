// Load of CATX: the application object (the registry of tasks) and the export ordinals
// by which the clients bind the library.
#include <windows.h>

#include "catx/catx_app.h"
#include "catx_module.h"
#include "consult/consult_dialogs_impl.h"

namespace {

HINSTANCE module = nullptr;
HINSTANCE instance = nullptr;
// A plain pointer: load and unload code never meets an unbuilt or destroyed static.
CCatxApp* theApp = nullptr;

const ExportOrdinal ordinals[] = {
    // Task control.
    {1000, "CATX_CtrlOpenTask"},
    {1001, "CATX_CtrlCloseTask"},
    {1010, "CATX_CtrlActivDbms"},
    {1011, "CATX_CtrlDesactivDbms"},
    {1020, "CATX_CtrlInqTask"},
    {1021, "CATX_CtrlInqDbmsState"},
    {1022, "CATX_CtrlSetResource"},
    {1023, "CATX_CtrlSetUpdateDB"},
    {1024, "CATX_CtrlCloseAllDB"},
    {1700, "CATX_NetInitVarsBLBX"},
    // Catalogue connection.
    {1100, "CATX_CatConsult"},
    {1101, "CATX_CatConnect"},
    {1102, "CATX_CatConnectInt"},
    {1103, "CATX_CatSubConnect"},
    {1104, "CATX_CatSubConnectInt"},
    {1105, "CATX_CatSetPerm"},
    {1106, "CATX_CatSetTypPerm"},
    {1107, "CATX_CatSetConnectPerm"},
    {1108, "CATX_CatSetSubConnectPerm"},
    {1109, "CATX_CatSetNbMaxSubConnect"},
    {1112, "CATX_CatInqTyp"},
    {1113, "CATX_CatInqNbTyp"},
    {1114, "CATX_CatInqConnectPerm"},
    {1115, "CATX_CatInqNbConnectPerm"},
    {1118, "CATX_CatInqNbMaxConnect"},
    {1119, "CATX_CatInqNbMaxSubConnect"},
    {1127, "CATX_CatConnectGrpInt"},
    {1128, "CATX_CatSubConnectInt2"},
    // Catalogue inquiries and visibility.
    {1110, "CATX_CatInqConnect"},
    {1111, "CATX_CatInqNbConnect"},
    {1116, "CATX_CatInqSubCat"},
    {1117, "CATX_CatInqNbSubCat"},
    {1120, "CATX_CatSetGroupVis"},
    {1121, "CATX_CatInqGroup"},
    {1122, "CATX_CatInqCatalog"},
    {1123, "CATX_CatSetCatVis"},
    {1124, "CATX_CatInqCatFromGroup"},
    {1125, "CATX_CatSetCatGroupVis"},
    {1126, "CATX_CatInqDir"},
    {1129, "CATX_CatGetInfo"},
    // Article bases.
    {1300, "CATX_ArtGetRefOneData"},
    {1301, "CATX_ArtGetRefTwoData"},
    {1302, "CATX_ArtGetRefThreeData"},
    {1303, "CATX_ArtSetRefData"},
    {1310, "CATX_ArtGetFamOneData"},
    {1311, "CATX_ArtGetFamTwoData"},
    {1312, "CATX_ArtGetFamThreeData"},
    {1314, "CATX_ArtSetFamData"},
    {1320, "CATX_ArtGetFabrOneData"},
    {1321, "CATX_ArtGetFabrTwoData"},
    {1322, "CATX_ArtGetFabrThreeData"},
    {1323, "CATX_ArtSetFabrData"},
    {1324, "CATX_ArtGetDataDate"},
    {1325, "CATX_ArtSetDataDate"},
    {1330, "CATX_ArtInqRefDataTyp"},
    {1331, "CATX_ArtInqNbRefDataTyp"},
    {1332, "CATX_ArtInqRefFam"},
    {1340, "CATX_ArtInqFamDataTyp"},
    {1341, "CATX_ArtInqNbFamDataTyp"},
    {1342, "CATX_ArtInqFam"},
    {1343, "CATX_ArtInqNbFam"},
    {1350, "CATX_ArtInqFabrDataTyp"},
    {1351, "CATX_ArtInqNbFabrDataTyp"},
    {1352, "CATX_ArtCreateRef"},
    {1354, "CATX_ArtGetNextRef"},
    {1355, "CATX_ArtInqNbFabr"},
    {1356, "CATX_ArtInqFabr"},
    {1357, "CATX_ArtGetPrevRef"},
    {1358, "CATX_ArtGetNextFamRef"},
    {1359, "CATX_ArtInqNbRef"},
    {1360, "CATX_ArtInqNbRefFabr"},
    {1361, "CATX_ArtSetRefData2"},
    {1362, "CATX_ArtInqRefDataTyp2"},
    {1363, "CATX_ArtSetRefDataTyp"},
    {1365, "CATX_ArtSetVisDataTyp"},
    {1366, "CATX_ArtTransaction"},
    {1353, "CATX_ArtGetNextFabr"},
    {1364, "CATX_ArtSearchRefData"},
    // Standard catalogue.
    {1800, "CATX_StdInqCatalog"},
    {1801, "CATX_StdInqFam"},
    {1802, "CATX_StdInqFamInfo"},
    {1803, "CATX_StdInqFamAttr"},
    {1804, "CATX_StdInqAttr"},
    {1805, "CATX_StdInqAttrInfo"},
    {1806, "CATX_StdInqAttrVal"},
    {1850, "CATX_StdRepeatModRes"},
    {1851, "CATX_StdUpdateModRes"},
    {1852, "CATX_StdGetModResFromModId"},
    {1853, "CATX_StdGetModFromEpm"},
    {1855, "CATX_StdRepeatModFamAttrRes"},
    {1857, "CATX_StdXMLUpdateModRes"},
    {1858, "CATX_StdGetModResXML"},
    {1856, "CATX_StdInqCstrMod"},
    // Symbol catalogue.
    {1600, "CATXSYMB_InqModCombi"},
    {1601, "CATXSYMB_InqCaractVal"},
    {1602, "CATXSYMB_InqNbCaractVal"},
    {1603, "CATXSYMB_InqRefLib"},
    {1604, "CATXSYMB_SetCatState"},
    {1605, "CATXSYMB_InqCatState"},
    {1606, "CATXSYMB_UpdateModRes"},
    {1607, "CATXSYMB_SetHerit"},
    {1608, "CATXSYMB_DelHerit"},
    // Additional catalogue.
    {1500, "CATXADD_OpenActivCat"},
    {1501, "CATXADD_CloseActivCat"},
    {1502, "CATXADD_LoadTree"},
    {1503, "CATXADD_SaveTree"},
    {1504, "CATXADD_InqActivCat"},
    {1505, "CATXADD_InqNextHier"},
    {1506, "CATXADD_InqNextHierNb"},
    {1507, "CATXADD_RefSetAdmin"},
    {1508, "CATXADD_RefCreate"},
    {1509, "CATXADD_RefModify"},
    {1510, "CATXADD_RefMove"},
    {1511, "CATXADD_RefDelete"},
    {1512, "CATXADD_RefGetRes"},
    {1513, "CATXADD_RefGetHierRes"},
    {1514, "CATXADD_RefGetInvisRes"},
    {1515, "CATXADD_RefUpdateRes"},
    {1516, "CATXADD_RefSearchRes"},
    {1517, "CATXADD_InqRefInfo"},
    {1518, "CATXADD_InqRefFabr"},
    {1519, "CATXADD_InqRefFabrNb"},
    {1520, "CATXADD_InqRefFam"},
    {1521, "CATXADD_InqRefFamNb"},
    {1522, "CATXADD_InqRefHier"},
    {1523, "CATXADD_InqRefHierNb"},
    {1524, "CATXADD_InqRefExist"},
    {1525, "CATXADD_InqRefExistNb"},
    {1547, "CATXADD_ExportRef"},
    {1548, "CATXADD_ImportRef"},
    {1549, "CATXADD_SetResource"},
    {1550, "CATXADD_SetVisData"},
    {1551, "CATXADD_GetVisData"},
    {1552, "CATXADD_SetFileDataArticle"},
};

} // namespace

CCatxApp* catxApp() { return theApp; }

namespace catx {

HINSTANCE moduleInstance() { return instance; }

CString loadString(UINT id)
{
    char buffer[1024];
    const int length = LoadString(instance, id, buffer, sizeof buffer);
    return length > 0 ? CString(buffer, length) : CString();
}

} // namespace catx

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        instance = h;
        if (theApp == nullptr) {
            theApp = new CCatxApp;
            theApp->InitInstance();
            // The consultation dialogs' templates are found through the module's instance.
            AfxWinInit(h, NULL, const_cast<LPTSTR>(""), 0);
            theApp->SetConsultDialogs(catx::consult::consultDialogs());
        }
    } else if (reason == DLL_PROCESS_DETACH) {
        if (theApp != nullptr) theApp->ExitInstance();
        delete theApp;
        theApp = nullptr;
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
