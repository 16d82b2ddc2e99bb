#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace app {

// One choice of interface language: a code of the language table, or empty to follow the
// system. Two choices are the same when their codes are.
struct AppLanguage {
    QString code;

    // The settings key of the stored choice: a list of language codes whose first one counts.
    static inline const QString settingsKey = QStringLiteral("AppleLanguages");

    // The system's choice first, then the twenty languages in the table's order.
    static QList<AppLanguage> all();
    // The choice a stored value names: the first code of a list of texts when it is one of the
    // table's, else the system's (no value, an empty list, a value that is not a list of texts, a
    // first code not in the table even when a later one is). The settings file keeps a list of
    // one code as that one text, so a text counts as a list of one.
    static AppLanguage current(const QVariant& stored);

    // The language's name in its own script, never translated; "System" (translated) for the
    // system's choice and for a code not in the table.
    QString name() const;
    // The name of the language's catalogue of translations ("zh_CN" for "zh-Hans"); empty for
    // the system's choice.
    QString catalogue() const;
    // The locale of the language; the system's locale for the system's choice.
    QLocale locale() const;

    // Installs the catalogues of this choice (ours and Qt's own, for the standard buttons) in the
    // application and makes its locale the default. For the system's choice: the catalogues of
    // the first of the system's interface languages that has ours, else our English one alone,
    // and the system's locale. Call once, before any window or QML engine is made.
    void apply() const;
    // Installs our catalogue of the first of the locale's interface languages that has one, else
    // the English one, which gives the interface's texts their English plural forms ("1 photo");
    // the language installed for the locale, or empty when English stood in.
    static QString installCatalogue(const QLocale& locale);

    bool operator==(const AppLanguage&) const = default;
};

} // namespace app
