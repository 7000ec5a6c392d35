// Expert-assistant scripts of the tests: compiled from their source into the test's own
// folder, as the build compiles the catalogue's.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scx/compiler.h"
#include "scx/script_image.h"

// The three host functions every expert script may declare.
inline const char* const kExpertHostDeclarations =
    "host int16 #ExpertBuildRegle(text, int16, int16, int16)\n"
    "host int16 #ExpertClearRegle()\n"
    "host int16 #ExpertErreur(text)\n";

// Compiles `source` (after the host declarations) into `name` of the test's folder; its path.
inline std::string CompileExpertScript(const std::string& name, const std::string& source)
{
    scx::ScriptImage image;
    scx::CompileError error;
    const std::string full = std::string(kExpertHostDeclarations) + source;
    EXPECT_TRUE(scx::compileScript(full, image, error)) << name << ":" << error.line << ":" << error.column << ": "
                                                        << error.message;
    const std::string path = ::testing::TempDir() + name;
    const std::vector<uint8_t> bytes = scx::writeImage(image);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}
