#!/usr/bin/python3
"""Tests of tools/lint/words on small C++ sources and trees."""
import pathlib
import runpy
import tempfile
import textwrap
import types
import unittest

HERE = pathlib.Path(__file__).resolve().parent
# The checker is a script without a .py name: run its definitions and use them by name.
words = types.SimpleNamespace(**runpy.run_path(str(HERE / 'words')))


def found(source):
    return [literal for _, literal in words.findings(textwrap.dedent(source))]


FLAGGED = [
    ('a plain literal', 'post("开机");', ['"开机"']),
    ('inside QStringLiteral', 'm_vault->post(QStringLiteral("找"));', ['"找"']),
    ('a u8 literal', 'auto w = u8"取消";', ['u8"取消"']),
    ('a u literal', 'auto w = u"取消";', ['u"取消"']),
    ('a U literal', 'auto w = U"取消";', ['U"取消"']),
    ('a wide literal', 'auto w = L"取消";', ['L"取消"']),
    ('a raw string', 'auto w = R"(写回)";', ['R"(写回)"']),
    ('a u8 raw string with a delimiter', 'auto w = u8R"x(写")回)x";', ['u8R"x(写")回)x"']),
    ('a raw string over lines', 'auto w = R"(first\n第二)";', ['R"(first\n第二)"']),
    ('a character literal', "char16_t c = u'中';", ["u'中'"]),
    ('a mixed text', 'post("App Store 版");', ['"App Store 版"']),
    ('full-width punctuation', 'auto s = "（";', ['"（"']),
    ('after an escaped quote', r'auto s = "say \"戳\"";', [r'"say \"戳\""']),
    ('a universal character name', r'auto s = "\u6233";', [r'"\u6233"']),
    ('a long universal character name', r'auto s = U"\U00006233";', [r'U"\U00006233"']),
    ('UTF-8 bytes as hexadecimal escapes', r'auto s = "\xe6\x88\xb3";', [r'"\xe6\x88\xb3"']),
    ('UTF-8 bytes as octal escapes', r'auto s = "\346\210\263";', [r'"\346\210\263"']),
    ('a literal after a comment on its line', 'f(/* 注 */ "戳");', ['"戳"']),
    ('a literal in a directive', '#define WORD "开机"\nf(WORD);', ['"开机"']),
    ('a literal in a continued directive', '#define WORD \\\n    "开机"\nf(WORD);', ['"开机"']),
    ('each literal of a line', 'post(on ? "打开" : "关闭");', ['"打开"', '"关闭"']),
]

NOT_FLAGGED = [
    ('a line comment', 'post(In::on); // 开机帧'),
    ('a block comment', '/* 相机的\n   开机帧 */ post(In::on);'),
    ('a comment after a string holding slashes', 'auto s = "//"; // 开机'),
    ('a raw string holding a comment opener', 'auto s = R"(/*)"; // 开机 */'),
    ('an ASCII literal', 'post("ON");'),
    ('arrows and middle dots', 'auto s = "a→b·c ≠ d";'),
    ('an ASCII escape', r'auto s = "\x41\n\u00e9";'),
    ('an include', '#include "CameraMachine/Models/CameraWords.h"'),
    ('a name spelled with constants', 'post(QString::fromUtf8(machine::CameraWords::Inputs::on));'),
]


class Findings(unittest.TestCase):
    def test_flagged(self):
        for name, source, expected in FLAGGED:
            with self.subTest(name):
                self.assertEqual(found(source), expected, source)

    def test_not_flagged(self):
        for name, source in NOT_FLAGGED:
            with self.subTest(name):
                self.assertEqual(found(source), [], source)

    def test_the_line_is_that_of_the_literal(self):
        source = '// 注\nvoid f()\n{\n    post(\n        "戳");\n}\n'
        self.assertEqual(words.findings(source), [(5, '"戳"')])


class Tree(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write('Brimstow/Model/A.cpp', 'void a()\n{\n    post("找");\n}\n')
        self.write('CameraMachine/Models/VaultWords.h', 'constexpr char find[] = "找";\n')
        self.write('tests/Brimstow/ATests.cpp', 'post("找");\n')
        self.write('bench/Gallery.cpp', 'post("找");\n')
        self.write('build/B.cpp', 'post("找");\n')

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def allowed(self, text):
        path = self.root / 'allowed.txt'
        path.write_text(text)
        return words.read_allowed(path)

    def test_only_product_code_outside_the_vocabulary_fails_and_the_fault_names_file_and_line(self):
        faults = words.check(self.root, [])
        self.assertEqual(len(faults), 1, faults)
        self.assertTrue(faults[0].startswith('Brimstow/Model/A.cpp:3: the literal "找"'), faults)
        self.assertIn('vocabulary constant of CameraMachine/Models/*Words.h', faults[0])

    def test_a_words_header_outside_the_models_folder_is_no_vocabulary(self):
        for relative in ('Brimstow/Runners/RunnerWords.h', 'CameraMachine/Engine/EngineWords.h',
                         'BrimstowKit/CameraLink/CameraWords.h', 'CameraMachine/Models/Sub/SubWords.h'):
            with self.subTest(relative):
                self.write(relative, 'constexpr char on[] = "开机";\n')
                self.assertTrue(any(fault.startswith(relative + ':1:') for fault in words.check(self.root, [])))
                (self.root / relative).unlink()

    def test_every_product_folder_and_c_file_is_read(self):
        for relative in ('BrimstowKit/Link/Presence.cpp', 'CameraMachine/Engine/Origin.h', 'syncentry/bridge.c'):
            with self.subTest(relative):
                self.write(relative, 'const char* on = "开机";\n')
                self.assertTrue(any(fault.startswith(relative + ':1:') for fault in words.check(self.root, [])))
                (self.root / relative).unlink()

    def test_an_entry_with_its_reason_lets_the_file_pass(self):
        for pattern in ('Brimstow/Model/A.cpp', 'Brimstow/Model/*.cpp'):
            with self.subTest(pattern):
                entries = self.allowed(f'# comment\n{pattern} | reviewed\n')
                self.assertEqual(words.check(self.root, entries), [])

    def test_an_entry_that_matches_no_file_with_a_literal_fails(self):
        self.write('Brimstow/Model/Clean.cpp', 'post(In::find); // 找\n')
        entries = self.allowed('Brimstow/Model/A.cpp | reviewed\nBrimstow/Model/Clean.cpp | was here once\n')
        faults = words.check(self.root, entries)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn('Brimstow/Model/Clean.cpp', faults[0])

    def test_an_entry_without_a_reason_is_refused(self):
        for text in ('Brimstow/Model/A.cpp\n', 'Brimstow/Model/A.cpp |\n', 'A.cpp | reason | more\n'):
            with self.subTest(text):
                with self.assertRaises(ValueError):
                    self.allowed(text)


if __name__ == '__main__':
    unittest.main()
