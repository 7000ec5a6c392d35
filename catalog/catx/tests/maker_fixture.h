// A task with the sample catalogues connected and the chapter C1 given the sample
// chapter hierarchy, for the maker-catalogue inquiries.
#pragma once

#include "connected_fixture.h"

#include "catx/catx_maker.h"
#include "sample_maker_hierarchy.h"

#include <cstring>
#include <string>
#include <vector>

namespace catx_test {

class MakerFixture : public ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        // The session's databases are closed first: the writer opens the chapter alone.
        CATX_CtrlCloseAllDB();
        std::string error;
        ASSERT_TRUE(blobexsamples::writeMakerHierarchy(install.folder("asi/c1/QBRC"),
                                                       std::string(BLOBEX_SAMPLE_DATA) + "/chapter_hierarchy.txt",
                                                       error))
            << error;
    }
};

// The bytes of a record.
template <class Record> std::string bytesOf(const Record& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

} // namespace catx_test
