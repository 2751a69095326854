#!/usr/bin/env python3
"""Fails when two test sources linked into one test program define the same
name differently. The linker refuses two strong definitions, but keeps one of
two inline ones (a class's member functions, an inline helper) without a word:
a test would then run another file's code. A name defined in several of one
program's test objects must come from one line (what a shared header
defines), read from the objects' debug information: the line's number, as
light debug information names the including file for inline code at times;
without debug information, it must have the same size everywhere. Template
instantiations are left out: the same Qt template is compiled to different
sizes where different headers were read before it, and Qt's macros define
one specialisation on each file's own line; it is the same code.

    testprogramnames.py LIST

LIST has a line per program: its name, then its test objects, separated by
";".
"""
import os
import subprocess
import sys
from collections import defaultdict


def definitions(path):
    """{name: (size, line)} of the external names PATH defines; line is
    "file:line" (the line's number is what is compared), or None without
    debug information."""
    listing = subprocess.run(["nm", "--defined-only", "--extern-only", "--print-size", "--line-numbers", path],
                             check=True, capture_output=True, text=True).stdout
    names = {}
    for line in listing.splitlines():
        symbol, _, place = line.partition("\t")
        fields = symbol.split()
        # Without a size (an alias, an absolute symbol) there is nothing to compare.
        if len(fields) == 4:
            if place:
                file, _, number = place.rpartition(":")
                place = "%s:%s" % (os.path.normpath(file), number)
            names[fields[3]] = (int(fields[1], 16), place or None)
    return names


def differ(where, readable):
    # Templates are left out: Qt's macros define the same specialisation
    # on each file's own line, and it is the same code.
    if "<" in readable:
        return False
    places = {place for _, place in where.values()}
    if None not in places:
        return len({place.rpartition(":")[2] for place in places}) > 1
    return len({size for size, _ in where.values()}) > 1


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
            shared = [name for name, where in sizes.items() if len(where) > 1]
            demangled = subprocess.run(["c++filt"], input="\n".join(shared), check=True,
                                       capture_output=True, text=True).stdout.splitlines()
            for name, readable in sorted(zip(shared, demangled)):
                where = sizes[name]
                if differ(where, readable):
                    failures.append(f"{program}: {readable} differs in "
                                    + ", ".join(f"{path} ({size} bytes, {place or 'no place'})"
                                                for path, (size, place) in sorted(where.items())))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
