// Run-time classes registered under the navigator's namespace ("cnavi::CMainFrame"). The
// program that loads the navigator has classes of the same names (its own frame, the header
// of its interface files), and one process must never register one name twice: the class
// records are found by name, and a name met twice gives whichever was registered last.
// Used in place of the class library's IMPLEMENT_ macros, inside namespace cnavi.
#pragma once

#include <afx.h>

#define CNAVI_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                        \
    CRuntimeClass class_name::class##class_name = {"cnavi::" #class_name, int(sizeof(class class_name)), \
                                                   wSchema, pfnNew, RUNTIME_CLASS(base_class_name), NULL}; \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                            \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define CNAVI_IMPLEMENT_DYNCREATE(class_name, base_class_name)                  \
    CObject* PASCAL class_name::CreateObject() { return new class_name; }       \
    CNAVI_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define CNAVI_IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                  \
    CObject* PASCAL class_name::CreateObject() { return new class_name; }             \
    CNAVI_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
    CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb)                       \
    {                                                                                 \
        pOb = (class_name*)ar.ReadObject(RUNTIME_CLASS(class_name));                  \
        return ar;                                                                    \
    }
