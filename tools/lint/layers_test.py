#!/usr/bin/python3
"""Tests of tools/lint/layers on includes in a small tree of its own."""
import pathlib
import runpy
import tempfile
import types
import unittest

HERE = pathlib.Path(__file__).resolve().parent
# The checker is a script without a .py name: run its definitions and use them by name.
layers = types.SimpleNamespace(**runpy.run_path(str(HERE / 'layers')))

LAYERS = '''
[CameraMachine]
Engine:
Models: Engine

[BrimstowKit]
Base:
Storage: Base   # a comment
Shots: Storage

[Brimstow]
Values:
Model: Values
Gallery: Model
Shell: Gallery
'''

# (case, file, include line, what the one fault says)
FLAGGED = [
    ('upward, quoted', 'BrimstowKit/Storage/A.cpp', '#include "BrimstowKit/Shots/CardListing.h"',
     'BrimstowKit/Storage does not stand on BrimstowKit/Shots'),
    ('upward, angle brackets', 'BrimstowKit/Storage/A.h', '#include <BrimstowKit/Shots/CardListing.h>',
     'BrimstowKit/Storage does not stand on BrimstowKit/Shots'),
    ('upward, spaced directive', 'BrimstowKit/Base/A.cpp', '  #  include<BrimstowKit/Storage/SQLite.h>',
     'BrimstowKit/Base does not stand on BrimstowKit/Storage'),
    ('upward through ..', 'BrimstowKit/Storage/A.cpp', '#include "BrimstowKit/Storage/../Shots/PlaceRule.h"',
     'without ., .. or //'),
    ('.. in angle brackets', 'BrimstowKit/Shots/A.cpp', '#include <BrimstowKit/Shots/../Storage/SQLite.h>',
     'without ., .. or //'),
    ('a . part', 'BrimstowKit/Shots/A.cpp', '#include "BrimstowKit/./Shots/PlaceRule.h"', 'without ., .. or //'),
    ('an empty part', 'BrimstowKit/Shots/A.cpp', '#include "BrimstowKit/Shots//PlaceRule.h"', 'without ., .. or //'),
    ('relative to the file', 'BrimstowKit/Storage/A.cpp', '#include "../Shots/PlaceRule.h"', 'path from the top'),
    ('beside the file', 'BrimstowKit/Shots/A.cpp', '#include "PlaceRule.h"', 'path from the top'),
    ('no folder', 'BrimstowKit/Shots/A.cpp', '#include <BrimstowKit/Error.h>', 'path from the top'),
    ('the kit includes the application', 'BrimstowKit/Shots/A.cpp', '#include <Brimstow/Model/AppModel.h>',
     'BrimstowKit does not stand on Brimstow'),
    ('the kit includes the engine', 'BrimstowKit/Shots/A.cpp', '#include "CameraMachine/Engine/Machine.h"',
     'BrimstowKit does not stand on CameraMachine'),
    ('the engine upward', 'CameraMachine/Engine/A.h', '#include <CameraMachine/Models/CameraModel.h>',
     'CameraMachine/Engine does not stand on CameraMachine/Models'),
    ('the engine includes the kit', 'CameraMachine/Models/A.h', '#include <BrimstowKit/Base/Error.h>',
     'CameraMachine does not stand on BrimstowKit'),
    ('a library beside the standard one', 'CameraMachine/Engine/A.h', '#include <gsl/gsl>',
     'the C++ standard library only'),
    ('a library with a dot', 'CameraMachine/Engine/A.h', '#include <nlohmann/json.hpp>', 'the C++ standard library only'),
    ('Qt in the engine', 'CameraMachine/Models/A.cpp', '#include <QString>', 'the C++ standard library only'),
    ('a C header by its C name', 'CameraMachine/Engine/A.cpp', '#include <stdint.h>', 'the C++ standard library only'),
    ('a header dropped from C++20', 'CameraMachine/Engine/A.cpp', '#include <ciso646>', 'the C++ standard library only'),
    ('a header named by a macro', 'CameraMachine/Engine/A.cpp', '#include ENGINE_EXTRA', 'not a macro'),
    ('the application through ..', 'Brimstow/Shell/A.cpp', '#include "BrimstowKit/Shots/../Storage/SQLite.h"',
     'without ., .. or //'),
    ('the application upward', 'Brimstow/Gallery/A.cpp', '#include "Brimstow/Shell/Window.h"',
     'Brimstow/Gallery does not stand on Brimstow/Shell'),
    ('the application\'s values on the model', 'Brimstow/Values/A.h', '#include <Brimstow/Model/AppModel.h>',
     'Brimstow/Values does not stand on Brimstow/Model'),
    ('the application beside the file', 'Brimstow/Shell/A.cpp', '#include "A.moc"', 'path from the top'),
    ('the engine includes the application', 'CameraMachine/Models/A.h', '#include "Brimstow/Model/Page.h"',
     'CameraMachine does not stand on Brimstow'),
]

