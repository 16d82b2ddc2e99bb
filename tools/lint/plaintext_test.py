#!/usr/bin/python3
"""Tests of tools/lint/plaintext on small QML sources."""
import pathlib
import runpy
import textwrap
import types
import unittest

HERE = pathlib.Path(__file__).resolve().parent
# The checker is a script without a .py name: run its definitions and use them by name.
plaintext = types.SimpleNamespace(**runpy.run_path(str(HERE / 'plaintext')))


def found(source, tooltip_allowed=False):
    return [what for _, what in plaintext.findings(textwrap.dedent(source), tooltip_allowed)]


FLAGGED = [
    ('a Text without a format', 'Text { text: name }', ['a Text without textFormat: Text.PlainText']),
    ('a Label without a format', 'Label {\n    text: name\n}', ['a Label without textFormat: Text.PlainText']),
    ('a rich format', 'Text { text: name; textFormat: Text.RichText }',
     ['a Text without textFormat: Text.PlainText']),
    ('the format only in a nested object', 'Label {\n    Text { textFormat: Text.PlainText }\n}',
     ['a Label without textFormat: Text.PlainText']),
    ('a nested Text without one', 'Text {\n    textFormat: Text.PlainText\n    Text { text: name }\n}',
     ['a Text without textFormat: Text.PlainText']),
    ('a content item', 'Button {\n    contentItem: Label { text: name }\n}',
     ['a Label without textFormat: Text.PlainText']),
    ('a ToolTip object', 'ToolTip { text: failure }', ['a ToolTip object: use PlainToolTip']),
    ('an attached tooltip', 'Button {\n    ToolTip.text: name\n}', ['an attached ToolTip.text: use PlainToolTip']),
    ('an allow comment without its reason', 'Button {\n    // own text:\n    ToolTip.text: name\n}',
     ['an attached ToolTip.text: use PlainToolTip']),
    ('an allow comment two lines above', '// own text: a label\n\nText { text: qsTr("A") }',
     ['a Text without textFormat: Text.PlainText']),
    ('a placeholder text', 'TextField {\n    placeholderText: name\n}',
     ['a placeholderText: show a plain Text while the field is empty']),
    ('a placeholder text on one line', 'TextField { placeholderText: name; text: nickname }',
     ['a placeholderText: show a plain Text while the field is empty']),
]

NOT_FLAGGED = [
    ('a plain Text', 'Text {\n    text: name\n    textFormat: Text.PlainText\n}'),
    ('a plain Label on one line', 'Label { textFormat: Text.PlainText; text: name }'),
    ('an allow comment above', '// own text: a fixed title\nLabel { text: qsTr("Vault") }'),
    ('an allow comment in the body', 'Text {\n    // own text: a fixed title\n    text: qsTr("Vault")\n}'),
    ('an allowed attached tooltip', 'Button {\n    // own text: a fixed label\n    ToolTip.text: qsTr("Back")\n}'),
    ('a PlainToolTip', 'PlainToolTip { text: failure }'),
    ('the names in strings and comments', 'Item {\n    // a Text { here\n    property string s: "Label {"\n}'),
    ('other types ending in the names', 'TextField { text: name }\nMyLabel { text: name }'),
    ('a property of the type', 'property Text shown: null'),
    ('an allowed placeholder text', 'TextField {\n    // own text: a fixed hint\n    placeholderText: qsTr("Name")\n}'),
    ('the placeholder colour and a read of the text',
     'TextField {\n    placeholderTextColor: grey\n    Text { text: field.placeholderText; textFormat: Text.PlainText }\n}'),
]


class Findings(unittest.TestCase):
    def test_flagged(self):
        for name, source, expected in FLAGGED:
            with self.subTest(name):
                self.assertEqual(found(source), expected)

    def test_not_flagged(self):
        for name, source in NOT_FLAGGED:
            with self.subTest(name):
                self.assertEqual(found(source), [])

    def test_the_plain_tooltip_itself_may_be_a_tooltip(self):
        source = 'ToolTip {\n    contentItem: Text { text: tip.text; textFormat: Text.PlainText }\n}'
        self.assertEqual(found(source, tooltip_allowed=True), [])
        self.assertEqual(found(source), ['a ToolTip object: use PlainToolTip'])

    def test_lines_are_those_of_the_source(self):
        source = 'Item {\n    Text { textFormat: Text.PlainText }\n    Label { text: "{" }\n}'
        self.assertEqual(plaintext.findings(source), [(3, 'a Label without textFormat: Text.PlainText')])


if __name__ == '__main__':
    unittest.main()
