// Mentions read for a place that shares an object another place of the file owns: a
// mention of an object read whole comes back as that object; a new object, a class, a
// mention of an object never read or still being read, and an object of another class are
// refused before anything is made.
#include <gtest/gtest.h>

#include <vector>

#include "afx.h"
#include "mfc/owned_object.h"

// An object that names another in its data; loading, it takes that one as shared.
class MentionHolder : public CObject {
    DECLARE_SERIAL(MentionHolder)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << value << shared;
        } else {
            ar >> value;
            shared = mfc::ReadSharedObject(ar, RUNTIME_CLASS(CObject));
        }
    }
    WORD value = 0;
    CObject* shared = nullptr;
};
IMPLEMENT_SERIAL(MentionHolder, CObject, 1)

class MentionTarget : public CObject {
    DECLARE_SERIAL(MentionTarget)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    WORD value = 0;
};
IMPLEMENT_SERIAL(MentionTarget, CObject, 1)

namespace {

using Bytes = std::vector<BYTE>;

template <class Write> Bytes stored(Write write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes out(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(out.data(), UINT(out.size()));
    return out;
}

// Reads an owned object, then a shared mention of the class asked; the cause of the
// archive exception, or -1. What was read is deleted.
int readOwnedThenShared(const Bytes& bytes, const CRuntimeClass* asked, CObject** sharedOut = nullptr,
                        CObject** ownedOut = nullptr) {
    CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CObject* owned = nullptr;
    int cause = -1;
    try {
        CArchive ar(&file, CArchive::load);
        owned = ar.ReadObject(NULL);
        CObject* shared = mfc::ReadSharedObject(ar, asked);
        if (sharedOut) *sharedOut = shared;
        if (ownedOut) *ownedOut = owned;
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    if (!ownedOut) delete owned;
    return cause;
}

TEST(SharedObjects, AMentionOfAnObjectReadWholeIsThatObject) {
    MentionTarget plain;
    plain.value = 7;
    const Bytes bytes = stored([&](CArchive& ar) { ar << &plain << &plain; });
    CObject* shared = nullptr;
    CObject* owned = nullptr;
    EXPECT_EQ(readOwnedThenShared(bytes, RUNTIME_CLASS(MentionTarget), &shared, &owned), -1);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(shared, owned);
    EXPECT_EQ(static_cast<MentionTarget*>(owned)->value, 7);
    delete owned;
    // A null object is null.
    EXPECT_EQ(readOwnedThenShared(stored([&](CArchive& ar) { ar << &plain << (CObject*)nullptr; }), NULL, &shared), -1);
    EXPECT_EQ(shared, nullptr);
}

TEST(SharedObjects, WhatNoPlaceMayShareIsRefused) {
    MentionTarget first, second;
    MentionHolder itself;
    itself.shared = &itself;
    struct Case {
        const char* what;
        Bytes bytes;
        const CRuntimeClass* asked;
        int cause;
    };
    const Case cases[] = {
        {"a new object", stored([&](CArchive& ar) { ar << &first << &second; }), NULL, CArchiveException::badIndex},
        {"a class", stored([&](CArchive& ar) {
             ar << &first;
             ar.WriteClass(RUNTIME_CLASS(MentionTarget));
         }),
         NULL, CArchiveException::badIndex},
        {"an object never read",
         Bytes{0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00, 'M', 'e', 'n', 't', 'i', 'o', 'n', 'T', 'a', 'r', 'g', 'e', 't', 0, 0,
               0x05, 0x00},
         NULL, CArchiveException::badIndex},
        {"an object of another class", stored([&](CArchive& ar) { ar << &first << &first; }), RUNTIME_CLASS(MentionHolder),
         CArchiveException::badClass},
        // The object mentions itself in its own data: its reading has not ended.
        {"an object still being read", stored([&](CArchive& ar) { ar << &itself << &itself; }), NULL,
         CArchiveException::badIndex},
    };
    for (const Case& c : cases) EXPECT_EQ(readOwnedThenShared(c.bytes, c.asked), c.cause) << c.what;
}

} // namespace
