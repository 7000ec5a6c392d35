// The sample catalogues (maker catalogue "ASI" in asi/, its article base in asi/art, a
// standard catalogue) built into a folder of the test's own, removed with the object.
#pragma once

#include "sample_catalogues.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace catx_test {

class SampleInstallation {
public:
    SampleInstallation()
    {
        std::string pattern = std::filesystem::current_path().string() + "/catx_XXXXXX";
        path_ = mkdtemp(pattern.data());
        std::string error;
        built_ = blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                      path_, error);
        EXPECT_TRUE(built_) << error;
    }
    ~SampleInstallation() { std::filesystem::remove_all(path_); }
    bool built() const { return built_; }
    const std::string& path() const { return path_; }
    std::string folder(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
    bool built_ = false;
};

} // namespace catx_test
