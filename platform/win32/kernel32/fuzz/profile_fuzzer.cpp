// Profile files come from users, installers and other programs: any bytes must parse,
// answer every query and survive an edit and a write-back without a crash, and a file
// written back must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "profile_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kernel32::ProfileDocument;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ProfileDocument document = ProfileDocument::parse(text);
    for (const std::string& section : document.sectionNames()) {
        document.sectionLines(section);
        for (const std::string& key : document.keyNames(section)) document.value(section, key);
    }
    const std::string written = document.serialize();
    if (ProfileDocument::parse(written).serialize() != written) abort();

    document.setValue("Fuzz", "Key", "value");
    document.deleteKey("Fuzz", "Other");
    document.replaceSection("Second", {"a=1", "b"});
    document.deleteSection("Second");
    const std::string edited = document.serialize();
    const ProfileDocument reread = ProfileDocument::parse(edited);
    const std::string* value = reread.value("FUZZ", "key");
    if (!value || *value != "value") abort();
    return 0;
}
