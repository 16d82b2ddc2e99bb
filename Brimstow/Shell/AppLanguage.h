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
    // The language the interface is in: the table's language whose catalogue of ours was installed
    // last (for the system's choice, the one its locale found); the system's choice when none was.
    static AppLanguage inUse();

    // The language's name in its own script, never translated; "System" (translated) for the
    // system's choice and for a code not in the table.
    QString name() const;
    // The name of the language's catalogue of translations ("zh_CN" for "zh-Hans"); empty for
    // the system's choice.
    QString catalogue() const;
    // The locale of the language; for the system's choice the default locale, which is the
    // system's until another is made the default.
    QLocale locale() const;

    // Makes the language's locale the default (the system's choice leaves it) and installs its
    // catalogues. Call once, before any window or QML engine is made.
    void apply() const;
    // Installs the catalogues of this choice in the application: ours and Qt's own, for the
    // standard buttons. For the system's choice: those of the first interface language of its
    // locale that has ours. A language with no catalogue of ours gets the English one, which holds
    // the English plural forms ("1 item"), and keeps Qt's English.
    void installCatalogues() const;

    bool operator==(const AppLanguage&) const = default;
};

} // namespace app
