#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text of the program is missing from a translation file, or left unfinished there.

usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...
Every text marked in the sources (as the translation tools find them) must be in each file, with
a finished, non-empty translation; a file must hold no text the sources no longer have.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        scope = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None
            found[(scope, message.findtext("source") or "")] = (
                finished and bool((translation.text or "").strip()))
    return found


def main():
    lupdate, sources, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", sources, "-ts", fresh],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        marked = set(messages(fresh))
    failures = []
    for path in files:
        held = messages(path)
        name = os.path.basename(path)
        for scope, source in sorted(marked - set(held)):
            failures.append("%s: missing [%s] %r" % (name, scope, source))
        for scope, source in sorted(set(held) - marked):
            failures.append("%s: no longer in the sources [%s] %r" % (name, scope, source))
        for (scope, source), done in sorted(held.items()):
            if not done:
                failures.append("%s: unfinished [%s] %r" % (name, scope, source))
    for line in failures:
        print(line)
    print("%d texts, %d files: %s" % (len(marked), len(files), "FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
