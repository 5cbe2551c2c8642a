#!/usr/bin/env python3
"""Writes a static test site for bench/site_bench.sh.

    bench/make_site.py DIR [PAGES] [SEED]      (default 2000 pages, seed 1)

DIR/www          the site: a home page, three levels of folders
                 (docsA/volB/chC, each with an index page), PAGES numbered
                 pages of 10 to 40 KB of text, frames and iframes, shared and
                 per-page images, style sheets with url() and @import, and
                 /probe/probe.html, which uses every kind of reference a
                 browser follows
DIR/manifest.txt every path of the site (pages and files), one a line
DIR/pages.txt    the paths of the numbered pages, page 0 first
DIR/probe.txt    "kind path" for each reference of the probe page

Links use relative paths, absolute paths, query strings (page7.html?v=2,
which a static server answers with page7.html), fragments (#sec2) and
addresses on http://offsite.invalid/, which no crawler should follow. Every
file a page refers to exists, and every page is reachable from the home page
by plain links within five steps, so a depth limit does not matter.

A page holds the sentence EDITION_FIRST; the benchmark replaces it with
EDITION_REVISED in the pages it changes.
"""

import os
import random
import struct
import sys
import zlib

EDITION_FIRST = "This is the first edition of this page, as written before the capture."
EDITION_REVISED = "Here stands a revised edition of this page, rewritten after the capture."

WORDS = (
    "river mountain window garden letter silver morning harbour lantern meadow "
    "engine paper market station bridge orchard candle thunder valley pocket "
    "compass ladder island theatre kettle canvas marble violin forest signal "
    "copper winter summer autumn spring harvest shadow feather basket button "
    "chimney curtain diamond fountain glacier hammer journey kingdom library "
    "machine needle ocean palace puzzle quarter rocket saddle tunnel umbrella "
    "village wagon yellow zephyr anchor blanket castle dragon elbow falcon "
    "ginger helmet igloo jacket kitten lemon mirror napkin onion pepper quiet "
    "ribbon spider tomato velvet walnut carpet dinner orange purple simple "
    "gentle rapid silent distant modern ancient narrow broad bright quiet "
    "the a of and to in is was for on with as by at from that this which"
).split()

MEDIA = {  # fake media files: a recognisable start, then padding
    ".mp4": b"\x00\x00\x00\x18ftypmp42\x00\x00\x00\x00mp42isom",
    ".webm": b"\x1a\x45\xdf\xa3\x9f\x42\x86\x81\x01\x42\xf7\x81\x01webm",
    ".ogg": b"OggS\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00",
}


def png(tag, size=4):
    """A valid size x size PNG of one colour, with TAG in a text chunk so
    that no two generated images are the same file."""
    colour = zlib.crc32(tag.encode()) & 0xFFFFFF
    pixel = colour.to_bytes(3, "big")
    raw = b"".join(b"\x00" + pixel * size for _ in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"tEXt", b"Comment\x00" + tag.encode())
            + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def gif(tag):
    """A valid 1x1 GIF with TAG in a comment extension."""
    colour = (zlib.crc32(tag.encode()) & 0xFFFFFF).to_bytes(3, "big")
    comment = tag.encode()[:255]
    return (b"GIF89a\x01\x00\x01\x00\x80\x00\x00" + colour + b"\x00\x00\x00"
            + b"\x21\xfe" + bytes([len(comment)]) + comment + b"\x00"
            + b"\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b")


