#!/usr/bin/env python3
"""Checks every #include between top-level folders against the tables of ARCHITECTURE.md.

    tools/check_layers.py [ROOT]

Exits 1 and names the file and line of each include the layer table and its named exceptions
do not allow, and fails too when a top-level folder of the tree is missing from the table or
the table names a folder that does not exist. It prints how many includes between top-level
folders run upward (to a higher layer), allowed or not, out of all of them: the named exceptions'
share, which should only shrink."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ROW = re.compile(r'^\|\s*(\d+)\s*\|\s*`([^`/]+)/`\s*\|[^|]*\|\s*([^|]+?)\s*\|\s*$')
EXCEPTION = re.compile(r'^\|\s*`([^`]+)`\s*\|\s*((?:`[^`]+`\s*)+)\|\s*([^|]+?)\s*\|\s*$')
QUOTED = re.compile(r'`([^`]+)`')
RANGE = re.compile(r'^layers? (\d+)(?: to (\d+))?$')
SOURCE_SUFFIXES = ('.h', '.cpp')
# Folders that are not part of the layering: version control, build output, caches.
IGNORED = {'.git', '.ci', 'build', '.cache'}


def read_tables(path):
    layers, allowed, exceptions = {}, {}, []
    section = None
    with open(path, encoding='utf-8') as table:
        for number, line in enumerate(table, 1):
            if line.startswith('## '):
                section = line[3:].strip().lower()
                continue
            if section == 'layers':
                row = ROW.match(line)
                if row:
                    layer, folder, rule = int(row.group(1)), row.group(2), row.group(3).strip()
                    layers[folder] = layer
                    allowed[folder] = parse_rule(rule, path, number)
            elif section == 'named exceptions':
                row = EXCEPTION.match(line)
                if row:
                    for prefix in QUOTED.findall(row.group(2)):
                        exceptions.append((row.group(1), prefix))
    if not layers:
        raise SystemExit(f'{path}: no layer table found')
    return layers, allowed, exceptions


def parse_rule(rule, path, number):
    if rule == 'every folder':
        return 'all'
    if rule == 'nothing':
        return (1, 0)
    found = RANGE.match(rule)
    if not found:
        raise SystemExit(f'{path}:{number}: cannot read the rule "{rule}"')
    low = int(found.group(1))
    return (low, int(found.group(2) or low))


def check(root):
    layers, allowed, exceptions = read_tables(os.path.join(root, 'ARCHITECTURE.md'))
    problems = []
    between, upward = 0, 0
    present = {entry for entry in os.listdir(root)
               if os.path.isdir(os.path.join(root, entry)) and entry not in IGNORED}
    for folder in sorted(present - set(layers)):
        problems.append(f'{folder}/: a top-level folder missing from ARCHITECTURE.md')
    for folder in sorted(set(layers) - present):
        problems.append(f'{folder}/: in ARCHITECTURE.md but not in the tree')
    for folder in sorted(present & set(layers)):
        rule = allowed[folder]
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                with open(path, encoding='utf-8', errors='replace') as source:
                    for number, line in enumerate(source, 1):
                        found = INCLUDE.match(line)
                        if not found:
                            continue
                        included = found.group(1)
                        target = included.split('/', 1)[0]
                        if target == folder or target not in layers or rule == 'all':
                            continue
                        between += 1
                        if layers[target] < layers[folder]:
                            upward += 1
                        low, high = rule
                        if low <= layers[target] <= high:
                            continue
                        if any(relative.startswith(source) and included.startswith(prefix)
                               for source, prefix in exceptions):
                            continue
                        problems.append(f'{relative}:{number}: {folder}/ (layer {layers[folder]}) '
                                        f'may not include "{included}" (layer {layers[target]})')
    return problems, between, upward


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    problems, between, upward = check(os.path.abspath(root))
    share = 100.0 * upward / between if between else 0.0
    print(f'{upward} of {between} includes between top-level folders run upward ({share:.2f} %)')
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} include(s) against the layer order of ARCHITECTURE.md')
        return 1
    print('every include follows ARCHITECTURE.md')
    return 0


if __name__ == '__main__':
    sys.exit(main())
