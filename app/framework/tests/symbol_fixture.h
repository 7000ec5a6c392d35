// What the symbol index and symbol graphics tests share: a folder of symbol libraries of
// the test's own (the topology sample library "TOPO.BIB", the second library "TOPO2.BIB"
// that repeats the slave's name, and a note that is no library), and the module-wide
// index and symbol scale put back at the end.
#pragma once

#include "framework_fixture.h"

#include <fstream>
#include <iterator>

#include "framework/network_objects.h"
#include "sample_library.h"

namespace frameworktest {

using Bytes = std::vector<BYTE>;

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class SymbolFolderTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        libraries = (folder / "bib").string();
        std::filesystem::create_directories(libraries);
        ASSERT_TRUE(symlib_samples::writeTopologyLibrary(library("TOPO.BIB").c_str()));
        ASSERT_TRUE(symlib_samples::writeTopologyExtraLibrary(library("TOPO2.BIB").c_str()));
        writeBytes(library("LISEZMOI.TXT"), Bytes{'n', 'o', 't', 'e', '\n'});
    }
    void TearDown() override {
        CBasicData::LibererIndex();
        CBasicData::SetEchelleSymboles(1, 1.0);
        FrameworkTest::TearDown();
    }

public:   // the cases of a table reach the folder through the fixture
    std::string library(const char* name) const { return (std::filesystem::path(libraries) / name).string(); }

    std::string libraries;
};

} // namespace frameworktest
