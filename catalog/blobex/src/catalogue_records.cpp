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
    if (record.size() < std::max(size, largestRecord)) record.resize(std::max(size, largestRecord));
    std::memset(record.data(), 0, size);
    return dbm.ReadRecord(record.data()) == RDM_OKAY;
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
