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


# (name, the catalogue's language, message, faults)
MESSAGE_FAULTS = [
    ('unfinished', 'de', '<message><source>Open</source><translation type="unfinished">Öffnen</translation></message>',
     ['is unfinished']),
    ('vanished', 'de', '<message><source>Open</source><translation type="vanished">Öffnen</translation></message>',
     ['is vanished']),
    ('obsolete', 'de', '<message><source>Open</source><translation type="obsolete">Öffnen</translation></message>',
     ['is obsolete']),
    ('empty', 'de', '<message><source>Open</source><translation></translation></message>', ['is empty']),
    ('blank', 'de', '<message><source>Open</source><translation> </translation></message>', ['is empty']),
    ('unfinished and empty', 'de', '<message><source>Open</source><translation type="unfinished"/></message>',
     ['is unfinished', 'is empty']),
    ('no translation', 'de', '<message><source>Open</source></message>', ['has no translation']),
    ('a placeholder lost', 'de', finished('Copy %1 to %2', 'Kopiere %1'),
     ["has the placeholders ['1'] for ['1', '2']"]),
    ('a placeholder added', 'de', finished('Copy', 'Kopiere %1'), ["has the placeholders ['1'] for []"]),
    ('another number', 'de', finished('Copy %1', 'Kopiere %2'), ["has the placeholders ['2'] for ['1']"]),
    # The digits' grouping lost, or added where the source writes a plain number (a year).
    ('a locale placeholder made plain', 'de', finished('%L1 items', '%1 Objekte'),
     ["has the placeholders ['1'] for ['L1']"]),
    ('a plain placeholder made a locale one', 'de', finished('In %1', 'Im Jahr %L1'),
     ["has the placeholders ['L1'] for ['1']"]),
    ('a plural form losing its locale placeholder', 'de',
     PLURAL_DE.format('%n photos on %L1', forms('%n Foto auf %L1', '%n Fotos auf %1')),
     ["plural form 2 has the placeholders ['1', 'n'] for ['L1', 'n']"]),
    ('an empty plural form', 'de', PLURAL_DE.format('%n photos', forms('%n Foto', '')),
     ['has an empty plural form 2']),
    ('no plural form', 'de', PLURAL_DE.format('%n photos', ''), ['has no plural form']),
    ('a plural form without %n', 'de', PLURAL_DE.format('%n photos', forms('%n Foto', 'Fotos')),
     ['plural form 2 has no %n']),
    ('the one form of a language written as a word', 'ja', PLURAL_DE.format('%n photos', forms('写真')),
     ['plural form 1 has no %n']),
    ('a word for one beside another placeholder', 'de',
     PLURAL_DE.format('%n photos on %1', forms('ein Foto auf %1', '%n Fotos auf %1')), ['plural form 1 has no %n']),
    # Their first form also stands for 21, 31… (Russian, Ukrainian) or for 0 (French, Brazilian
    # Portuguese): a word for one would be wrong there.
    ('a word for one in Russian', 'ru', PLURAL_DE.format('%n photos', forms('одно фото', '%n фото', '%n фото')),
     ['plural form 1 has no %n']),
    ('a word for one in Ukrainian', 'uk', PLURAL_DE.format('%n photos', forms('одне фото', '%n фото', '%n фото')),
     ['plural form 1 has no %n']),
    ('a word for one in French', 'fr', PLURAL_DE.format('%n photos', forms('une photo', '%n photos')),
     ['plural form 1 has no %n']),
    ('a word for one in Brazilian Portuguese', 'pt_BR', PLURAL_DE.format('%n photos', forms('uma foto', '%n fotos')),
     ['plural form 1 has no %n']),
    ('a plural form losing a number', 'de', PLURAL_DE.format('%n photos on %1', forms('%n Foto auf %1', '%n Fotos')),
     ["plural form 2 has the placeholders ['n'] for ['1', 'n']"]),
    ('too few forms for the language', 'ru', PLURAL_DE.format('%n photos', forms('%n фото', '%n фото')),
     ['has 2 plural forms for the 3 of its language']),
    ('too many forms for the language', 'ja', PLURAL_DE.format('%n photos', forms('%n 枚', '%n 枚')),
     ['has 2 plural forms for the 1 of its language']),
    ('a language without a known rule', 'el', PLURAL_DE.format('%n photos', forms('%n φωτογραφία', '%n φωτογραφίες')),
     ['is in the language "el", whose plural rule is not known']),
]

