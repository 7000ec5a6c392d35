// Record helpers of the model queries (see catalogue_records.h).
#include "catalogue_records.h"

namespace blobex {
namespace {
constexpr size_t largestRecord = 32768;
}

std::vector<uint8_t> textKey(const std::string& text, size_t size)
{
    std::vector<uint8_t> key(size, 0);
    std::memcpy(key.data(), text.data(), std::min(text.size(), size - 1));
    return key;
}

bool readRecord(CDbm& dbm, std::vector<uint8_t>& record, size_t size)
{
    // The engine writes the record's whole image, whatever size the file's dictionary
    // gives it: into a buffer of its largest record, made once per thread (a query reads
    // thousands of records); the caller gets the `size` bytes it reads, zero past the
    // image's end.
    thread_local std::vector<uint8_t> image(largestRecord, 0);
    if (size > image.size()) image.resize(size, 0);
    std::memset(image.data(), 0, size);
    if (dbm.ReadRecord(image.data()) != RDM_OKAY) return false;
    record.assign(image.begin(), image.begin() + std::ptrdiff_t(size));
    return true;
}

std::vector<uint8_t> designationKey(const std::string& partNumber, char language, char line)
{
    std::vector<uint8_t> key = textKey(partNumber, qbrc::PartNumberSize);
    key.push_back(uint8_t(language));
    key.push_back(uint8_t(line));
    return key;
}

bool readDesignation(CDbm& dbm, const std::string& partNumber, uint16_t language, std::string& text)
{
    std::vector<uint8_t> record;
    const char digit = languageDigit(language);
    if (dbm.FindKey(qbrc::DesignationKey, designationKey(partNumber, digit, '1').data()) != RDM_OKAY ||
        !readRecord(dbm, record, qbrc::DesignationSize))
        return false;
    text = fieldText(&record[20], qbrc::DesignationSize - 20);
    if (dbm.FindKey(qbrc::DesignationKey, designationKey(partNumber, digit, '2').data()) == RDM_OKAY &&
        readRecord(dbm, record, qbrc::DesignationSize))
        text += fieldText(&record[20], qbrc::DesignationSize - 20);
    return true;
}

} // namespace blobex
