#!/usr/bin/env python3
"""tools/compile_each.py BUILD [LIBRARY ...] — checks that each library source compiles on its own.

test.sh and CI compile every library from combined sources, where a file that uses a name
without including its header still builds: another file of the group included it first.
The plain build (`cmake -S . -B build`, one object per source) then fails. This takes each
combined source's command from BUILD/compile_commands.json and runs it with -fsyntax-only
on every file the combined source includes, one at a time, CORVESSA_JOBS at once (default:
all processors); only the named libraries' (CMake target names), or every library's. Prints
the first errors of each file that fails; exits 1 if any did.

Clang does the check where it is installed (the sanitizer build needs it anyway): it reads
these sources about a third faster than g++, and a missing include fails either compiler.
It runs without warnings: the builds themselves keep those out, and clang's own differ.
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def compiler_for(args):
    """The command with clang++ in g++'s place where both can read it, and no warnings."""
    clang = shutil.which("clang++")
    if not clang or "clang" in os.path.basename(args[0]):
        return args
    return [clang] + [a for a in args[1:] if a != "-Werror"] + ["-w"]


def commands(build, libraries):
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    include = re.compile(r'^#include "(.+\.cpp)"$', re.M)
    for e in entries:
        unity = e["file"]
        if not re.search(r"/Unity/unity_\w+\.cxx$", unity):
            continue  # compiled on its own already (the tests, their support)
        if libraries and not any("/CMakeFiles/%s.dir/Unity/" % name in unity for name in libraries):
            continue
        args = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
        # Drop the object output and the dependency file: nothing is written.
        kept, skip = [], False
        for a in args:
            if skip:
                skip = False
                continue
            if a in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
                continue
            if a in ("-MD", "-MMD", "-c") or a == unity:
                continue
            kept.append(a)
        kept = compiler_for(kept)
        with open(unity) as f:
            sources = include.findall(f.read())
        for source in sources:
            yield source, e["directory"], kept + ["-fsyntax-only", source]


def check(job):
    source, directory, args = job
    run = subprocess.run(args, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return source, run.returncode, run.stdout


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    jobs = int(os.environ.get("CORVESSA_JOBS") or os.cpu_count())
    work = list(commands(build, sys.argv[2:]))
    if not work:
        sys.exit("no combined sources in %s/compile_commands.json" % build)
    failed = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, code, output in pool.map(check, work):
            if code != 0:
                failed.append(source)
                print("%s does not compile on its own:" % source)
                print("\n".join(output.splitlines()[:30]))
    print("compiled on its own: %d of %d sources" % (len(work) - len(failed), len(work)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
