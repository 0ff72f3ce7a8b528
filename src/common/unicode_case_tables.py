#!/usr/bin/env python3
"""Writes unicode_case_tables.cpp beside this script: the full upper-case mapping and the full
case folding of every Unicode code point, as Python's str.upper() and str.casefold() give them
(the Unicode character database's UnicodeData, SpecialCasing and CaseFolding, with no locale's
special rules).

    python3 src/common/unicode_case_tables.py

Code points whose mapping is one code point are kept as runs: from `first` to `last` in steps of
`stride`, each maps to itself plus `delta`. The few that map to several code points (ß to SS)
are listed one by one.
"""

import os
import sys
import unicodedata

LAST_CODE_POINT = 0x10FFFF


def mappings(transform):
    single = {}
    several = {}
    for code in range(LAST_CODE_POINT + 1):
        if 0xD800 <= code <= 0xDFFF:
            continue
        mapped = transform(chr(code))
        if mapped == chr(code):
            continue
        if len(mapped) == 1:
            single[code] = ord(mapped)
        else:
            several[code] = [ord(c) for c in mapped]
    return single, several


def runs(single):
    """The one-to-one mappings as runs, in code point order; no two runs overlap."""
    result = []
    for code in sorted(single):
        delta = single[code] - code
        if result:
            first, last, stride, run_delta = result[-1]
            step = code - last
            if run_delta == delta and (step == stride or (first == last and step in (1, 2))):
                result[-1] = (first, code, step, delta)
                continue
        result.append((code, code, 1, delta))
    return result


def check_runs(table, single):
    """Every mapping is found in its run, and no two runs overlap (one binary search finds it)."""
    for (_, a_last, _, _), (b_first, _, _, _) in zip(table, table[1:]):
        if b_first <= a_last:
            raise SystemExit("runs overlap at U+%04X" % b_first)
    found = {}
    for first, last, stride, delta in table:
        for code in range(first, last + 1, stride):
            found[code] = code + delta
    if found != single:
        raise SystemExit("the runs do not give the mappings")


def cpp_table(name, table, several):
    lines = ["const CaseRun %s[] = {" % (name + "Runs")]
    for first, last, stride, delta in table:
        lines.append("    {0x%04X, 0x%04X, %d, %d}," % (first, last, stride, delta))
    lines.append("};")
    lines.append("const CaseMany %s[] = {" % (name + "Many"))
    for code in sorted(several):
        mapped = several[code] + [0] * (3 - len(several[code]))
        lines.append("    {0x%04X, {0x%04X, 0x%04X, 0x%04X}}," % (code, *mapped))
    lines.append("};")
    return "\n".join(lines)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    parts = []
    for name, transform in (("kUpper", str.upper), ("kFold", str.casefold)):
        single, several = mappings(transform)
        table = runs(single)
        check_runs(table, single)
        parts.append(cpp_table(name, table, several))
    text = """// Written by unicode_case_tables.py from the Unicode %s character database; do not edit.
#include "common/unicode_case_tables.h"

namespace veltrane::unicode_case {
namespace {

%s

}  // namespace

std::span<const CaseRun> UpperRuns() { return kUpperRuns; }
std::span<const CaseMany> UpperMany() { return kUpperMany; }
std::span<const CaseRun> FoldRuns() { return kFoldRuns; }
std::span<const CaseMany> FoldMany() { return kFoldMany; }

}  // namespace veltrane::unicode_case
""" % (unicodedata.unidata_version, "\n\n".join(parts))
    with open(os.path.join(folder, "unicode_case_tables.cpp"), "w") as out:
        out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
