// LoadString: a string of a module's string table, copied into the caller's buffer.
#include <windows.h>

#include <algorithm>
#include <cstring>

int WINAPI LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    // Windows hands out a read-only pointer for size 0; nothing here relies on it, and
    // writing a pointer into a char buffer would be an invitation to overrun it.
    if (!buffer || size < 1) return 0;
    const Win32Resource* text = win32FindResource(instance, RT_STRING, id);
    if (!text || text->size == 0) {
        buffer[0] = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    size_t count = std::min<size_t>(text->size, size_t(size) - 1);
    std::memcpy(buffer, text->data, count);
    buffer[count] = '\0';
    return int(count);
}
