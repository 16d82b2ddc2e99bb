#!/usr/bin/python3
"""Tests of tools/lint/translations on small catalogues, QML sources and a tree extracted by lupdate."""
import pathlib
import runpy
import sys
import tempfile
import textwrap
import types
import unittest
import xml.etree.ElementTree as ElementTree

HERE = pathlib.Path(__file__).resolve().parent
# The checker is a script without a .py name: run its definitions and use them by name.
translations = types.SimpleNamespace(**runpy.run_path(str(HERE / 'translations')))
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else translations.LUPDATE


def message(xml):
    """The key and element of one <message> of a catalogue."""
    element = ElementTree.fromstring(xml)
    return translations.message_key('Context', element), element


def catalogue(language, messages):
    """A catalogue's text with one context holding the given <message> elements."""
    body = ''.join(f'    {each}\n' for each in messages)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}">\n'
            f'<context>\n    <name>Page</name>\n{body}</context>\n</TS>\n')


def finished(source, translation):
    return f'<message><source>{source}</source><translation>{translation}</translation></message>'


PLURAL_DE = '<message numerus="yes"><source>{}</source><translation>{}</translation></message>'


def forms(*texts):
    return ''.join(f'<numerusform>{text}</numerusform>' for text in texts)


MESSAGE_FAULTS = [
    ('unfinished', '<message><source>Open</source><translation type="unfinished">Öffnen</translation></message>',
     ['is unfinished']),
    ('vanished', '<message><source>Open</source><translation type="vanished">Öffnen</translation></message>',
     ['is vanished']),
    ('obsolete', '<message><source>Open</source><translation type="obsolete">Öffnen</translation></message>',
     ['is obsolete']),
    ('empty', '<message><source>Open</source><translation></translation></message>', ['is empty']),
    ('blank', '<message><source>Open</source><translation> </translation></message>', ['is empty']),
    ('unfinished and empty', '<message><source>Open</source><translation type="unfinished"/></message>',
     ['is unfinished', 'is empty']),
    ('no translation', '<message><source>Open</source></message>', ['has no translation']),
    ('a placeholder lost', finished('Copy %1 to %2', 'Kopiere %1'), ["has the placeholders ['1'] for ['1', '2']"]),
    ('a placeholder added', finished('Copy', 'Kopiere %1'), ["has the placeholders ['1'] for []"]),
    ('another number', finished('Copy %1', 'Kopiere %2'), ["has the placeholders ['2'] for ['1']"]),
    ('an empty plural form', PLURAL_DE.format('%n photos', forms('%n Foto', '')), ['has an empty plural form 2']),
    ('no plural form', PLURAL_DE.format('%n photos', ''), ['has no plural form']),
    ('a plural form without %n', PLURAL_DE.format('%n photos', forms('%n Foto', 'Fotos')),
     ['plural form 2 has no %n']),
    ('the one form of a language written as a word', PLURAL_DE.format('%n photos', forms('写真')),
     ['plural form 1 has no %n']),
    ('a word for one beside another placeholder', PLURAL_DE.format('%n photos on %1', forms('ein Foto auf %1',
                                                                                            '%n Fotos auf %1')),
     ['plural form 1 has no %n']),
    ('a plural form losing a number', PLURAL_DE.format('%n photos on %1', forms('%n Foto auf %1', '%n Fotos')),
     ["plural form 2 has the placeholders ['n'] for ['1', 'n']"]),
]

MESSAGE_PASSES = [
    ('finished', finished('Open', 'Öffnen')),
    ('placeholders reordered', finished('Copy %1 to %2', 'Nach %2 kopiere %1')),
    ('a placeholder repeated', finished('%1 of %1', '%1 von %1')),
    ('a locale placeholder for a plain one', finished('%L1 items', '%1 Objekte')),
    ('plural forms', PLURAL_DE.format('%n photos', forms('%n Foto', '%n Fotos'))),
    ('a locale count', PLURAL_DE.format('%Ln photos', forms('%n Foto', '%Ln Fotos'))),
    ('one written as a word', PLURAL_DE.format('%n photos', forms('ein Foto', '%n Fotos'))),
    ('one form only', PLURAL_DE.format('%n photos', forms('%n 枚の写真'))),
    ('placeholders beside the count', PLURAL_DE.format('%n photos on %1', forms('%n Foto auf %1', '%n Fotos auf %1'))),
]

