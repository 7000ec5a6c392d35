// The object container: every value and style of a table is one object of the table's
// container. Objects never move; a handle stays valid until its object is removed or
// replaced, and deleting the container releases every object it still holds.
#include "handles.h"
#include "tbx_internal.h"

#include <cstring>
#include <algorithm>
#include <memory>
#include <new>

namespace tbx {
namespace {

Container* findContainer(HCTN handle) {
    Container** c = containerHandles().find(tableHandle(handle));
    return c && (*c)->magic == kContainerMarker ? *c : nullptr;
}

// The object of a handle, when it belongs to that container.
Object* findObject(HCTN container, HCTNOBJECT handle) {
    Object** o = objectHandles().find(tableHandle(handle));
    return o && (*o)->container == tableHandle(container) ? *o : nullptr;
}

void removeObject(Container* c, uint32_t handle) {
    Object** o = objectHandles().find(handle);
    if (!o) return;
    delete *o;
    objectHandles().remove(handle);
    c->objects.erase(handle);
}

} // namespace

const std::vector<uint8_t>* containerObject(HCTN container, HCTNOBJECT object) {
    if (!findContainer(container)) return nullptr;
    Object* o = findObject(container, object);
    return o ? &o->data : nullptr;
}

HCTNOBJECT containerPutObject(HCTN container, const void* data, LONG size, HCTNOBJECT object) {
    Container* c = findContainer(container);
    if (!c || size < 0 || (size > 0 && !data)) return nullptr;
    try {
        Object* o = object ? findObject(container, object) : nullptr;
        if (o && o->data.size() != size_t(size)) {
            removeObject(c, tableHandle(object));
            o = nullptr;
        }
        if (o) {
            if (size) memmove(o->data.data(), data, size_t(size));
            return object;
        }
        auto fresh = std::make_unique<Object>();
        fresh->container = tableHandle(container);
        fresh->data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
        const uint32_t handle = objectHandles().add(fresh.get());
        if (!handle) return nullptr;
        c->objects.insert(handle);
        fresh.release();
        return pointerHandle<HCTNOBJECT>(handle);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace tbx

using namespace tbx;

HCTN WINAPI ContainerNew(void) {
    try {
        auto c = std::make_unique<Container>();
        c->magic = kContainerMarker;
        const uint32_t handle = containerHandles().add(c.get());
        if (!handle) return nullptr;
        c.release();
        return pointerHandle<HCTN>(handle);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void WINAPI ContainerDelete(HCTN container) {
    Container* c = findContainer(container);
    if (!c) return;
    const std::unordered_set<uint32_t> objects = std::move(c->objects);
    for (uint32_t handle : objects) removeObject(c, handle);
    c->magic = 0;
    containerHandles().remove(tableHandle(container));
    delete c;
}

HCTNOBJECT WINAPI ContainerPut(HCTN container, const void* data, LONG size, HCTNOBJECT object) {
    return containerPutObject(container, data, size, object);
}

LONG WINAPI ContainerGet(HCTN container, void* buffer, LONG size, HCTNOBJECT object) {
    const std::vector<uint8_t>* data = containerObject(container, object);
    if (!data) return 0;
    if (buffer && size > 0) memcpy(buffer, data->data(), std::min(size_t(size), data->size()));
    return LONG(data->size());
}

LONG WINAPI ContainerGetSize(HCTN container, HCTNOBJECT object) {
    const std::vector<uint8_t>* data = containerObject(container, object);
    return data ? LONG(data->size()) : 0;
}

BOOL WINAPI ContainerRemove(HCTN container, HCTNOBJECT object) {
    if (Container* c = findContainer(container); c && findObject(container, object))
        removeObject(c, tableHandle(object));
    return 1;
}

BOOL WINAPI ContainerCompact(HCTN) { return 1; }

BOOL WINAPI ContainerIsValidHCTNOBJECT(HCTN, HCTNOBJECT) { return 1; }
