// fontconfig keeps a little memory from parsing its configuration that it never gives
// back; it is allocated once per process, not by the input under test.
#pragma once

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
