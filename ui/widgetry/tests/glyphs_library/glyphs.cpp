// The glyph library as the tests load it: a character set in the low byte, other bits set.
extern "C" __attribute__((visibility("default"))) int GLY_GetSysCharset() { return 0x7A5500A2; }
