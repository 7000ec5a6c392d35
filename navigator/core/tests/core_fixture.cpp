// The core's test fixture (see core_fixture.h).
#include "core_fixture.h"

#include <sample_catalogues.h>

std::string CoreTest::buildSamples()
{
    const std::string install = at("install");
    std::string error;
    EXPECT_TRUE(blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                     install, error))
        << error;
    return install;
}
