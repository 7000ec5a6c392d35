// Tracer's process-wide state and the two ways out of a trace line: the viewer channel
// and the console. Set once at load, used without locks (the engine runs on one thread).
#pragma once

#include <windows.h>

namespace tracer {

// Longest trace line, terminating NUL included; every line buffer of the library.
constexpr int kLineSize = 256;

extern HINSTANCE instance;
extern bool enabled;

// Reads the switch and clears the channel and console state (library load).
void startTracing(HINSTANCE module);
// Frees the console and closes the channel (library unload).
void stopTracing();

// Sends one line to the viewer, or to the console when the viewer does not take it.
void sendLine(const char* line);
// Writes text unchanged to the console, opening it on first use.
void writeConsole(const char* text);
// Drops the console and channel state without freeing anything (load and unload).
void closeChannel();
void closeConsole();

// wvsprintf into `size` characters (NUL included), cutting what does not fit.
void formatBounded(char* out, int size, const char* format, va_list args);
// Copies at most size - 1 characters of `text` and a NUL.
void copyBounded(char* out, int size, const char* text);

} // namespace tracer
