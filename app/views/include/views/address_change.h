// The change of an element's AS-i address through the address dialog: the old address goes
// back to the table, the chosen one is taken and becomes the element's address.
#pragma once

#include <afxwin.h>

class CAsiDataMat;
class CTableAdresses;

// Shows the dialog for the element; on OK changes its address, marks the document modified
// and answers TRUE (the caller reports code 25). FALSE when cancelled or without element or
// table.
BOOL ChangerAdresseElement(CWnd* pParent, CAsiDataMat* pElement, CTableAdresses* pTable, CDocument* pDocument);
