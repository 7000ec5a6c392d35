// The assistant data of a result: its lists and its stored bytes.
#include "cnavi/result_data.h"

#include "archive_bytes.h"

#include <mfc/owned_object.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A string array made in place (the class library's arrays cannot be copied).
struct Strings {
    Strings(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts) array.Add(text);
    }
    operator const CStringArray&() const { return array; }
    CStringArray array;
};

using Texts = std::vector<std::string>;

std::string stored(const std::function<void(CArchive&)>& write) { return storedBytes(write); }

TEST(ResultData, SetArraysFillsTheColumnsRowByRow)
{
    CResultData data;
    const Strings third({"t1", "t2"});
    data.SetArrays(Strings({"a", "b"}), Strings({"x", "y", "z"}), &third.array);
    Strings first{"old"};
    CStringArray second, thirdOut;
    data.GetArrays(first.array, second, thirdOut);
    EXPECT_EQ(texts(first), (Texts{"a", "b"}));
    EXPECT_EQ(texts(second), (Texts{"x", "y"})) << "the second column has the rows of the first";
    EXPECT_EQ(texts(thirdOut), (Texts{"t1", "t2"}));

    data.SetArrays(Strings{}, Strings{"x"}, nullptr);
    data.GetArrays(first.array, second, thirdOut);
    EXPECT_EQ(first.array.GetSize(), 0);
    EXPECT_EQ(second.GetSize(), 0) << "an empty first source empties both columns";
    EXPECT_EQ(texts(thirdOut), (Texts{"t1", "t2"})) << "without a third source the third list stays";
}

TEST(ResultData, AShortSecondSourceLeavesItsMissingRowsEmpty)
{
    CResultData data;
    data.SetArrays(Strings({"a", "b", "c"}), Strings({"x"}), nullptr);
    CStringArray first, second, third;
    data.GetArrays(first, second, third);
    EXPECT_EQ(texts(first), (Texts{"a", "b", "c"}));
    EXPECT_EQ(texts(second), (Texts{"x", "", ""}));
}

// The object as the result and list files hold it: new-class tag, schema 0, the class
// name, then each column as a count and length-prefixed strings.
const std::string kGolden = std::string("\xFF\xFF\x00\x00\x0B\x00", 6) + "CResultData" +
                            std::string("\x02\x00\x01" "A" "\x02" "BC", 7) +
                            std::string("\x02\x00\x01" "x" "\x00", 5);

TEST(ResultData, StoresItsTwoColumnsAndNotTheThird)
{
    CResultData data;
    const Strings third({"not stored"});
    data.SetArrays(Strings({"A", "BC"}), Strings({"x", ""}), &third.array);
    EXPECT_EQ(stored([&](CArchive& ar) { ar << &data; }), kGolden);

    CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(kGolden.data())), UINT(kGolden.size()));
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> read(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CResultData)));
    ASSERT_TRUE(read && read->IsKindOf(RUNTIME_CLASS(CResultData)));
    CStringArray first, second, thirdOut;
    static_cast<CResultData&>(*read).GetArrays(first, second, thirdOut);
    EXPECT_EQ(texts(first), (Texts{"A", "BC"}));
    EXPECT_EQ(texts(second), (Texts{"x", ""}));
    EXPECT_EQ(thirdOut.GetSize(), 0) << "a loaded object has no third list";
}

TEST(ResultData, ReadsAfterOtherObjectsAndRefusesASecondMention)
{
    Strings before{"q"};
    CResultData data;
    data.SetArrays(Strings({"A", "BC"}), Strings({"x", ""}), nullptr);
    const std::string bytes = stored([&](CArchive& ar) { ar << &before.array << &data << &data; });
    // The array takes class index 1 and object 2, so ours is class 3, object 4: its second
    // mention is the bare object index.
    const std::string arrayPart = std::string("\xFF\xFF\x00\x00\x0C\x00", 6) + "CStringArray" +
                                  std::string("\x01\x00\x01" "q", 4);
    EXPECT_EQ(bytes, arrayPart + kGolden + std::string("\x04\x00", 2));

    CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> array(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CStringArray)));
    std::unique_ptr<CObject> read(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CResultData)));
    ASSERT_TRUE(read);
    CStringArray first, second, third;
    static_cast<CResultData&>(*read).GetArrays(first, second, third);
    EXPECT_EQ(texts(first), (Texts{"A", "BC"}));
    try {
        std::unique_ptr<CObject> again(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CResultData)));
        ADD_FAILURE() << "an object named twice must not get a second owner";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::badIndex);
        e->Delete();
    }
}

} // namespace
