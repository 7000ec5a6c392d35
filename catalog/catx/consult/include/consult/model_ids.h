// String ids of the "Get model" dialog and its pages in the library's string table: the
// key names of their translations and their default texts.
#pragma once

#define IDS_MODEL_BUT_OPEN 2683
#define IDS_MODEL_ONG_SOMMAIRE 2684
#define IDS_MODEL_ONG_PRODUCT 2685
#define IDS_MODEL_TITLE_GETMODEL 2686
#define IDS_MODEL_ERR_CAT_READ 2687
#define IDS_MODEL_ERR_CAT_WRITE 2688
#define IDS_MODEL_OPEN_ERROR 5026
#define IDS_MODEL_NO_WRITE 5027
