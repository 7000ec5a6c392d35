// The attribute of a file-system entry that is a link to another place (on this system, a
// symbolic link): set in the find data beside the attributes of what the link reaches, so
// that a walk through folders can leave links alone.
#pragma once

#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400
