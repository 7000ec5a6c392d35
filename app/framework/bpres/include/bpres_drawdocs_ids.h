// Resource ids of the graphic documents (the drawdocs library): the texts of the gestures'
// status messages, of the shape tools and of the undoable operations, and the cursors of
// the select and resize gestures. Shared by the resource script and the code.
#pragma once

// Status messages of the select drag: two integers, the horizontal and vertical distance.
#define IDS_DOCBAS_DRAG_COPY 62464
#define IDS_DOCBAS_DRAG_MOVE 62465

// Status messages of the shape tools and of the resize outline.
#define IDS_SHAPE_SIZE 63232
#define IDS_SHAPE_RADIUS 63233
#define IDS_RESIZE_FACTOR 63234
#define IDS_RESIZE_FACTORS 63257

// Names of the undoable operations.
#define IDS_UNDO_MOVE 63237
#define IDS_UNDO_COPY 63238
#define IDS_UNDO_DELETE 63239
#define IDS_UNDO_CREATE 63240
#define IDS_UNDO_RESIZE 63241
#define IDS_UNDO_MODIFY 63242
#define IDS_UNDO_FRONT 63243
#define IDS_UNDO_BACK 63244
#define IDS_UNDO_UNDO 63245
#define IDS_UNDO_ROTATE 63248
#define IDS_UNDO_GROUP 63249
#define IDS_UNDO_UNGROUP 63250
#define IDS_UNDO_LAYER 63266

// Cursors of the resize handles; the drag cursors are named "docbas_copy" and "docbas_move".
#define IDC_DOCBAS_SIZE_FALLING 30983
#define IDC_DOCBAS_SIZE_RISING 30984
#define IDC_DOCBAS_SIZE_VERTICAL 30985
#define IDC_DOCBAS_SIZE_HORIZONTAL 30986

// Titles of the decor's text dialog (a new text, an existing one).
#define IDS_DECOR_TEXT_NEW 63246
#define IDS_DECOR_TEXT_EDIT 63247
