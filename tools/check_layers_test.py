#!/usr/bin/env python3
"""Tests of tools/check_layers.py on small planted trees, and of the real tree's table."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CHECK = os.path.join(HERE, 'check_layers.py')

TABLE = """# layers

## Layers

| layer | folder | what lives there | may include |
| --- | --- | --- | --- |
| 0 | `tests/` | tests | every folder |
| 1 | `ui/` | screens | layers 1 to 3 |
| 2 | `model/` | state | layers 2 to 3 |
| 3 | `engine/` | platform | nothing |

## Named exceptions

| from | includes | why |
| --- | --- | --- |
| `model/` | `ui/Seam.h` | planted exception |
"""


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class PlantedTree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.write('ARCHITECTURE.md', TABLE)
        self.write('engine/Window.h', '#pragma once\n#include <string>\n')
        self.write('model/Board.h', '#pragma once\n#include "engine/Window.h"\n#include "ui/Seam.h"\n')
        self.write('ui/Screen.cpp', '#include "model/Board.h"\n#include "engine/Window.h"\n')
        self.write('ui/Seam.h', '#pragma once\n')
        self.write('tests/BoardTest.cpp', '#include "ui/Screen.h"\n')

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as out:
            out.write(text)

    def test_a_tree_that_follows_the_table_passes(self):
        result = run_check(self.root)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_wrong_way_include_fails_naming_its_file_and_line(self):
        self.write('engine/Window.cpp', '#include "engine/Window.h"\n\n#include "model/Board.h"\n')
        result = run_check(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn('engine/Window.cpp:3:', result.stdout)
        self.assertIn('"model/Board.h"', result.stdout)

    def test_an_exception_allows_only_the_path_it_names(self):
        self.write('ui/Other.h', '#pragma once\n')
        self.write('model/Tile.cpp', '#include "ui/Other.h"\n')
        result = run_check(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn('model/Tile.cpp:1:', result.stdout)
        self.assertNotIn('model/Board.h', result.stdout)

    def test_the_upward_share_counts_allowed_includes_and_leaves_out_the_free_folders(self):
        # The exception's include counts as upward; the tests' includes count not at all.
        result = run_check(self.root)
        self.assertIn('1 of 4 includes between top-level folders run upward (25.00 %)', result.stdout)
        self.write('ui/Panel.cpp', '#include "model/Board.h"\n#include "ui/Seam.h"\n')
        result = run_check(self.root)
        self.assertIn('1 of 5 includes between top-level folders run upward (20.00 %)', result.stdout)

    def test_a_folder_missing_from_the_table_fails(self):
        self.write('rules/Rule.h', '#pragma once\n')
        result = run_check(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn('rules/: a top-level folder missing', result.stdout)

    def test_a_table_row_without_its_folder_fails(self):
        shutil.rmtree(os.path.join(self.root, 'tests'))
        result = run_check(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn('tests/: in ARCHITECTURE.md but not in the tree', result.stdout)


class RealTree(unittest.TestCase):
    def test_the_tree_follows_its_table(self):
        result = run_check(ROOT)
        self.assertEqual(result.returncode, 0, result.stdout[-4000:])


if __name__ == '__main__':
    unittest.main()
