#!/usr/bin/env python3
"""Fails when two test sources linked into one test program define the same
name differently. The linker refuses two strong definitions, but keeps one of
two inline ones (a class's member functions, an inline helper) without a word:
a test would then run another file's code. A name defined in several of one
program's test objects must have the same size everywhere (what a shared
header defines does). Template instantiations are left out: the same Qt
template is compiled to different sizes where different headers were read
before it, and it is the same code.

    testprogramnames.py LIST

LIST has a line per program: its name, then its test objects, separated by
";".
"""
import subprocess
import sys
from collections import defaultdict


def definitions(path):
    """{name: size} of the external names PATH defines."""
    listing = subprocess.run(["nm", "--defined-only", "--extern-only", "--print-size", path],
                             check=True, capture_output=True, text=True).stdout
    names = {}
    for line in listing.splitlines():
        fields = line.split()
        # Without a size (an alias, an absolute symbol) there is nothing to compare.
        if len(fields) == 4:
            names[fields[3]] = int(fields[1], 16)
    return names


def main():
    failures = []
    with open(sys.argv[1], encoding="utf-8") as listing:
        for line in listing:
            fields = line.strip().split(";")
            if len(fields) < 3:
                continue
            program, objects = fields[0], fields[1:]
            sizes = defaultdict(dict)
            for path in objects:
                for name, size in definitions(path).items():
                    sizes[name][path] = size
            differing = [name for name, where in sizes.items() if len(set(where.values())) > 1]
            demangled = subprocess.run(["c++filt"], input="\n".join(differing), check=True,
                                       capture_output=True, text=True).stdout.splitlines()
            for name, readable in sorted(zip(differing, demangled)):
                if "<" not in readable:
                    where = sizes[name]
                    failures.append(f"{program}: {readable} differs in "
                                    + ", ".join(f"{path} ({size} bytes)"
                                                for path, size in sorted(where.items())))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