QML_FLAGGED = [
    ('a text', 'Label { text: "Open" }', [('text', '"Open"')]),
    ('a title', '    title: \'Vault\'', [('title', "'Vault'")]),
    ('a placeholder', 'placeholderText: "Name"', [('placeholderText', '"Name"')]),
    ('an attached tooltip', 'ToolTip.text: "Back"', [('text', '"Back"')]),
    ('a tooltip', 'tooltip: "Back"', [('tooltip', '"Back"')]),
    ('a toolTip', 'toolTip: "Back"', [('toolTip', '"Back"')]),
    ('a label key', 'model: [{ value: "raw", label: "Raw files" }]', [('label', '"Raw files"')]),
    ('a message', 'message: "Failed"', [('message', '"Failed"')]),
    ('an informative text', 'informativeText: "Try again"', [('informativeText', '"Try again"')]),
    ('a detailed text', 'detailedText: "More"', [('detailedText', '"More"')]),
    ('both branches of a condition', 'text: ready ? "Done" : "Waiting"', [('text', '"Done"'), ('text', '"Waiting"')]),
    ('a concatenation', 'text: "Version " + version', [('text', '"Version "')]),
    ('beside a translation', 'text: qsTr("Open") + " now"', [('text', '" now"')]),
    ('a non-Latin letter', 'text: "写真"', [('text', '"写真"')]),
    ('a marker without its reason', 'text: "Open" // own text:', [('text', '"Open"')]),
    ('an unrelated comment', 'text: "Open" // the button', [('text', '"Open"')]),
    ('after a block comment', '/* a note */ text: "Open"', [('text', '"Open"')]),
    ('a block comment opener inside a string', 'text: "/*"; title: "Open"', [('title', '"Open"')]),
]

QML_PASSES = [
    ('a translation', 'text: qsTr("Open")'),
    ('a translation by id', 'text: qsTrId("open")'),
    ('a translation with its arguments', 'text: qsTr("%1 of %2").arg(count).arg("x")'),
    ('a symbol', 'text: "·"'),
    ('a number', 'text: "42 %"'),
    ('an own-text marker', 'text: "Brimstow" // own text: the name'),
    ('a not-translated marker', 'title: "RAW" // not translated: a format'),
    ('a comparison', 'text: kind === "video" ? qsTr("Video") : qsTr("Photo")'),
    ('a comparison on the right', 'text: "video" == kind ? qsTr("Video") : ""'),
    ('a call argument', 'text: Qt.formatDate(day, "yyyy")'),
    ('an object key', 'text: ({ "vault": qsTr("Vault") })[kind]'),
    ('another property', 'objectName: "openButton"'),
    ('a property that ends in a name', 'subtitle: "Open"; windowTitleText: "Open"'),
    ('a property of another name', 'symbol: "folder"'),
    ('in a line comment', '// text: "Open"'),
    ('in a block comment', '/* text: "Open" */'),
    ('in a string', 'property string s: "text: Open"'),
    ('the inner lines of a block comment', '/*\ntext: "Open"\n*/\ntext: qsTr("Close")'),
]


class MessageTests(unittest.TestCase):
    def test_faults(self):
        for name, xml, expected in MESSAGE_FAULTS:
            with self.subTest(name):
                self.assertEqual(translations.message_faults(*message(xml)), expected)

    def test_passes(self):
        for name, xml in MESSAGE_PASSES:
            with self.subTest(name):
                self.assertEqual(translations.message_faults(*message(xml)), [])

    def test_key_holds_context_source_disambiguation_and_plural(self):
        key, _ = message('<message numerus="yes"><source>%n items</source><comment>map</comment></message>')
        self.assertEqual(key, ('Context', '%n items', 'map', True))


class QmlTests(unittest.TestCase):
    def test_flagged(self):
        for name, source, expected in QML_FLAGGED:
            with self.subTest(name):
                self.assertEqual([(what, text) for _, what, text in translations.qml_findings(source)], expected)

    def test_passes(self):
        for name, source in QML_PASSES:
            with self.subTest(name):
                self.assertEqual(translations.qml_findings(source), [])

    def test_the_line_is_named(self):
        source = 'Item {\n    /* a\n    note */\n    Label { text: "Open" }\n}'
        self.assertEqual(translations.qml_findings(source), [(4, 'text', '"Open"')])


