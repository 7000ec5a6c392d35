// blobex_samples: builds the sample AS-Interface catalogues into a folder.
//   blobex_samples TARGET [DATA SCHEMAS ARTICLE_SCHEMA]
// Without the source arguments it takes the repository's sample data and dictionaries.
#include <cstdio>

#include "sample_catalogues.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 5) {
        std::fprintf(stderr, "usage: %s TARGET [DATA SCHEMAS ARTICLE_SCHEMA]\n", argv[0]);
        return 2;
    }
    blobexsamples::SampleSources sources{BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA};
    if (argc == 5) sources = {argv[2], argv[3], argv[4]};
    std::string error;
    if (!blobexsamples::buildSampleCatalogues(sources, argv[1], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
