// The program and the navigator library in one process: the navigator's exports called
// through their own declared types, and no run-time class name registered twice once every
// library the program loads is there.
#include "views/navigator_calls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

namespace {

TEST(NavigatorBinding, EachSlotHasItsExportsDeclaredType)
{
    // A call through a pointer of another function type is undefined, whatever the
    // arguments hold (the sanitizer build reports it at every product choice).
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::Open), decltype(&CNAVIM_Open)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::Close), decltype(&CNAVIM_Close)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::SetTask), decltype(&CNAVIM_SetTask)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::SetUseFctLabel), decltype(&CNAVIM_SetUseFctLabel)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::SetQtyVis), decltype(&CNAVIM_SetQtyVis)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::SetUseValidation), decltype(&CNAVIM_SetUseValidation)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::EraseCurrentConsultationList),
                                decltype(&CNAVIM_EraseCurrentConsultationList)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::SetUseStandard), decltype(&CNAVIM_SetUseStandard)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::SetStdAttr), decltype(&CNAVIM_SetStdAttr)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::SetContext), decltype(&CNAVIM_SetContext)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::Configure), decltype(&CNAVIM_Configure)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::GetContext), decltype(&CNAVIM_GetContext)>));
    EXPECT_TRUE((std::is_same_v<decltype(NavigatorCalls::GetResFile), decltype(&CNAVIM_GetResFile)>));
}

TEST(NavigatorBinding, NoRunTimeClassNameIsRegisteredTwice)
{
    // This suite links the program's own classes; the libraries the program links or
    // loads by name come in as it loads them, the navigator the way its calls load it.
    for (const char* library : {"CNAVI.DLL", "infoform", "dlgwatch", "langset", "sketch", "sheetset", "symlib", "catx",
                                "bpres", "jobroster"})
        ASSERT_NE(::LoadLibrary(library), nullptr) << library;

    // A class registered now heads the chain of every registered class.
    CRuntimeClass head = {"navigator binding test's head", 0, 0xFFFF, nullptr, nullptr, nullptr};
    std::map<std::string, int> registrations;
    bool ended = false;
    {
        const AFX_CLASSINIT registration(&head);
        // A record registered twice links the chain into a loop: the walk stops where no
        // program holds that many classes.
        const CRuntimeClass* entry = head.m_pNextClass;
        for (int steps = 0; entry != nullptr && steps < 100000; ++steps, entry = entry->m_pNextClass)
            ++registrations[entry->m_lpszClassName];
        ended = entry == nullptr;
    }
    EXPECT_TRUE(ended) << "the chain of classes loops";
    EXPECT_GT(registrations.count("cnavi::CMainFrame"), 0u) << "the navigator's classes were registered";
    for (const auto& [name, count] : registrations) EXPECT_EQ(count, 1) << name;
}

} // namespace