class TreeTests(unittest.TestCase):
    """The whole check over a small tree: lupdate extracts its sources and the catalogues must match."""

    SOURCE = textwrap.dedent('''\
        import QtQuick
        Item {
            property string a: qsTr("Open")
            property string b: qsTr("Close", "window")
            property string c: qsTr("%n photos", "", count)
        }
        ''')
    MESSAGES = [finished('Open', 'Öffnen'), '<message><source>Close</source><comment>window</comment>'
                '<translation>Schließen</translation></message>',
                PLURAL_DE.format('%n photos', forms('%n Foto', '%n Fotos'))]

    def tree(self, messages, qml=SOURCE):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = pathlib.Path(folder.name)
        (root / 'cmake').mkdir()
        (root / 'cmake/layers.txt').write_text('[Brimstow]\nPages:\n')
        (root / 'Brimstow/Pages').mkdir(parents=True)
        (root / 'Brimstow/Pages/Page.qml').write_text(qml)
        (root / 'translations').mkdir()
        (root / 'translations/brimstow_de.ts').write_text(catalogue('de', messages), encoding='utf-8')
        return root

    def faults(self, root):
        return translations.catalogue_faults(root, LUPDATE) + translations.qml_faults(root)

    def test_a_complete_tree_passes(self):
        self.assertEqual(self.faults(self.tree(self.MESSAGES)), [])

    def test_differences_from_extraction(self):
        cases = [
            ('a text not extracted', self.MESSAGES[1:], ['translations/brimstow_de.ts: Page "Open" is not in the '
                                                         'catalogue: extract it (update_translations)']),
            ('an entry no longer in the sources', self.MESSAGES + [finished('Gone', 'Weg')],
             ['translations/brimstow_de.ts: Page "Gone" is no longer in the sources']),
            ('another disambiguation', [self.MESSAGES[0], finished('Close', 'Schließen'), self.MESSAGES[2]],
             ['translations/brimstow_de.ts: Page "Close" (window) is not in the catalogue: extract it '
              '(update_translations)', 'translations/brimstow_de.ts: Page "Close" is no longer in the sources']),
            ('a plural written as a plain text', self.MESSAGES[:2] + [finished('%n photos', '%n Fotos')],
             ['translations/brimstow_de.ts: Page "%n photos" (plural) is not in the catalogue: extract it '
              '(update_translations)', 'translations/brimstow_de.ts: Page "%n photos" is no longer in the sources']),
        ]
        for name, messages, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.faults(self.tree(messages)), expected)

    def test_faults_name_file_and_message(self):
        messages = [self.MESSAGES[0].replace('<translation>', '<translation type="unfinished">')] + self.MESSAGES[1:]
        qml = self.SOURCE.replace('property string a', 'Label { text: "Now" }\n    property string a')
        self.assertEqual(self.faults(self.tree(messages, qml)), [
            'translations/brimstow_de.ts: Page "Open" is unfinished',
            'Brimstow/Pages/Page.qml:3: text is the untranslated text "Now": use qsTr, or mark the line '
            '"// own text: <why>" or "// not translated: <why>"'])

    def test_a_missing_lupdate_is_an_error(self):
        with self.assertRaises(translations.LintError):
            translations.catalogue_faults(self.tree(self.MESSAGES), '/nonexistent/lupdate')

    def test_an_unreadable_catalogue_is_an_error(self):
        root = self.tree(self.MESSAGES)
        (root / 'translations/brimstow_fr.ts').write_text('<TS><context>')
        with self.assertRaisesRegex(translations.LintError, 'brimstow_fr.ts: cannot be read'):
            translations.catalogue_faults(root, LUPDATE)

    def test_no_catalogue(self):
        root = self.tree(self.MESSAGES)
        (root / 'translations/brimstow_de.ts').unlink()
        self.assertEqual(translations.catalogue_faults(root, LUPDATE), ['translations/: no catalogue brimstow_<code>.ts'])


if __name__ == '__main__':
    unittest.main()
