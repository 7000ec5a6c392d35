// The records the standard-table inquiries exchange with their callers, byte for byte as
// the exports hand them over (texts NUL-terminated, cut to their field less one).
//
//   record                size  fields (offset size)
//   CnaviTableRecord       80   name (0 20), label (20 60)
//   CnaviAttrRecord        94   name (0 20), form (20 2: 1 COMBO, 2 EDIT, 0 neither),
//                               label (22 60), unit (82 10), way (92 2)
//   CnaviValueEntry        64   value text (0 32), display text (32 32)
//   CnaviCriterion         52   attribute name (0 20), value text (20 32)
//   CnaviEntryText         60   an entry point
//   StdEntryRecord         52   standard code (0 20), value text (20 32)  (navdata)
#pragma once

#include <windows.h>

#include "navdata/std_request.h"

#pragma pack(push, 1)

struct CnaviTableRecord {
    char name[20];
    char label[60];
};

struct CnaviAttrRecord {
    char name[20];
    WORD form;
    char label[60];
    char unit[10];
    WORD way;
};

struct CnaviValueEntry {
    char value[32];
    char display[32];
};

struct CnaviCriterion {
    char name[20];
    char value[32];
};

struct CnaviEntryText {
    char text[60];
};

#pragma pack(pop)

static_assert(sizeof(CnaviTableRecord) == 80);
static_assert(sizeof(CnaviAttrRecord) == 94);
static_assert(sizeof(CnaviValueEntry) == 64);
static_assert(sizeof(CnaviCriterion) == 52);
static_assert(sizeof(CnaviEntryText) == 60);
static_assert(sizeof(StdEntryRecord) == 52);
