#!/usr/bin/env python3
"""Fails when a text of the windows has no finished Spanish translation.

Runs the project's lupdate step on a copy of the committed translation file,
so that a tr() text added to the sources and not translated shows up as
unfinished, then checks every translation: present, finished, with the same
placeholders (%1, %2, ...) and, where the source has an accelerator, one
accelerator of its own; lrelease's own report must count no unfinished or
untranslated text either.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d+)")


def accelerators(text):
    """The count of accelerator marks: an '&' before anything but another '&'."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    problems = []
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            kind = translation.get("type") if translation is not None else None
            if kind in ("vanished", "obsolete"):
                continue
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [form.text or "" for form in forms] if forms else \
                [translation.text or "" if translation is not None else ""]
            if kind == "unfinished" or any(not text.strip() for text in texts):
                problems.append(f"untranslated: {where}")
                continue
            for text in texts:
                wanted = set(PLACEHOLDER.findall(source))
                if forms:
                    wanted.discard("n")
                if set(PLACEHOLDER.findall(text)) != wanted:
                    problems.append(f"placeholders differ: {where} -> {text!r}")
                if accelerators(source) != accelerators(text):
                    problems.append(f"accelerators differ: {where} -> {text!r}")
    return count, problems


def source_texts(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    return {(context.findtext("name"), message.findtext("source"))
            for context in root.iter("context") for message in context.iter("message")}


def lrelease_problems(lrelease, ts_file, folder):
    """What lrelease itself says is unfinished or untranslated."""
    report = subprocess.run([lrelease, str(ts_file), "-qm", str(Path(folder) / "check.qm")],
                            check=True, capture_output=True, text=True).stdout
    generated = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)",
                          report)
    if not generated:
        return [f"lrelease gave no summary: {report!r}"]
    problems = []
    if generated.group(3) != "0":
        problems.append(f"lrelease: {generated.group(0)}")
    ignored = re.search(r"Ignored \d+ untranslated source text\(s\)", report)
    if ignored:
        problems.append(f"lrelease: {ignored.group(0)}")
    return problems


def main():
    update_script, committed, lrelease = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    with tempfile.TemporaryDirectory() as folder:
        updated = Path(folder) / committed.name
        shutil.copyfile(committed, updated)
        subprocess.run([str(update_script), str(updated)], check=True)
        count, problems = problems_of(updated)
        problems += lrelease_problems(lrelease, updated, folder)
        stale = source_texts(committed) - source_texts(updated)
    for context, source in sorted(stale):
        print(f"note: no longer in the sources: {context}: {source!r}")
    for problem in problems:
        print(problem)
    # lupdate finding nothing would mean it read no source, not that all is done.
    if count < 100:
        print(f"only {count} texts found: did lupdate read the sources?")
        return 1
    print(f"{count} texts, {len(problems)} problems"
          f"{' (run scripts/update-translations.sh and translate them)' if problems else ''}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