# (case, file, include line)
NOT_FLAGGED = [
    ('downward, quoted', 'BrimstowKit/Shots/A.cpp', '#include "BrimstowKit/Storage/SQLite.h"'),
    ('two layers down, angle brackets', 'BrimstowKit/Shots/A.h', '#include <BrimstowKit/Base/Error.h>'),
    ('its own folder', 'BrimstowKit/Storage/A.cpp', '#include "BrimstowKit/Storage/SQLite.h"'),
    ('the bottom layer itself', 'BrimstowKit/Base/A.cpp', '#include <BrimstowKit/Base/Error.h>'),
    ('Qt in the kit', 'BrimstowKit/Base/A.h', '#include <QString>'),
    ('libraries in the kit', 'BrimstowKit/Shots/A.cpp', '#include <exiv2/exiv2.hpp>\n#include <sqlite3.h>'),
    ('standard headers in the engine', 'CameraMachine/Engine/A.h',
     '#include <vector>\n#include <string_view>\n#include <coroutine>\n#include <format>'),
    ('C headers by their C++ names', 'CameraMachine/Engine/A.cpp', '#include <cstdint>\n#include <cassert>'),
    ('the engine downward', 'CameraMachine/Models/A.cpp', '#include "CameraMachine/Engine/Machine.h"'),
    ('the application on the kit and the engine', 'Brimstow/Shell/A.cpp',
     '#include <BrimstowKit/Shots/CardListing.h>\n#include "CameraMachine/Models/CameraModel.h"'),
    ('the application on its own folders, downward', 'Brimstow/Shell/A.cpp',
     '#include "Brimstow/Model/AppModel.h"\n#include <Brimstow/Values/Page.h>'),
    ('the application on Qt', 'Brimstow/Shell/A.cpp', '#include <QQmlEngine>'),
    ('a commented-out include', 'BrimstowKit/Base/A.cpp', '// #include "BrimstowKit/Shots/CardListing.h"'),
]


class Tree(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / 'cmake').mkdir()
        (self.root / 'cmake/layers.txt').write_text(LAYERS)

    def faults(self, file, text):
        path = self.root / file
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'#pragma once\n\n{text}\n')
        try:
            return layers.check(self.root)
        finally:
            path.unlink()


class Includes(Tree):
    def test_flagged(self):
        for name, file, text, fault in FLAGGED:
            with self.subTest(name):
                faults = self.faults(file, text)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(f'{file}:3: '), faults)
                self.assertIn(fault, faults[0])

    def test_not_flagged(self):
        for name, file, text in NOT_FLAGGED:
            with self.subTest(name):
                self.assertEqual(self.faults(file, text), [])


class Graph(Tree):
    def test_a_folder_not_in_the_layers_file(self):
        faults = self.faults('BrimstowKit/Remote/A.cpp', '#include <QString>')
        self.assertEqual(faults, ['BrimstowKit/Remote/A.cpp: the folder BrimstowKit/Remote is not in cmake/layers.txt'])

    def test_a_cycle_is_refused(self):
        (self.root / 'cmake/layers.txt').write_text('[BrimstowKit]\nBase: Shots\nStorage: Base\nShots: Storage\n')
        with self.assertRaisesRegex(layers.LayersError, 'stands on itself'):
            layers.check(self.root)

    def test_a_folder_standing_on_an_unlisted_one_is_refused(self):
        (self.root / 'cmake/layers.txt').write_text('[BrimstowKit]\nBase:\nShots: Storage\n')
        with self.assertRaisesRegex(layers.LayersError, 'Shots stands on Storage, which it does not list'):
            layers.check(self.root)


if __name__ == '__main__':
    unittest.main()
