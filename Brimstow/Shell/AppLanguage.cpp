#include "Brimstow/Shell/AppLanguage.h"

#include "BrimstowKit/Log/AppLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace app {

namespace {

struct TableEntry {
    const char* code;
    const char* name;
    // The catalogue's name in Qt's naming of languages.
    const char* catalogue;
};

constexpr std::array<TableEntry, 20> table {{
    {"en", "English", "en"},
    {"de", "Deutsch", "de"},
    {"es", "Español", "es"},
    {"fr", "Français", "fr"},
    {"it", "Italiano", "it"},
    {"nl", "Nederlands", "nl"},
    {"pt-BR", "Português (Brasil)", "pt_BR"},
    {"da", "Dansk", "da"},
    {"nb", "Norsk bokmål", "nb"},
    {"sv", "Svenska", "sv"},
    {"fi", "Suomi", "fi"},
    {"pl", "Polski", "pl"},
    {"cs", "Čeština", "cs"},
    {"ru", "Русский", "ru"},
    {"uk", "Українська", "uk"},
    {"ko", "한국어", "ko"},
    {"ja", "日本語", "ja"},
    {"zh-Hans", "简体中文", "zh_CN"},
    {"zh-Hant", "繁體中文", "zh_TW"},
    {"zh-HK", "繁體中文（香港）", "zh_HK"},
}};

const TableEntry* entry(const QString& code)
{
    for (const TableEntry& row : table)
        if (code == QLatin1String(row.code))
            return &row;
    return nullptr;
}

// Where our catalogues are embedded, and their names: "brimstow_de" and so on.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString catalogueName = QStringLiteral("brimstow");

// Installs the catalogue `name` of the first of the locale's interface languages that has one in
// `folder`; the language it is for, or empty when there is none.
QString install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return translator->language();
    delete translator;
    return {};
}

// The table's code of the catalogue of ours installed last; empty before any is. Main thread only.
QString languageInUse;

// The table's code of the catalogue named `catalogue` ("zh_CN" is "zh-Hans"); empty for none.
QString codeOf(const QString& catalogue)
{
    for (const TableEntry& row : table)
        if (catalogue == QLatin1String(row.catalogue))
            return QString::fromUtf8(row.code);
    return {};
}

} // namespace

QList<AppLanguage> AppLanguage::all()
{
    QList<AppLanguage> languages {AppLanguage {}};
    for (const TableEntry& row : table)
        languages.append(AppLanguage {QString::fromUtf8(row.code)});
    return languages;
}

AppLanguage AppLanguage::current(const QVariant& stored)
{
    QString first;
    if (stored.typeId() == QMetaType::QString)
        first = stored.toString();
    else if (stored.typeId() == QMetaType::QStringList)
        first = stored.toStringList().value(0);
    return entry(first) ? AppLanguage {first} : AppLanguage {};
}

AppLanguage AppLanguage::inUse()
{
    return AppLanguage {languageInUse};
}

QString AppLanguage::name() const
{
    if (const TableEntry* row = entry(code))
        return QString::fromUtf8(row->name);
    return QCoreApplication::translate("AppLanguage", "System");
}

QString AppLanguage::catalogue() const
{
    const TableEntry* row = entry(code);
    return row ? QString::fromLatin1(row->catalogue) : QString();
}

QLocale AppLanguage::locale() const
{
    return code.isEmpty() ? QLocale() : QLocale(catalogue());
}

void AppLanguage::apply() const
{
    if (!code.isEmpty())
        QLocale::setDefault(locale());
    installCatalogues();
}

void AppLanguage::installCatalogues() const
{
    const QString installed = install(locale(), catalogueName, catalogueFolder);
    if (installed.isEmpty()) {
        if (!code.isEmpty())
            kit::appLog(QStringLiteral("The catalogue of the language “%1” is missing: the interface stays in English.")
                            .arg(code));
        // A Greek or "C" system, or a catalogue gone missing: without English's own catalogue a
        // count would read in its source form ("1 items").
        const AppLanguage english {QStringLiteral("en")};
        const bool englishInstalled =
            code != english.code && !install(english.locale(), catalogueName, catalogueFolder).isEmpty();
        languageInUse = englishInstalled ? english.code : QString();
        return;
    }
    languageInUse = codeOf(installed);
    // Qt's own catalogues, where the system has them: the standard buttons of its dialogs. A
    // language Qt has none for in its region (Hong Kong) takes those of its script's main region.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale language(installed);
    for (const QString& module : {QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")}) {
        if (install(language, module, qtFolder).isEmpty())
            install(QLocale(language.language(), language.script(), QLocale::AnyTerritory), module, qtFolder);
    }
}

} // namespace app
