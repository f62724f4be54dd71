#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the tree names its licence in its header, as an SPDX line.

With the source tree's path alone, lists the files that lack the line and fails;
with --write, puts the line into each of them first: as the first line, or after
a script's "#!" line or a page's doctype, in the comment form of its language.
Pictures, course data, key files and the documents are covered by LICENSE and
packaging/copyright without a line of their own.
"""
import os
import sys

LICENCE = "GPL-3.0-or-later"
# The one file the software centres want under a free-er licence (packaging/copyright).
OWN_LICENCE = {"packaging/metainfo.xml.in": "CC0-1.0"}
SKIPPED_DIRS = {".git", "node_modules"}
HASH_NAMES = {"CMakeLists.txt", "Makefile", "layers.txt"}
HASH_SUFFIXES = (".cmake", ".sh", ".py", ".txt", ".desktop.in")
SLASH_SUFFIXES = (".cpp", ".h", ".js")
MARKUP_SUFFIXES = (".html", ".xml.in")


def comment_of(relative, first_line):
    """The line's comment form for this file, or None for a file with no line."""
    name = os.path.basename(relative)
    if name.endswith(SLASH_SUFFIXES):
        return "// {}"
    if name.endswith(MARKUP_SUFFIXES):
        return "<!-- {} -->"
    if name in HASH_NAMES or name.endswith(HASH_SUFFIXES) or first_line.startswith("#!"):
        return "# {}"
    return None


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs
                         if d not in SKIPPED_DIRS and not (rel_folder == "." and d.startswith("build")))
        for name in sorted(files):
            relative = os.path.normpath(os.path.join(rel_folder, name))
            if relative.startswith(("tests/fuzz/seeds/", "tests/golden/")):
                continue
            yield relative


def main(argv):
    root = argv[1] if len(argv) > 1 and not argv[1].startswith("--") else "."
    write = "--write" in argv
    missing = []
    for relative in source_files(root):
        path = os.path.join(root, relative)
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except (UnicodeDecodeError, OSError):
            continue  # a picture or other binary file
        lines = text.split("\n")
        form = comment_of(relative, lines[0])
        if form is None:
            continue
        tag = "SPDX-License-Identifier: " + OWN_LICENCE.get(relative, LICENCE)
        if any(tag in line for line in lines[:4]):
            continue
        if not write:
            missing.append(relative)
            continue
        at = 1 if lines[0].startswith(("#!", "<!doctype", "<!DOCTYPE", "<?xml")) else 0
        lines.insert(at, form.format(tag))
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    if missing:
        print("These files name no licence in an SPDX line (tests/style/spdx_headers.py --write adds it):")
        for relative in missing:
            print("  " + relative)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
