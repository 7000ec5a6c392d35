// The system's command-line rules, written once: WinExec, CreateProcess and the class
// library's command line all split a line here, so that a program sees the same
// arguments however it was started.
#include <windows.h>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

// The program name ends at the first blank outside double quotes; the quotes are dropped
// and backslashes stay as they are, since they separate the folders of a path there.
std::string win32TakeProgramName(std::string_view& line)
{
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    std::string name;
    bool quoted = false;
    while (!line.empty() && (quoted || !isBlank(line.front()))) {
        if (line.front() == '"')
            quoted = !quoted;
        else
            name += line.front();
        line.remove_prefix(1);
    }
    return name;
}

// Blanks separate arguments outside double quotes, and a quoted part may sit inside an
// argument; inside quotes "" is one literal quote and the quotes go on. Backslashes are
// literal except before a quote: 2n of them give n and the quote counts, 2n+1 give n and
// a literal quote. A line that ends inside quotes ends its last argument there; "" alone
// is an empty argument.
std::vector<std::string> win32SplitArguments(std::string_view line)
{
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            size_t slashes = 0;
            while (i + slashes < line.size() && line[i + slashes] == '\\') ++slashes;
            const bool beforeQuote = i + slashes < line.size() && line[i + slashes] == '"';
            current.append(beforeQuote ? slashes / 2 : slashes, '\\');
            if (beforeQuote && slashes % 2 == 1) {
                current += '"';
                i += slashes;
            } else {
                i += slashes - 1;
            }
            inArgument = true;
        } else if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            inArgument = true;
        } else if (isBlank(c) && !quoted) {
            if (inArgument) args.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) args.push_back(current);
    return args;
}
