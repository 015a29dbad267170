#!/usr/bin/env python3
"""Serves the sample cross-promotion catalogue on 127.0.0.1 and writes a copy of the game's
settings whose only change is the catalogue address. Prints the --settings option to pass to
the game, then serves until interrupted. Nothing is served beyond the loopback address."""

import argparse
import functools
import http.server
import json
import pathlib
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
import icons  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SETTINGS_KEY = "PromoCatalogueUrl"
BASE_PLACEHOLDER = "@BASE@"  # the catalogue's stand-in for the address it is served from
PAGE = """<!doctype html><meta charset="utf-8"><title>{title}</title>
<h1>{title}</h1><p>{description}</p><p>A sample store page of the cross-promotion catalogue.</p>
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        sys.stderr.write("serve-promo: " + (fmt % args) + "\n")


def build_site(site, base):
    (site / "icons").mkdir(parents=True, exist_ok=True)
    (site / "games").mkdir(exist_ok=True)
    icons.write_icons(site / "icons")
    text = (HERE / "catalogue.json").read_text(encoding="utf-8").replace(BASE_PLACEHOLDER, base)
    (site / "catalogue.json").write_text(text, encoding="utf-8")
    for item in json.loads(text)["items"]:
        page = PAGE.format(title=item["title"], description=item["description"])
        (site / "games" / (item["key"] + ".html")).write_text(page, encoding="utf-8")


def write_settings(source, target, url):
    settings = json.loads(source.read_text(encoding="utf-8"))
    settings[SETTINGS_KEY] = url
    target.write_text(json.dumps(settings, indent=4) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: any free one)")
    parser.add_argument("--out", type=pathlib.Path, help="folder for the site and the settings copy")
    parser.add_argument("--settings", type=pathlib.Path, default=ROOT / "content" / "settings.json",
                        help="the settings file to copy")
    args = parser.parse_args()

    out = args.out or pathlib.Path(tempfile.mkdtemp(prefix="quillory-promo-"))
    site = out / "site"
    site.mkdir(parents=True, exist_ok=True)
    handler = functools.partial(QuietHandler, directory=str(site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    base = "http://127.0.0.1:%d" % server.server_address[1]
    build_site(site, base)
    settings = out / "settings.json"
    write_settings(args.settings, settings, base + "/catalogue.json")

    print("--settings %s" % settings, flush=True)
    sys.stderr.write("serve-promo: catalogue at %s/catalogue.json (Ctrl-C to stop)\n" % base)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
