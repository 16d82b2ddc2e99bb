#!/usr/bin/python3
"""Tests of brimstow_layers (cmake/Module.cmake): the targets it makes from a small layers file.

  layer_targets_test.py [CMAKE]    runs CMAKE (default: cmake on PATH) on projects of its own
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

MODULE = pathlib.Path(__file__).resolve().parents[2] / 'cmake/Module.cmake'
CMAKE = sys.argv.pop(1) if len(sys.argv) > 1 else shutil.which('cmake')

LAYERS = '''
[Kit]
Base:
Storage: Base     # listed, with no folder yet
Shots: Storage
'''

TOP = f'''
cmake_minimum_required(VERSION 3.25)
project(layers LANGUAGES LANGUAGE)
include({MODULE})
brimstow_read_layers(${{CMAKE_CURRENT_SOURCE_DIR}}/cmake/layers.txt)
add_library(Images INTERFACE)
add_library(Database INTERFACE)
add_subdirectory(Kit)
get_property(targets GLOBAL PROPERTY BRIMSTOW_LAYER_TARGETS_Kit)
foreach(target IN LISTS targets)
  get_target_property(links ${{target}} INTERFACE_LINK_LIBRARIES)
  message(STATUS "layer ${{target}}: ${{links}}")
  get_target_property(type ${{target}} TYPE)
  message(STATUS "type ${{target}}: ${{type}}")
endforeach()
'''

LINKS = '''
set(KIT_LINK_Shots Images)
set(KIT_LINK_Storage Database)
'''


class Layers(unittest.TestCase):
    def configure(self, links=LINKS, folders=('Base', 'Shots'), options='', sources=(), report='layer', after=''):
        """The layers' links (or, for report 'type', their target types) by target, or the error
        that stopped configuration. `sources` are C++ files to add below Kit/, `options` what
        follows the LINKS argument of brimstow_layers, `after` what follows the call."""
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / 'cmake').mkdir()
        (root / 'cmake/layers.txt').write_text(LAYERS)
        (root / 'CMakeLists.txt').write_text(TOP.replace('LANGUAGES LANGUAGE', 'LANGUAGES CXX' if sources or options else 'LANGUAGES NONE'))
        for folder in folders:
            (root / 'Kit' / folder).mkdir(parents=True)
            (root / 'Kit' / folder / 'A.h').write_text('#pragma once\n')
        for source in sources:
            (root / 'Kit' / source).write_text('int answer() { return 42; }\n')
        (root / 'Kit/CMakeLists.txt').write_text(links + f'brimstow_layers(Kit LINKS KIT_LINK {options})\n' + after)
        done = subprocess.run([CMAKE, '-S', root, '-B', root / 'build', '-G', 'Ninja'],
                              capture_output=True, text=True)
        if done.returncode != 0:
            return ' '.join(done.stderr.split())
        return dict(re.findall(rf'-- {report} (\S+): (.*)', done.stdout))

    def test_every_listed_folder_is_a_target_with_its_links(self):
        self.assertEqual(self.configure(), {
            'Kit_Base': 'links-NOTFOUND',
            'Kit_Storage': 'Kit_Base;Database',
            'Kit_Shots': 'Kit_Storage;Images',
        })

    def test_the_target_types(self):
        interface, static = 'INTERFACE_LIBRARY', 'STATIC_LIBRARY'
        # A static library of headers alone: a QML module adds its sources later.
        later = 'foreach(t Kit_Base Kit_Shots)\n  set_target_properties(${t} PROPERTIES LINKER_LANGUAGE CXX)\nendforeach()\n'
        # (case, options, sources, the type of Kit_Base, Kit_Storage (no folder), Kit_Shots)
        cases = [
            ('headers only', '', (), interface, interface, interface),
            ('a C++ file', '', ('Shots/A.cpp',), interface, interface, static),
            ('static: every folder there is', 'STATIC', (), static, interface, static),
            ('the only C++ file excluded', 'EXCLUDE "/Shots/main\\\\.cpp$"', ('Shots/main.cpp',),
             interface, interface, interface),
            ('another C++ file kept', 'EXCLUDE "/Shots/main\\\\.cpp$"', ('Shots/main.cpp', 'Shots/A.cpp'),
             interface, interface, static),
        ]
        for name, options, sources, base, storage, shots in cases:
            with self.subTest(name):
                made = self.configure(options=options, sources=sources, report='type',
                                      after=later if 'STATIC' in options else '')
                self.assertEqual(made,
                                 {'Kit_Base': base, 'Kit_Storage': storage, 'Kit_Shots': shots})

    def test_a_folder_the_layers_file_lacks_fails(self):
        error = self.configure(folders=('Base', 'Shots', 'Remote'))
        self.assertIsInstance(error, str)
        self.assertIn('Kit/Remote is not in cmake/layers.txt', error)

    def test_links_for_a_folder_the_layers_file_lacks_fail(self):
        error = self.configure(links=LINKS + 'set(KIT_LINK_Remote Database)\n')
        self.assertIsInstance(error, str)
        self.assertIn('KIT_LINK_Remote names a folder that cmake/layers.txt does not list for Kit', error)


if __name__ == '__main__':
    unittest.main()
