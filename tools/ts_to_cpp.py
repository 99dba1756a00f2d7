#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The core's table of translations, from Qt Linguist files.

usage: ts_to_cpp.py OUT.cpp RU.ts EN.ts
Writes russianEntries() and englishEntries(): every finished translation, sorted by scope and
source, as the core's tr() looks them up.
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
            out.append((scope, source, translation.text or ""))
    return sorted(set(out), key=lambda e: (e[0].encode(), e[1].encode()))


def literal(text):
    data = text.encode("utf-8")
    return '"' + "".join(chr(b) if 32 <= b < 127 and chr(b) not in '"\\?' else "\\%03o" % b
                         for b in data) + '"'


def table(name, items):
    lines = ["std::span<const Entry> %s() {" % name,
             "    static constexpr Entry kEntries[] = {"]
    for scope, source, translation in items:
        lines.append("        {%s, %s, %s}," % (literal(scope), literal(source), literal(translation)))
    if not items:
        lines.append('        {"", "", ""},')
    lines += ["    };", "    return {kEntries, %d};" % len(items), "}", ""]
    return "\n".join(lines)


def main():
    out, ru, en = sys.argv[1:4]
    text = ["// SPDX-License-Identifier: GPL-3.0-or-later",
            "// Generated from the translation files; do not edit.",
            '#include "common/translation_table.h"', "",
            "namespace vetrano::i18n {", "",
            table("russianEntries", entries(ru)), table("englishEntries", entries(en)),
            "} // namespace vetrano::i18n", ""]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(text))


if __name__ == "__main__":
    main()
