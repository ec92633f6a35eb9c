#!/usr/bin/env python3
"""Validates what `zelvorn-cli json` writes for each matrix file given against
docs/system.schema.json with a real JSON Schema validator, and checks that the
schema is strict enough to reject documents that break it.

usage: validate-system-json.py ZELVORN_CLI SCHEMA FILE.mat...
"""
import copy
import json
import subprocess
import sys

import jsonschema

cli, schema_path, *samples = sys.argv[1:]
with open(schema_path, encoding="utf-8") as schema_file:
    schema = json.load(schema_file)
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)

failures = 0
documents = []
for sample in samples:
    text = subprocess.run([cli, "json", sample], check=True, capture_output=True).stdout
    document = json.loads(text.decode("utf-8"))
    errors = [f"{list(e.absolute_path)}: {e.message}" for e in validator.iter_errors(document)]
    if errors:
        failures += 1
        print(f"{sample}: not valid:\n  " + "\n  ".join(errors))
    else:
        print(f"{sample}: valid, {len(document['nodes'])} nodes, {len(document['links'])} links")
    documents.append(document)


def changed(change):
    document = copy.deepcopy(documents[0])
    change(document)
    return document


def with_code(code, made_from=None, edited=None):
    """The system's code, the code it was made from (the same unless given) and
    whether it was edited since (false with a code unless given)."""
    made_from = code if made_from is None else made_from
    if edited is None and made_from is not None:
        edited = False
    return lambda d: d["system"].update(systemCode=code, madeFromCode=made_from, edited=edited)


# A file keeps no seed, so the tool writes no code; the window writes the one it
# shows after Create Matrix or Create from Code, and once the system is edited
# only the code it was made from.
for document in documents:
    system = document["system"]
    if (system["systemCode"], system["madeFromCode"], system["edited"]) != (None, None, None):
        failures += 1
        print("a system read from a file has a system code")
for code in ["30x30-15-B4-3349721418", "10x10-4-G1-0", "99x99-49-R12cr-4294967295", "40x40-18-R9c-1007"]:
    for what, change in [("system code", with_code(code)),
                         ("edited system made from", with_code(None, code, True))]:
        errors = [e.message for e in validator.iter_errors(changed(change))]
        if errors:
            failures += 1
            print(f"the schema refuses {what} {code}: {errors}")


# Each of these breaks one promise of the format; the schema must say so.
breakages = {
    "no links": lambda d: d.pop("links"),
    "an unknown key": lambda d: d["system"].update(extra=1),
    "a node type no node has": lambda d: d["nodes"][0].update(type="ROUTER"),
    "node number 0": lambda d: d["nodes"][0].update(number=0),
    "a message longer than a cell holds": lambda d: d["nodes"][0].update(message="x" * 64),
    "ICE without a rating": lambda d: d["nodes"][0].update(ice={"name": "White Access"}),
    "a file value that is no whole number": lambda d: d["nodes"].append(
        dict(d["nodes"][0], files=[{"name": "F", "sizeMp": 1, "valueNY": 1.5}])),
    "a link of three nodes": lambda d: d["links"].append([1, 2, 3]),
    "a format version to come": lambda d: d["format"].update(version=2),
    "a system code that is the security code's number": with_code(0),
    "a system code without its seed": with_code("30x30-15-B4"),
    "a system code with no security code": with_code("30x30-15-4-7"),
    "no system code key": lambda d: d["system"].pop("systemCode"),
    "no made-from key": lambda d: d["system"].pop("madeFromCode"),
    "no edited key": lambda d: d["system"].pop("edited"),
    "an edited system whose code still makes it": with_code("10x10-4-G1-0", edited=True),
    "an unedited system without its code": with_code(None, "10x10-4-G1-0", False),
    "a system code without the code it was made from":
        lambda d: d["system"].update(systemCode="10x10-4-G1-0"),
    "edited without a code it was made from": with_code(None, None, True),
    "an edited mark that is no boolean": with_code(None, "10x10-4-G1-0", "yes"),
    "a made-from code without its seed": with_code(None, "30x30-15-B4", True),
}
for what, change in breakages.items():
    if validator.is_valid(changed(change)):
        failures += 1
        print(f"the schema accepts {what}")

sys.exit(1 if failures else 0)
