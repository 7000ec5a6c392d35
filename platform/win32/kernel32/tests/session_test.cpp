// Named kernel objects live in the session of the process, as Windows keeps them per logon
// session: a named session when one is set, else the X display, else the user's default.
#include <windows.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for the scope of the object, then puts back what was there.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~EnvironmentValue()
    {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    void set(const char* value)
    {
        if (value) setenv(name_, value, 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Sessions, ANamedObjectIsSharedOnOneDisplayAndApartOnAnother)
{
    EnvironmentValue session("BUSPLAN_SESSION", nullptr);
    EnvironmentValue display("DISPLAY", ":7");
    const std::string name = "SessionMarker" + std::to_string(getpid());
    HANDLE first = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, name.c_str());
    ASSERT_NE(first, nullptr);
    struct Case {
        const char* session;
        const char* display;
        bool meets;
    };
    const Case cases[] = {
        {nullptr, ":7", true},           // the same display
        {nullptr, ":7.1", true},         // another screen of it
        {nullptr, ":8", false},          // another display
        {nullptr, "host:7", false},      // a display of another server
        {nullptr, nullptr, false},       // no display: the user's default session
        {"named", ":7", false},          // a named session, whatever the display
    };
    for (const Case& c : cases) {
        session.set(c.session);
        display.set(c.display);
        HANDLE second = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, name.c_str());
        const bool met = GetLastError() == ERROR_ALREADY_EXISTS;
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(met, c.meets) << "session " << (c.session ? c.session : "-") << ", display "
                                << (c.display ? c.display : "-");
        CloseHandle(second);
    }
    CloseHandle(first);
}

} // namespace
