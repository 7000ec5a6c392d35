// An object as one of its runtime classes, or null when it is not of that class.
#pragma once

#include <afx.h>

template <typename Classe>
Classe* KindOf(CObject* object, CRuntimeClass* runtimeClass) {
    return object && object->IsKindOf(runtimeClass) ? static_cast<Classe*>(object) : nullptr;
}

#define KIND_OF(Classe, object) KindOf<Classe>((object), RUNTIME_CLASS(Classe))
