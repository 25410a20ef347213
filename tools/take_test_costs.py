#!/usr/bin/env python3
"""Keeps the test times of a finished run for the next new build folder.

    tools/take_test_costs.py BUILD_DIR TREE

reads BUILD_DIR/Testing/Temporary/LastTest.log and writes tools/test-costs/TREE.txt
(TREE: plain for build/, sanitized for build-sanitize/; take sanitized first) in ctest's
own cost-file form, "name runs seconds" a line. ctest starts the costliest tests first from it; nothing else
reads it. A gtest test is named by its gtest filter, which is its ctest name as well.
"""
import pathlib
import re
import sys


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[2] not in ("plain", "sanitized"):
        print(__doc__, file=sys.stderr)
        return 2
    log = pathlib.Path(sys.argv[1]) / "Testing" / "Temporary" / "LastTest.log"
    times = {}
    name = None
    for line in log.read_text(errors="replace").splitlines():
        if m := re.match(r"^\d+/\d+ Test: (.*)$", line):
            name = m.group(1)
        elif (m := re.match(r'^Command: .*"--gtest_filter=([^"]*)"', line)) and name:
            name = m.group(1)
        elif (m := re.match(r"^Test time =\s*([\d.]+) sec", line)) and name:
            times[name] = float(m.group(1))
            name = None
    if not times or any(" " in n for n in times):
        print(f"{log}: no test times, or names ctest's cost file cannot hold", file=sys.stderr)
        return 1
    costs = pathlib.Path(__file__).resolve().parent / "test-costs"
    out = costs / f"{sys.argv[2]}.txt"
    # CI's plain run leaves the engines' tests to the sanitizer run; a plain ./test.sh runs
    # them too, so they keep half their sanitized time (about what the sanitizers add).
    sanitized = costs / "sanitized.txt"
    if sys.argv[2] == "plain" and sanitized.exists():
        for line in sanitized.read_text().splitlines():
            parts = line.rsplit(" ", 2)
            if len(parts) == 3 and parts[0] not in times:
                times[parts[0]] = round(float(parts[2]) / 2, 2)
    out.write_text("".join(f"{n} 1 {t:g}\n" for n, t in sorted(times.items())) + "---\n")
    print(f"{out}: {len(times)} tests")
    return 0


if __name__ == "__main__":
    sys.exit(main())
