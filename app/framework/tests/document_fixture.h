// What the tests of the document half of the framework add to the framework's fixture: an
// application object of the test's own (the profile, the message box's caption), the
// resource library registered with the translation library as start-up does, the dialog
// runner and archives in memory.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <vector>

#include <langset/langset.h>

#include "../../../ui/services/infoform/tests/dialog_runner.h"
#include "framework_fixture.h"

namespace frameworktest {

using infoformtest::DialogRunner;

// The resource library held for the whole run, so that its handle stays the same while
// the fixtures load and free it, and registered once with the translation library.
inline HINSTANCE translatedResources() {
    static HINSTANCE module = [] {
        HINSTANCE loaded = ::LoadLibrary(BPRES_LIBRARY);
        if (loaded) NlsAddResourceInstance(loaded);
        return loaded;
    }();
    return module;
}

class DocumentTest : public FrameworkTest {
protected:
    void SetUp() override {
        ASSERT_NE(translatedResources(), nullptr);
        FrameworkTest::SetUp();
        NlsSetDefaultResourceInstance(translatedResources());
    }
    CWinApp& theApp() { return application; }

    CWinApp application{"framework_tests"};
};

// The bytes written into a fresh archive by `write`.
template <class Write>
std::vector<BYTE> archiveBytes(Write write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    const DWORD length = file.GetLength();
    BYTE* data = file.Detach();
    std::vector<BYTE> bytes(data, data + length);
    free(data);
    return bytes;
}

// Runs `read` over an archive of the bytes.
template <class Read>
void readArchive(std::vector<BYTE> bytes, Read read) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

}  // namespace frameworktest
