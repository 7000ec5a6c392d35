// The handle maps of a thread: from a window-system handle (window, DC, GDI object, menu,
// image list) to the C++ object that wraps it.
//
// An object attached with Attach (or created through its class) is permanent: the map
// only points at it and its owner deletes it. FromHandle wraps any other handle in a
// temporary object that the map owns; the thread deletes its temporaries when it is next
// idle (DeleteTempMap), so a caller must not keep a temporary past the message it handles.
#pragma once

#include <unordered_map>
#include <vector>

#include "afxwin.h"

namespace mfc {

class HandleMap {
public:
    // Makes the temporary object of a handle (its handle fields set, nothing attached),
    // and empties its handle fields before the map deletes it.
    using MakeTemporary = CObject* (*)(HANDLE handle);
    using ClearTemporary = void (*)(CObject* object);

    HandleMap(MakeTemporary make, ClearTemporary clear) : make_(make), clear_(clear) {}
    ~HandleMap() { deleteTemporaries(); }
    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;

    // The permanent object of the handle, else its temporary, else a new temporary; NULL
    // for a NULL handle.
    CObject* fromHandle(HANDLE handle);
    CObject* lookupPermanent(HANDLE handle) const { return find(permanent_, handle); }
    CObject* lookupTemporary(HANDLE handle) const { return find(temporary_, handle); }
    void setPermanent(HANDLE handle, CObject* object);
    // Forgets the handle's permanent object; a temporary of the same handle stays in the
    // map until the clean-up deletes it.
    void removePermanent(HANDLE handle);
    // Wraps a handle whose temporary is of too general a class in a temporary of the class
    // a handler needs; the old temporary lives on until the next clean-up, since the
    // message being handled may still hold it.
    void replaceTemporary(HANDLE handle, CObject* object);
    // Takes the handle's temporary, when it is `object`, out of the map (a window destroyed
    // through it: the handle may come back for another window before the clean-up), and
    // keeps the object until the clean-up, since its caller may still hold it.
    void retireTemporary(HANDLE handle, CObject* object);
    void deleteTemporaries();
    bool hasTemporaries() const { return !temporary_.empty() || !retired_.empty(); }

private:
    using Map = std::unordered_map<HANDLE, CObject*>;
    static CObject* find(const Map& map, HANDLE handle)
    {
        auto it = map.find(handle);
        return it == map.end() ? nullptr : it->second;
    }

    MakeTemporary make_;
    ClearTemporary clear_;
    Map permanent_;
    Map temporary_;
    std::vector<CObject*> retired_;
};

// The maps of the calling thread.
HandleMap& windowMap();
HandleMap& dcMap();
HandleMap& gdiMap();
HandleMap& menuMap();
HandleMap& imageListMap();
// Deletes the temporaries of every map of the thread (idle time).
void deleteTemporaryObjects();

} // namespace mfc
