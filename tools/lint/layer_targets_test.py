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
project(layers LANGUAGES NONE)
include({MODULE})
brimstow_read_layers(${{CMAKE_CURRENT_SOURCE_DIR}}/cmake/layers.txt)
add_library(Images INTERFACE)
add_library(Database INTERFACE)
add_subdirectory(Kit)
get_property(targets GLOBAL PROPERTY BRIMSTOW_LAYER_TARGETS_Kit)
foreach(target IN LISTS targets)
  get_target_property(links ${{target}} INTERFACE_LINK_LIBRARIES)
  message(STATUS "layer ${{target}}: ${{links}}")
endforeach()
'''

LINKS = '''
set(KIT_LINK_Shots Images)
set(KIT_LINK_Storage Database)
'''


class Layers(unittest.TestCase):
    def configure(self, links=LINKS, folders=('Base', 'Shots')):
        """The layers' links by target, or the error that stopped configuration."""
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / 'cmake').mkdir()
        (root / 'cmake/layers.txt').write_text(LAYERS)
        (root / 'CMakeLists.txt').write_text(TOP)
        for folder in folders:
            (root / 'Kit' / folder).mkdir(parents=True)
            (root / 'Kit' / folder / 'A.h').write_text('#pragma once\n')
        (root / 'Kit/CMakeLists.txt').write_text(links + 'brimstow_layers(Kit LINKS KIT_LINK)\n')
        done = subprocess.run([CMAKE, '-S', root, '-B', root / 'build', '-G', 'Ninja'],
                              capture_output=True, text=True)
        if done.returncode != 0:
            return ' '.join(done.stderr.split())
        return dict(re.findall(r'-- layer (\S+): (.*)', done.stdout))

    def test_every_listed_folder_is_a_target_with_its_links(self):
        self.assertEqual(self.configure(), {
            'Kit_Base': 'links-NOTFOUND',
            'Kit_Storage': 'Kit_Base;Database',
            'Kit_Shots': 'Kit_Storage;Images',
        })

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