MESSAGE_PASSES = [
    ('finished', 'de', finished('Open', 'Öffnen')),
    ('placeholders reordered', 'de', finished('Copy %1 to %2', 'Nach %2 kopiere %1')),
    ('a placeholder repeated', 'de', finished('%1 of %1', '%1 von %1')),
    ('a locale placeholder kept', 'de', finished('%L1 items', '%L1 Objekte')),
    ('plural forms', 'de', PLURAL_DE.format('%n photos', forms('%n Foto', '%n Fotos'))),
    ('a locale count', 'de', PLURAL_DE.format('%Ln photos', forms('%n Foto', '%Ln Fotos'))),
    ('one written as a word', 'de', PLURAL_DE.format('%n photos', forms('ein Foto', '%n Fotos'))),
    ('one written as a word in Czech', 'cs', PLURAL_DE.format('%n photos', forms('jedna fotka', '%n fotky',
                                                                               '%n fotek'))),
    ('three forms', 'ru', PLURAL_DE.format('%n photos', forms('%n фото', '%n фото', '%n фото'))),
    ('one form only', 'ja', PLURAL_DE.format('%n photos', forms('%n 枚の写真'))),
    ('placeholders beside the count', 'de',
     PLURAL_DE.format('%n photos on %1', forms('%n Foto auf %1', '%n Fotos auf %1'))),
]

# C++ sources whose texts extraction cannot see: (name, source, the lines flagged)
CPP_FLAGGED = [
    ('a free tr() helper', 'namespace app {\nQString tr(const char* text)\n{\n'
     '    return QCoreApplication::translate("Chips", text);\n}\n}', [2, 4]),
    ('a static one', 'static QString tr(const char *text) { return text; }', [1]),
    ('a translate() of a variable', 'const char* t = "Open";\nQCoreApplication::translate("Page", t);', [2]),
    ('a translate() of a call', 'QCoreApplication::translate("Page", name().toUtf8())', [1]),
    ('marked for another context', 'QT_TRANSLATE_NOOP("Other", "Open")\nQCoreApplication::translate("Page", t);',
     [2]),
]

CPP_PASSES = [
    ('a literal', 'QCoreApplication::translate("Page", "Open")'),
    ('a literal on the next line', 'QCoreApplication::translate("Page",\n                            "Open")'),
    ('a plural literal', 'QCoreApplication::translate("Page", "%n photos", nullptr, count)'),
    ('a text marked for its context', 'QT_TRANSLATE_NOOP("Page", "Open")\nQCoreApplication::translate("Page", t);'),
    ("a class's own tr()", 'return tr("Open");'),
    ('a member named tr', 'QString title = tr(QT_TR_NOOP("Open"));'),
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
        for name, language, xml, expected in MESSAGE_FAULTS:
            with self.subTest(name):
                self.assertEqual(translations.message_faults(*message(xml), language), expected)

    def test_passes(self):
        for name, language, xml in MESSAGE_PASSES:
            with self.subTest(name):
                self.assertEqual(translations.message_faults(*message(xml), language), [])

    def test_key_holds_context_source_disambiguation_and_plural(self):
        key, _ = message('<message numerus="yes"><source>%n items</source><comment>map</comment></message>')
        self.assertEqual(key, ('Context', '%n items', 'map', True))


class CppTests(unittest.TestCase):
    def test_flagged(self):
        for name, source, lines in CPP_FLAGGED:
            with self.subTest(name):
                self.assertEqual([line for line, _ in translations.cpp_findings(source)], lines)

    def test_passes(self):
        for name, source in CPP_PASSES:
            with self.subTest(name):
                self.assertEqual(translations.cpp_findings(source), [])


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
        return translations.catalogue_faults(root, LUPDATE) + translations.cpp_faults(root) + \
            translations.qml_faults(root)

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

    def test_a_free_helper_in_a_namespace_files_its_texts_under_the_namespace(self):
        root = self.tree(self.MESSAGES)
        (root / 'Brimstow/Pages/Chips.cpp').write_text(textwrap.dedent('''\
            #include <QCoreApplication>
            namespace app {
            namespace {
            QString tr(const char* text)
            {
                return QCoreApplication::translate("Chips", text);
            }
            }
            QString videos() { return tr("Videos"); }
            }
            '''))
        text = catalogue('de', self.MESSAGES).replace(
            '</TS>', '<context>\n    <name>app</name>\n    ' + finished('Videos', 'Videos') + '\n</context>\n</TS>')
        (root / 'translations/brimstow_de.ts').write_text(text, encoding='utf-8')
        self.assertEqual(self.faults(root), [
            'translations/brimstow_de.ts: app "Videos" is filed under the namespace "app", which no lookup uses: '
            'translate it under its class or an explicit context',
            'Brimstow/Pages/Chips.cpp:4: a free tr() helper: lupdate cannot extract its texts; translate each '
            'literal where it is written, or mark them with QT_TRANSLATE_NOOP',
            'Brimstow/Pages/Chips.cpp:6: a translate("Chips", …) of a text that is no literal: lupdate cannot '
            'extract its texts; translate each literal where it is written, or mark them with QT_TRANSLATE_NOOP'])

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
