// The exported entry points of the external model logic: the model-chain interface that
// a caller drives step by step (QMODEXT_), the catalogue-access driver that runs a whole
// chain with modal model dialogs (QMAD_), and the dialogs' callbacks into that driver
// (CATXIMA_). Everything is keyed by the catalogue-database session handle; one chain
// runs per handle at a time. Records handed out stay owned by the library.
#pragma once

#include <windows.h>

#include "moddsp/result_records.h"
#include "qryset/ext_model.h"

// The model dialog the driver opens for the current model of a handle (the configuration
// user interface's CATXIHM_Init): 0 when the user closed it with OK, 1 otherwise.
typedef LONG (*ModdspDialogOpener)(DWORD hSession, DWORD number, HWND parent, WORD mode);

extern "C" {

// Model-chain interface.
BUSPLAN_EXPORT short QMODEXT_Init(DWORD hSession, const ExtModelState* etat, DWORD* afficher, DWORD messages);
BUSPLAN_EXPORT short QMODEXT_InitHwnd(DWORD hSession, HWND parent, const ExtModelState* etat, DWORD* afficher,
                                      DWORD messages);
BUSPLAN_EXPORT short QMODEXT_InitSymb(DWORD hSession, DWORD* afficher);
BUSPLAN_EXPORT short QMODEXT_Ok(DWORD hSession, WORD* nombre);
BUSPLAN_EXPORT short QMODEXT_Vpd(DWORD hSession, DWORD flag);
BUSPLAN_EXPORT short QMODEXT_Cancel(DWORD hSession);
BUSPLAN_EXPORT short QMODEXT_GetNextMod(DWORD hSession, DWORD* afficher);
BUSPLAN_EXPORT short QMODEXT_GetRes(DWORD hSession, ExtModelResult** resultat);
BUSPLAN_EXPORT short QMODEXT_End(DWORD hSession);
BUSPLAN_EXPORT short QMODEXT_GetCarValGra(DWORD hSession, WORD caractId, ExtGraphicValues** valeurs);

// Catalogue-access driver.
BUSPLAN_EXPORT LONG QMAD_InitMod(DWORD hSession, HWND parent, const ExtModelState* etat);
BUSPLAN_EXPORT LONG QMAD_GetCurModRes(DWORD hSession, ExtModelResult** resultat);
BUSPLAN_EXPORT LONG QMAD_GetErr(DWORD hSession);
BUSPLAN_EXPORT LONG QMAD_EndMod(DWORD hSession);
BUSPLAN_EXPORT LONG CATXIMA_Ok(DWORD hSession, HWND parent);
BUSPLAN_EXPORT LONG CATXIMA_Vpd(DWORD hSession, DWORD flag);

// The model dialog's opener: the configuration user interface registers it when it loads
// (NULL forgets it). Without one, the first dialog loads that library by name.
BUSPLAN_EXPORT void QMAD_SetDialogOpener(ModdspDialogOpener opener);

} // extern "C"