class Site:
    def __init__(self, root, pages, seed):
        self.www = os.path.join(root, "www")
        self.root = root
        self.pages = pages
        self.rng = random.Random(seed)
        self.paths = set()
        # a pool of sentences keeps the generation of many megabytes quick
        self.sentences = [
            " ".join(self.rng.choices(WORDS, k=self.rng.randint(8, 18))).capitalize() + "."
            for _ in range(600)
        ]

    def write(self, path, data):
        """Writes DATA (text or bytes) at the site path PATH ("/a/b.html")."""
        full = self.www + path
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data.encode() if isinstance(data, str) else data)
        self.paths.add(path)

    def image(self, path):
        self.write(path, gif(path) if path.endswith(".gif") else png(path))

    def text(self, size):
        """Paragraph texts of about SIZE bytes in all."""
        out, total = [], 0
        while total < size:
            para = " ".join(self.rng.choices(self.sentences, k=self.rng.randint(6, 14)))
            out.append(para)
            total += len(para) + 8
        return out

    # --- the numbered pages --------------------------------------------

    @staticmethod
    def folder(i):
        leaf = i % 64
        return f"/docs{leaf // 16}/vol{leaf // 4 % 4}/ch{leaf % 4}"

    def page_path(self, i):
        return f"{self.folder(i)}/page{i}.html"

    def rel(self, target, source):
        """TARGET as a link relative to the page at SOURCE."""
        return os.path.relpath(target, os.path.dirname(source))

    def numbered_page(self, i):
        path = self.page_path(i)
        here = self.folder(i)
        rng = self.rng
        n = self.pages
        other = lambda: rng.randrange(n)  # noqa: E731
        # the page before and after in the same folder, when there is one
        sibling = i + 64 if i + 64 < n else (i - 64 if i >= 64 else i)

        head = [f'<link rel="stylesheet" href="{self.rel("/css/site.css", path)}">']
        if i % 3 == 0:
            head.append('<link rel="stylesheet" href="/css/print.css" media="print">')
        figures = [
            '<img src="/img/logo.png" alt="logo">',
            f'<img src="{self.rel("/img/dot.gif", path)}" alt="">',
        ]
        if i % 4 == 0:
            own = f"{here}/img/page{i}.png"
            self.image(own)
            figures.append(f'<img src="img/page{i}.png" alt="figure of page {i}">')
        if i % 10 == 0:
            own = f"{here}/img/page{i}-small.gif"
            self.image(own)
            figures.append(f'<img src="{own}" alt="">')

        links = [
            f'<a href="page{sibling}.html">the next page of this chapter</a>',
            f'<a href="{self.rel(self.page_path(other()), path)}">a page elsewhere</a>',
            f'<a href="{self.page_path(other())}">another page</a>',
            f'<a href="{self.rel(self.page_path(other()), path)}#sec2">the second section of a page</a>',
            '<a href="#sec1">the first section</a>',
            '<a href="index.html">the chapter</a>',
            '<a href="/index.html">home</a>',
            f'<a href="http://offsite.invalid/ref/{i}.html">a reference elsewhere</a>',
        ]
        if i % 5 == 0:
            links.append(f'<a href="page{sibling}.html?v=2">the same next page, version 2</a>')
        if i % 7 == 0:
            links.append(f'<a href="{self.page_path(other())}?lang=en&amp;v=3#sec1">a page in English</a>')

        body = [f'<h1>Page {i}</h1>', f'<p class="edition">{EDITION_FIRST}</p>',
                f'<p class="figures">{" ".join(figures)}</p>']
        paras = self.text(rng.randint(10_000, 40_000))
        for k, para in enumerate(paras):
            if k == 1:
                body.append('<h2 id="sec1">First section</h2>')
            if k == len(paras) // 2:
                body.append('<h2 id="sec2">Second section</h2>')
            link = f" See {links[k]}." if k < len(links) else ""
            body.append(f"<p>{para}{link}</p>")
        for link in links[len(paras):]:
            body.append(f"<p>Also {link}.</p>")
        if i % 25 == 0:
            frame = f"{here}/frame{i}.html"
            self.write(frame, self.html(f"Frame of page {i}", [
                f'<img src="{self.rel("/img/dot.gif", frame)}" alt="">',
                f"<p>{self.text(600)[0]}</p>"]))
            body.append(f'<iframe src="frame{i}.html" width="400" height="200"></iframe>')
        self.write(path, self.html(f"Page {i}", body, head))

    @staticmethod
    def html(title, body, head=()):
        return ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                f"<title>{title}</title>{''.join(head)}</head>\n<body>\n"
                + "\n".join(body) + "\n</body></html>\n")

    # --- index pages, frames, shared files ------------------------------

    def folders(self):
        for a in range(4):
            self.write(f"/docs{a}/index.html", self.html(f"Part {a}", [
                f'<p><a href="vol{b}/index.html">Volume {b}</a></p>' for b in range(4)] + [
                '<p><a href="../index.html">home</a></p>']))
            for b in range(4):
                self.write(f"/docs{a}/vol{b}/index.html", self.html(f"Part {a}, volume {b}", [
                    f'<p><a href="ch{c}/index.html">Chapter {c}</a></p>' for c in range(4)] + [
                    '<p><a href="../index.html">up</a></p>']))
                for c in range(4):
                    leaf = a * 16 + b * 4 + c
                    items = [f'<li><a href="page{i}.html">Page {i}</a></li>'
                             for i in range(leaf, self.pages, 64)]
                    self.write(f"/docs{a}/vol{b}/ch{c}/index.html", self.html(
                        f"Part {a}, volume {b}, chapter {c}",
                        ["<ul>"] + items + ["</ul>", '<p><a href="/index.html">home</a></p>'],
                        ['<link rel="stylesheet" href="/css/site.css">']))

    def shared(self):
        for name in ("logo.png", "dot.gif", "bg.png", "bullet.png", "base-bg.gif",
                     "print-logo.gif", "frame-bg.png"):
            self.image(f"/img/{name}")
        self.write("/css/site.css",
                   '@import url("base.css");\n'
                   "body { background: #fff url(../img/bg.png) repeat-x; font-family: serif }\n"
                   "li { list-style-image: url('/img/bullet.png') }\n")
        self.write("/css/base.css", 'h1 { background: url("../img/base-bg.gif") no-repeat }\n')
        self.write("/css/print.css", ".logo { content: url(/img/print-logo.gif) }\n")
        self.write("/js/site.js", "document.documentElement.className += ' js';\n")

        self.write("/frames/index.html",
                   "<!DOCTYPE html>\n<html><head><title>Frames</title></head>\n"
                   '<frameset cols="30%,70%"><frame src="menu.html" name="menu">'
                   '<frame src="main.html" name="main">'
                   '<noframes><a href="menu.html">menu</a></noframes></frameset></html>\n')
        self.write("/frames/menu.html", self.html("Menu", [
            f'<p><a href="{self.page_path(k)}" target="main">Page {k}</a></p>'
            for k in range(0, self.pages, max(1, self.pages // 10))]))
        self.write("/frames/main.html", self.html("Main", [
            '<table background="/img/frame-bg.png"><tr><td>',
            f"<p>{self.text(800)[0]}</p>", "</td></tr></table>"]))

        self.write("/index.html", self.html("Home", [
            "<h1>Home</h1>",
            '<p><img src="img/logo.png" alt="logo"></p>',
            "<ul>"] + [f'<li><a href="docs{a}/index.html">Part {a}</a></li>' for a in range(4)] + [
            "</ul>",
            '<p><a href="probe/probe.html">The probe page</a></p>',
            '<p><a href="frames/index.html">The framed part</a></p>',
            f'<p><a href="{self.page_path(0)[1:]}?from=home">The first page</a>'
            f' and <a href="{self.page_path(self.pages - 1)}#sec2">the last page</a>.</p>',
            '<p><a href="http://offsite.invalid/">Somewhere else</a> and '
            '<a href="http://offsite.invalid/about.html?x=1">about it</a>.</p>',
            '<script src="js/site.js"></script>',
        ], ['<link rel="stylesheet" href="css/site.css">']))

    # --- the probe page --------------------------------------------------

    def probe(self):
        kinds = []

        def ref(kind, name, folder="/probe/"):
            """NAME as written in a file of FOLDER, noted under KIND."""
            kinds.append((kind, os.path.normpath(folder + name)))
            return name

        body = [
            "<h1>Every kind of reference</h1>",
            f'<img src="{ref("img-src", "img-src.png")}" alt="">',
            f'<img src="{ref("img-srcset-fallback", "srcset-fallback.png")}"'
            f' srcset="{ref("img-srcset-1x", "srcset-1x.png")} 1x,'
            f' {ref("img-srcset-2x", "srcset-2x.png")} 2x" alt="">',
            "<picture>",
            f'<source media="(min-width: 900px)" srcset="{ref("picture-source-w", "picture-960w.png")} 960w,'
            f' {ref("picture-source-w2", "picture-1920w.png")} 1920w" sizes="100vw">',
            f'<source srcset="{ref("picture-source", "picture-source.png")}">',
            f'<img src="{ref("picture-img", "picture-img.png")}" alt="">',
            "</picture>",
            f'<form action="/index.html"><input type="image" src="{ref("input-image", "input-image.png")}"'
            ' alt="go"></form>',
            f'<img class="lazy" src="{ref("lazy-placeholder", "lazy-placeholder.gif")}"'
            f' data-src="{ref("lazy-data-src", "lazy-data-src.png")}" alt="">',
            f'<img class="lazy" data-srcset="{ref("lazy-data-srcset-1x", "lazy-srcset-1x.png")} 1x,'
            f' {ref("lazy-data-srcset-2x", "lazy-srcset-2x.png")} 2x" alt="">',
            f'<embed src="{ref("embed-src", "embed.svg")}" type="image/svg+xml">',
            f'<object data="{ref("object-data", "object.svg")}" type="image/svg+xml"></object>',
            f'<video src="{ref("video-src", "video.mp4")}" poster="{ref("video-poster", "video-poster.png")}"'
            " controls></video>",
            f'<video controls><source src="{ref("video-source-src", "video-source.webm")}"'
            ' type="video/webm"></video>',
            f'<audio controls><source src="{ref("audio-source-src", "audio-source.ogg")}"'
            ' type="audio/ogg"></audio>',
            f'<table background="{ref("background-attr", "background.gif")}"><tr><td>cell</td></tr></table>',
            f'<div style="background-image: url(\'{ref("style-attr-url", "style-attr-url.png")}\')">styled</div>',
            f'<iframe src="{ref("iframe-src", "probe-frame.html")}"></iframe>',
            f'<script src="{ref("script-src", "probe.js")}"></script>',
        ]
        head = [
            f'<link rel="stylesheet" href="{ref("link-stylesheet", "css/probe.css")}">',
            f'<link rel="icon" type="image/png" href="{ref("link-icon", "icon.png")}">',
            f'<link rel="preload" as="image" href="{ref("link-preload-image", "preload-image.png")}">',
            "<style>\n"
            f'@import url("{ref("style-element-import", "css/style-import.css")}");\n'
            f"h1 {{ background: url({ref('style-element-url', 'style-element-url.png')}) }}\n"
            "</style>",
        ]
        # The style sheets live one folder down, so that what they refer to
        # resolves differently against the sheet and against the page.
        css = "/probe/css/"
        sheet = (f'@import "{ref("sheet-import", "sheet-import.css", css)}";\n'
                 f"body {{ background-image: url('{ref('sheet-url', 'sheet-url.png', css)}') }}\n"
                 f"h2 {{ background: url({ref('sheet-url-parent', '../sheet-parent-url.png', css)}) }}\n")
        imported = f"p {{ background: url({ref('sheet-import-url', 'sheet-import-url.png', css)}) }}\n"
        style_imported = f"td {{ background: url({ref('style-import-url', 'style-import-url.png', css)}) }}\n"

        self.write("/probe/probe.html", self.html("Probe", body, head))
        self.write("/probe/css/probe.css", sheet)
        self.write("/probe/css/sheet-import.css", imported)
        self.write("/probe/css/style-import.css", style_imported)
        self.write("/probe/probe.js", "window.probe = true;\n")
        self.write("/probe/probe-frame.html", self.html("Probe frame", ["<p>In a frame.</p>"]))
        svg = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><title>{}</title></svg>\n'
        for kind, path in kinds:
            if path in self.paths:
                continue
            ext = os.path.splitext(path)[1]
            if ext in (".png", ".gif"):
                self.image(path)
            elif ext == ".svg":
                self.write(path, svg.format(path))
            elif ext in MEDIA:
                self.write(path, MEDIA[ext] + path.encode() + bytes(2048))
        missing = [p for _, p in kinds if p not in self.paths]
        assert not missing, missing
        with open(os.path.join(self.root, "probe.txt"), "w") as f:
            for kind, path in kinds:
                f.write(f"{kind} {path}\n")

    def build(self):
        self.shared()
        self.folders()
        self.probe()
        for i in range(self.pages):
            self.numbered_page(i)
        with open(os.path.join(self.root, "manifest.txt"), "w") as f:
            f.writelines(p + "\n" for p in sorted(self.paths))
        with open(os.path.join(self.root, "pages.txt"), "w") as f:
            f.writelines(self.page_path(i) + "\n" for i in range(self.pages))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    pages = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    if pages < 1:
        sys.exit("make_site: at least one page")
    Site(root, pages, seed).build()


if __name__ == "__main__":
    main()
