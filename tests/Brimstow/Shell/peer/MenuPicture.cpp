// Draws a tray menu as a desktop's tray host shows it, for people to look at: reads the entries a
// test read from the tray item (the JSON list of our StatusNotifierWatcher's Menu()) on its
// standard input and writes the picture of a menu with those entries to the file it is given.
//   MenuPicture OUTPUT.png < menu.json
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: MenuPicture OUTPUT.png < menu.json\n");
        return 2;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll());
    if (!document.isArray()) {
        std::fprintf(stderr, "MenuPicture: the input is not a JSON list of menu entries\n");
        return 1;
    }
    QMenu menu;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject entry = value.toObject();
        if (entry["type"].toString() == QLatin1String("separator")) {
            menu.addSeparator();
            continue;
        }
        // The label as the host shows it: a doubled _ is the character itself, a single one marks
        // a mnemonic, which a picture leaves out; an & is Qt's mark, so it is doubled.
        const QString label = entry["label"].toString();
        QString text;
        for (qsizetype i = 0; i < label.size(); ++i) {
            if (label[i] == QLatin1Char('_')) {
                if (i + 1 < label.size() && label[i + 1] == QLatin1Char('_'))
                    text += label[++i];
            } else if (label[i] == QLatin1Char('&')) {
                text += QStringLiteral("&&");
            } else {
                text += label[i];
            }
        }
        QAction* action = menu.addAction(text);
        action->setEnabled(entry["enabled"].toBool(true));
        if (entry["toggle"].toString() == QLatin1String("checkmark")) {
            action->setCheckable(true);
            action->setChecked(entry["state"].toInt() == 1);
        }
        QStringList keys;
        for (const QJsonValue& chord : entry["shortcut"].toArray()) {
            QStringList parts;
            for (const QJsonValue& key : chord.toArray())
                parts << (key.toString() == QLatin1String("Control") ? QStringLiteral("Ctrl") : key.toString());
            keys << parts.join(QLatin1Char('+'));
        }
        action->setShortcut(QKeySequence(keys.join(QStringLiteral(", "))));
    }
    menu.ensurePolished();
    menu.adjustSize();
    return menu.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
