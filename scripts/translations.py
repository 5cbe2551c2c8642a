#!/usr/bin/env python3
"""Keeps the language tables (resources/translations/quillop_*.ts) in step
with the sources, without lupdate rewriting the files: the "@Key" texts of
context "Quillop" are looked up at run time and lupdate would mark them
vanished.

  scripts/translations.py missing LANG [OUT.json]
      the texts the sources mark for translation (as lupdate finds them)
      and the "@Key" texts of the English table that quillop_LANG.ts lacks
      or leaves unfinished, as a JSON list of
      {"context", "source", "numerus", "english"}.
  scripts/translations.py merge LANG IN.json
      adds or completes those texts in quillop_LANG.ts: each item of IN.json
      is {"context", "source", "translation"} or, for a text with "%n",
      {"context", "source", "forms": [...]} (the language's plural forms in
      order; for English the singular and the plural). Keys of context
      "Quillop" may carry "english", kept as the comment translators see.
  scripts/translations.py prune LANG
      removes from quillop_LANG.ts the texts the sources no longer hold
      (the keys of context "Quillop" stay: they are looked up at run time;
      so do contexts the sources never use, Qt's own texts a table supplies).
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "resources", "translations")
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")


def table_path(lang):
    return os.path.join(TABLES, "quillop_%s.ts" % lang)


def read(path):
    """{(context, source): {"numerus": bool, "done": bool, "english": str}}"""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            t = message.find("translation")
            forms = [f.text or "" for f in t.iter("numerusform")] if t is not None else []
            text = (t.text or "") if t is not None else ""
            done = t is not None and t.get("type") not in ("unfinished", "vanished", "obsolete") and \
                bool("".join(forms) if forms else text.strip())
            found[(name, message.findtext("source"))] = {
                "numerus": message.get("numerus") == "yes",
                "done": done,
                "english": text,
            }
    return found


def found_in_sources():
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "found.ts")
        subprocess.run([LUPDATE, "-silent", "-recursive", os.path.join(ROOT, "src"), "-ts", out], check=True)
        return read(out)


def missing(lang, out_path=None):
    wanted = found_in_sources()
    if lang != "en":
        for key, entry in read(table_path("en")).items():
            wanted[key] = entry
    else:
        # English needs only the plural forms; the other texts are the code's.
        wanted = {k: v for k, v in wanted.items() if v["numerus"]}
    have = read(table_path(lang))
    items = []
    for (context, source), entry in sorted(wanted.items()):
        if have.get((context, source), {}).get("done"):
            continue
        item = {"context": context, "source": source, "numerus": entry["numerus"]}
        if context == "Quillop":
            item["english"] = entry["english"]
        items.append(item)
    text = json.dumps(items, ensure_ascii=False, indent=1)
    if out_path:
        with open(out_path, "w", encoding="utf-8") as f:
            f.write(text + "\n")
    else:
        print(text)
    print("%d texts missing from quillop_%s.ts" % (len(items), lang), file=sys.stderr)


def message_xml(item):
    lines = ['    <message numerus="yes">' if "forms" in item else "    <message>",
             "      <source>%s</source>" % escape(item["source"])]
    if item.get("english"):
        lines.append("      <extracomment>English: %s</extracomment>" % escape(item["english"]))
    if "forms" in item:
        lines.append("      <translation>")
        lines += ["        <numerusform>%s</numerusform>" % escape(f) for f in item["forms"]]
        lines.append("      </translation>")
    else:
        lines.append("      <translation>%s</translation>" % escape(item["translation"]))
    lines.append("    </message>")
    return "\n".join(lines) + "\n"


def merge(lang, in_path):
    with open(in_path, encoding="utf-8") as f:
        items = json.load(f)
    path = table_path(lang)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for item in items:
        if not item.get("forms") and not item.get("translation"):
            sys.exit("no translation for %r" % item["source"])
        name = re.search(r"\n *<name>%s</name>\n" % re.escape(escape(item["context"])), text)
        if name:
            end = text.find("</context>", name.end())
            end = text.rfind("\n", 0, end) + 1
            source = re.compile(r"\n *<source>%s</source>\n" % re.escape(escape(item["source"])))
            at = source.search(text, name.end(), end)
            if at:
                # An unfinished entry: the new one takes its place.
                first = text.rfind("\n", 0, text.rfind("<message", name.end(), at.start())) + 1
                last = text.find("</message>\n", at.end()) + len("</message>\n")
                text = text[:first] + message_xml(item) + text[last:]
            else:
                text = text[:end] + message_xml(item) + text[end:]
        else:
            end = text.rfind("</TS>")
            text = (text[:end] + "  <context>\n    <name>%s</name>\n" % escape(item["context"]) +
                    message_xml(item) + "  </context>\n" + text[end:])
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    ET.parse(path)  # still well formed
    print("%d texts merged into quillop_%s.ts" % (len(items), lang), file=sys.stderr)


def prune(lang):
    wanted = found_in_sources()
    path = table_path(lang)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    removed = 0
    known = {context for context, _ in wanted}
    for context in ET.fromstring(text.encode("utf-8")).iter("context"):
        name = context.findtext("name")
        # The keys, and the contexts of Qt's own texts a table supplies
        # (QPlatformTheme...), are not the sources' to prune.
        if name == "Quillop" or name not in known:
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            if (name, source) in wanted:
                continue
            head = re.search(r"\n *<name>%s</name>\n" % re.escape(escape(name)), text)
            end = text.find("</context>", head.end())
            at = re.compile(r"\n *<source>%s</source>\n" % re.escape(escape(source))).search(text, head.end(), end)
            first = text.rfind("\n", 0, text.rfind("<message", head.end(), at.start())) + 1
            last = text.find("</message>\n", at.end()) + len("</message>\n")
            text = text[:first] + text[last:]
            removed += 1
    # A context left empty goes too.
    text = re.sub(r"\n *<context>\n *<name>[^<]*</name>\n *</context>", "", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    ET.parse(path)
    print("%d texts removed from quillop_%s.ts" % (removed, lang), file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "missing":
        missing(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    elif len(sys.argv) == 4 and sys.argv[1] == "merge":
        merge(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3 and sys.argv[1] == "prune":
        prune(sys.argv[2])
    else:
        sys.exit(__doc__)
