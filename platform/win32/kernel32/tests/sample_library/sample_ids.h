// String ids of the sample library, shared by its script and the tests.
#pragma once

#define IDS_SAMPLE_BASE 100
#define IDS_SAMPLE_GREETING (IDS_SAMPLE_BASE + 1)
#define IDS_SAMPLE_ACCENTS (IDS_SAMPLE_BASE + 2)
#define VS_VERSION_INFO 1
