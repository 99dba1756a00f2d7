#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The core's table of translations, from Qt Linguist files.

usage: ts_to_cpp.py OUT.cpp RU.ts EN.ts
Writes russianTable() and englishTable(): every finished translation other than the text itself,
sorted by scope and source, as the core's tr() looks them up.
"""
import sys
import xml.etree.ElementTree as ET


def entries(path):
    out = []
    for context in ET.parse(path).getroot().iter("context"):
        scope = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            # A text translated as itself is left out: the source is what a text found nowhere
            # gives, and the English table, all such texts, is then empty instead of a copy of
            # every text to look each one up in.
            if (translation.text or "") == source:
                continue
            out.append((scope, source, translation.text or ""))
    return sorted(set(out), key=lambda e: (e[0].encode(), e[1].encode()))


def literal(data):
    """Bytes as a C++ string literal."""
    return '"' + "".join(chr(b) if 32 <= b < 127 and chr(b) not in '"\\?' else "\\%03o" % b
                         for b in data) + '"'


def table(name, items):
    """A table of the items over one text of their strings: places in it, not pointers."""
    text, entries = bytearray(), []
    for item in items:
        places = []
        for string in item:
            data = string.encode("utf-8")
            places.append((len(text), len(data)))
            text += data
        entries.append(places)
    lines = ["Table %s() {" % name, "    static constexpr char kText[] ="]
    for start in range(0, max(len(text), 1), 96):
        lines.append("        %s" % literal(text[start:start + 96]))
    lines += ["        ;", "    static constexpr Entry kEntries[] = {"]
    for places in entries:
        lines.append("        {{%d, %d, %d}, {%d, %d, %d}}," % tuple(
            [at for at, _ in places] + [size for _, size in places]))
    if not entries:
        lines.append("        {},")
    lines += ["    };", "    return {kText, {kEntries, %d}};" % len(entries), "}", ""]
    return "\n".join(lines)


def main():
    out, ru, en = sys.argv[1:4]
    text = ["// SPDX-License-Identifier: GPL-3.0-or-later",
            "// Generated from the translation files; do not edit.",
            '#include "common/translation_table.h"', "",
            "namespace vetrano::i18n {", "",
            table("russianTable", entries(ru)), table("englishTable", entries(en)),
            "} // namespace vetrano::i18n", ""]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(text))


if __name__ == "__main__":
    main()
