#!/usr/bin/python3
"""Loads a DXF file with ezdxf and audits it. Exits 1 when the audit reports an error, or
when it had to mend anything (a mended entity is one the export wrote wrongly), except the
one mend the reader makes of every R12 file with a polyline in a block, its own files
included: it drops a spare SEQEND that its loader made for the block's polyline."""
import sys

import ezdxf

path = sys.argv[1]
try:
    doc = ezdxf.readfile(path)
except (IOError, ezdxf.DXFStructureError) as error:
    print(f"{path}: cannot be read: {error}")
    sys.exit(1)
auditor = doc.audit()
for error in auditor.errors:
    print(f"{path}: audit error {error.code}: {error.message}")
fixes = [fix for fix in auditor.fixes
         if not (fix.code == ezdxf.audit.AuditError.INVALID_OWNER_HANDLE and fix.message.startswith("Deleted SEQEND"))]
for fix in fixes:
    print(f"{path}: audit fix {fix.code}: {fix.message}")
sys.exit(1 if auditor.has_errors or fixes else 0)
