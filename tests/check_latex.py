#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every line "Copiar como LaTeX" writes compiles in pdflatex, with amsmath and amssymb only,
and says what the plain line says: the letters and digits pdftotext reads from the PDF are those
of the plain lines, in the same order.

check_latex.py QUADRATIC_TABLE PDFLATEX PDFTOTEXT TABLE...
"""
import os
import subprocess
import sys
import tempfile
import unicodedata

# The radicals and brackets that grow with what they hold are glyphs of the extension font that
# carry no character of their own: named here, pdftotext reads them as what they are, not as the
# letter or digit in their place of the font.
GROWING = {"radical": "221A", "parenleft": "0028", "parenright": "0029"}
SIZES = ["big", "Big", "bigg", "Bigg", "tp", "bt", "ex", "vertex"]
PREAMBLE = r"""\documentclass{article}
\input glyphtounicode
""" + "".join(rf"\pdfglyphtounicode{{{name}{size}}}{{{code}}}" "\n"
              for name, code in GROWING.items() for size in SIZES) + r"""\pdfgentounicode=1
\usepackage[utf8]{inputenc}
\usepackage{amsmath}
\usepackage{amssymb}
\pagestyle{empty}
% A page as wide as PDF allows: a formula too long for a line runs past the margin, and pdftotext
% reads only what is on the page.
\setlength{\textwidth}{490cm}
\pdfpagewidth=500cm
\begin{document}
"""


def lines(tool, mode, table):
    output = subprocess.run([tool, mode], input=table, capture_output=True, check=True).stdout
    solved = []
    for row in output.decode("utf-8").splitlines():
        if not (row.startswith("EMPTY\t") or row.startswith("ERROR\t")):
            solved.append(row.split("\t"))
    return solved


def letters_and_digits(text):
    """What survives any typesetting: letters without their accents, and digits (x₁ is x1)."""
    decomposed = unicodedata.normalize("NFKD", text.replace("ı", "i"))  # the accented í's i
    return "".join(c for c in decomposed if c.isascii() and c.isalnum())


def main():
    tool, pdflatex, pdftotext, *tables = sys.argv[1:]
    table = b"".join(open(path, "rb").read() for path in tables)
    os.environ["LC_ALL"] = "C"  # decimal points, as the plain lines are written here
    plain, latex = lines(tool, "--resolution", table), lines(tool, "--latex", table)
    if len(plain) != len(latex) or any(len(p) != len(l) for p, l in zip(plain, latex)):
        sys.exit("the LaTeX lines are not the plain ones, one for one")
    print(f"{len(latex)} resolutions, {sum(map(len, latex))} lines", flush=True)

    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "lines.tex"), "w", encoding="utf-8") as document:
            document.write(PREAMBLE)
            for resolution in latex:
                for line in resolution:
                    document.write(line + "\n\n")
                document.write("\\clearpage\n")
            document.write("\\end{document}\n")
        run = subprocess.run([pdflatex, "-interaction=nonstopmode", "-halt-on-error", "lines.tex"],
                             cwd=folder, capture_output=True, text=True, errors="replace")
        log = open(os.path.join(folder, "lines.log"), encoding="latin-1").read()
        if run.returncode != 0:
            errors = [line for line in log.splitlines() if line.startswith("!")]
            sys.exit("pdflatex failed:\n" + "\n".join(errors[:10]))
        missing = [line for line in log.splitlines() if line.startswith("Missing character")]
        if missing:
            sys.exit("characters the fonts do not have:\n" + "\n".join(missing[:10]))
        read = subprocess.run([pdftotext, "-raw", "-enc", "UTF-8", "lines.pdf", "-"], cwd=folder,
                              capture_output=True, check=True).stdout.decode("utf-8")

    expected = letters_and_digits("".join("".join(resolution) for resolution in plain))
    seen = letters_and_digits(read)
    if seen != expected:
        at = next((i for i, (e, s) in enumerate(zip(expected, seen)) if e != s),
                  min(len(expected), len(seen)))
        sys.exit(f"the PDF says otherwise at letter {at}:\n"
                 f"  plain: …{expected[max(0, at - 40):at + 40]}…\n"
                 f"  PDF:   …{seen[max(0, at - 40):at + 40]}…")
    print(f"pdflatex compiled them; pdftotext reads the plain lines' {len(expected)} letters "
          "and digits")


if __name__ == "__main__":
    main()
