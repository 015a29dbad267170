"""Rewrites one marked section of a document with a benchmark run's figures.

A section runs from `<!-- bench:NAME ... -->` to `<!-- /bench:NAME -->`; everything between is
replaced, the rest of the file is kept as it was, and a missing section is added at the end.
Each benchmark owns its own sections, so runs of different benchmarks never overwrite each
other's figures and edits to different sections merge.
"""
import datetime
import os
import platform
import re


def write_section(doc, name, body):
    start = (f"<!-- bench:{name} (written by the run on {datetime.date.today()}, "
             f"{platform.machine()}, {os.cpu_count()} cores) -->")
    end = f"<!-- /bench:{name} -->"
    block = f"{start}\n{body.rstrip()}\n{end}"
    with open(doc, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(rf"<!-- bench:{re.escape(name)}[ >].*?<!-- /bench:{re.escape(name)} -->",
                         re.S)
    if pattern.search(text):
        text = pattern.sub(lambda _: block, text, count=1)
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    with open(doc, "w", encoding="utf-8") as f:
        f.write(text)


def table(header, rows):
    """A Markdown table of rows of strings."""
    lines = ["| " + " | ".join(header) + " |", "|" + " --- |" * len(header)]
    lines += ["| " + " | ".join(str(c) for c in r) + " |" for r in rows]
    return "\n".join(lines)
