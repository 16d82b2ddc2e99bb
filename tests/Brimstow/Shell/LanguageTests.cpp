// The interface language: the picker's entries and names, the application's texts read under a
// chosen catalogue, the choice read back from the settings file and written into it, the restart
// question, and the restart through the relaunch runner over fake system services in virtual time.
#include "Brimstow/Gallery/FilterConditions.h"
#include "Brimstow/Runners/RelaunchRunner.h"
#include "Brimstow/Runners/SystemPrimitives.h"
#include "Brimstow/Shell/AboutModel.h"
#include "Brimstow/Shell/AppLanguage.h"
#include "Brimstow/Shell/LanguageChoice.h"
#include "Brimstow/Shell/ShellSettings.h"
#include "Brimstow/Shell/SyncGlance.h"
#include "Brimstow/Values/BackupReport.h"
#include "Brimstow/Values/ByteCountText.h"
#include "Brimstow/Values/PercentText.h"
#include "Brimstow/Values/UserMessage.h"

#include "BrimstowKit/Async/SettingsWriter.h"
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Remote/Rclone.h"

#include "CameraMachine/Models/RelaunchWords.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/RunTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using app::AppLanguage;
using app::LanguageChoice;
using namespace std::chrono_literals;

TEST(AppLanguage, ThePickerHasTheSystemThenTheTwentyLanguagesByTheirOwnNames)
{
    const QStringList names {"System",          "English",      "Deutsch",    "Español",
                             "Français",        "Italiano",     "Nederlands", "Português (Brasil)",
                             "Dansk",           "Norsk bokmål", "Svenska",    "Suomi",
                             "Polski",          "Čeština",      "Русский",    "Українська",
                             "한국어",          "日本語",       "简体中文",   "繁體中文",
                             "繁體中文（香港）"};
    const QStringList codes {"",   "en", "de", "es", "fr", "it", "nl", "pt-BR",   "da",      "nb",   "sv",
                             "fi", "pl", "cs", "ru", "uk", "ko", "ja", "zh-Hans", "zh-Hant", "zh-HK"};
    const QList<AppLanguage> all = AppLanguage::all();
    ASSERT_EQ(all.size(), 21);
    for (qsizetype i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].code, codes[i]) << i;
        EXPECT_EQ(all[i].name(), names[i]) << i;
    }
    // A code outside the table is named as the system's choice.
    EXPECT_EQ(AppLanguage {"en-GB"}.name(), "System");
}

TEST(AppLanguage, EachLanguageFindsItsCatalogueAndLocaleByItsCode)
{
    struct Case {
        QString code;
        QString catalogue;
        QLocale::Language language;
        QLocale::Script script;
        QLocale::Territory territory;
    };
    for (const Case& c : std::vector<Case> {
             {"de", "de", QLocale::German, QLocale::LatinScript, QLocale::Germany},
             {"pt-BR", "pt_BR", QLocale::Portuguese, QLocale::LatinScript, QLocale::Brazil},
             {"nb", "nb", QLocale::NorwegianBokmal, QLocale::LatinScript, QLocale::Norway},
             {"zh-Hans", "zh_CN", QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China},
             {"zh-Hant", "zh_TW", QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan},
             {"zh-HK", "zh_HK", QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong},
         }) {
        const AppLanguage language {c.code};
        EXPECT_EQ(language.catalogue(), c.catalogue) << c.code.toStdString();
        EXPECT_EQ(language.locale().language(), c.language) << c.code.toStdString();
        EXPECT_EQ(language.locale().script(), c.script) << c.code.toStdString();
        EXPECT_EQ(language.locale().territory(), c.territory) << c.code.toStdString();
    }
    EXPECT_EQ(AppLanguage {}.catalogue(), "");
    EXPECT_EQ(AppLanguage {}.locale(), QLocale::system());
    // Every language of the table has its catalogue in the application's resources.
    for (const AppLanguage& language : AppLanguage::all()) {
        if (language.code.isEmpty())
            continue;
        EXPECT_TRUE(QFile::exists(":/i18n/brimstow_" + language.catalogue() + ".qm")) << language.code.toStdString();
    }
}

// The application's catalogues set aside (the English one every test program of the application
// starts with) while a test installs its own, and put back afterwards with the default locale.
class Catalogues : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_kept = installed();
        for (QTranslator* translator : std::as_const(m_kept))
            QCoreApplication::removeTranslator(translator);
    }
    void TearDown() override
    {
        clear();
        for (QTranslator* translator : std::as_const(m_kept))
            QCoreApplication::installTranslator(translator);
    }
    // Removes the catalogues a case installed and the default locale it set.
    void clear()
    {
        for (QTranslator* translator : installed()) {
            if (m_kept.contains(translator))
                continue;
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    }
    static QList<QTranslator*> installed() { return QCoreApplication::instance()->findChildren<QTranslator*>(); }

    QList<QTranslator*> m_kept;
};

// Applying a choice installs its catalogue, Qt's own for the standard buttons, and its locale;
// each case leaves the application as it found it.
TEST_F(Catalogues, ApplyingAChoiceTranslatesTheInterfaceAndSetsTheLocale)
{
    struct Case {
        QString code;
        QString system; // "System" in the interface
        QString cancel; // a standard button of Qt's
        QString locale;
    };
    for (const Case& c : std::vector<Case> {
             {"de", "System", "Abbrechen", "de_DE"},
             {"ja", "システム", "キャンセル", "ja_JP"},
             // Qt has no catalogue of Hong Kong's: Traditional Chinese's main one stands in.
             {"zh-HK", "系統", "取消", "zh_HK"},
             {"en", "System", "Cancel", "en_US"},
         }) {
        AppLanguage {c.code}.apply();
        EXPECT_EQ(AppLanguage {}.name(), c.system) << c.code.toStdString();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel) << c.code.toStdString();
        EXPECT_EQ(QLocale().name(), c.locale) << c.code.toStdString();
        EXPECT_EQ(AppLanguage {"de"}.name(), "Deutsch") << c.code.toStdString();
        clear();
    }
}

// A system whose languages have no catalogue of ours reads the English one, so that counts read
// "1 item left", not the source's "1 items left"; its locale stays the system's, Qt's texts
// English.
TEST_F(Catalogues, ASystemLanguageWithoutACatalogueReadsTheEnglishOne)
{
    for (const QLocale& system : {QLocale(QLocale::Greek, QLocale::Greece), QLocale::c()}) {
        QLocale::setDefault(system);
        AppLanguage {}.apply();
        EXPECT_EQ(app::SyncGlance::tr("%n items left", nullptr, 1), "1 item left") << system.name().toStdString();
        EXPECT_EQ(app::SyncGlance::tr("%n items left", nullptr, 2), "2 items left") << system.name().toStdString();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << system.name().toStdString();
        EXPECT_EQ(QLocale(), system) << system.name().toStdString();
        clear();
    }
}

// The application's C++ texts read through the functions that make them, under the catalogue
// chosen: the filter chips, their units, the percent sign, the user's error sentences (never the
// kit's English), the settings notice, the site's language and the backup report's counts in each
// of Russian's plural forms.
TEST_F(Catalogues, CppTextsReadTheChosenCatalogue)
{
    QTemporaryDir folder;
    app::ShellSettings settings(std::make_shared<kit::SettingsWriter>(folder.filePath("app.conf")), {});

    AppLanguage {"de"}.apply();
    app::GalleryFilter filter;
    filter.sync = app::GalleryFilter::Sync::synced;
    filter.days.kind = app::GalleryFilter::Days::Kind::lastWeek;
    filter.favorite = app::GalleryFilter::Favorite::favorites;
    QStringList chips;
    for (const app::FilterCondition& condition : app::FilterConditions::of(filter))
        chips.append(condition.label);
    EXPECT_EQ(chips, (QStringList {"Synchronisiert", "Favoriten", "7 Tage"}));
    EXPECT_EQ(app::percentText(80), "80\u00a0%");
    EXPECT_EQ(app::userMessage(kit::Rclone::Failure("operations/list", 500, "boom")),
              "Der entfernte Speicher ist nicht erreichbar.");
    EXPECT_EQ(app::userMessage(kit::Error("Database error in index.sqlite: disk I/O error.")),
              "Der Vorgang konnte nicht abgeschlossen werden.");
    EXPECT_EQ(app::SystemPrimitives::openSettings(
                  app::SystemPrimitives::SettingsPage::notifications, [](const QString&) { return false; },
                  [](const QString&, const QStringList&) { return false; }),
              "Dieser Computer hat keine Einstellungs-App, die die Benachrichtigungseinstellungen öffnet. Öffnen Sie "
              "sie in den Einstellungen des Systems.");
    EXPECT_EQ(app::AboutModel(settings).siteURL("privacy/").toString(), "https://brimstow.app/privacy/");
    clear();

    AppLanguage {"ja"}.apply();
    EXPECT_EQ(app::AboutModel(settings).siteURL("privacy/").toString(), "https://brimstow.app/ja/privacy/");
    clear();

    AppLanguage {"ru"}.apply();
    EXPECT_EQ(app::FilterConditions::shutterText(2.5), "2,5 с");
    EXPECT_EQ(app::FilterConditions::focalText(35), "35 мм");
    struct Case {
        int64_t count;
        QString message;
    };
    const QString gone = " фото исчезло с карты камеры до резервного копирования.";
    for (const Case& c : std::vector<Case> {
             {1, "Камера α7 IV во время зарядки автоматически сохранила 1 новое фото. 1" + gone},
             {21, "Камера α7 IV во время зарядки автоматически сохранила 21 новое фото. 21" + gone},
             {3,
              "Камера α7 IV во время зарядки автоматически сохранила 3 новых фото. 3 фото исчезли с карты камеры до "
              "резервного копирования."},
             {5, "Камера α7 IV во время зарядки автоматически сохранила 5 новых фото. 5" + gone},
             {1000, "Камера α7 IV во время зарядки автоматически сохранила 1\u00a0000 новых фото. 1\u00a0000" + gone},
         }) {
        app::BackupReport report;
        report.camera = "α7 IV";
        report.saved = c.count;
        report.vanished = c.count;
        EXPECT_EQ(report.message(), c.message) << c.count;
    }
    clear();
}

// In every language a page of byte counts spells their unit one way: no bytes at all reads with
// the kilobyte as the locale writes it in every other count ("Zero kB of 3.6 kB").
TEST_F(Catalogues, NoBytesReadsWithTheUnitOfEveryOtherCount)
{
    for (const AppLanguage& language : AppLanguage::all()) {
        if (language.code.isEmpty())
            continue;
        language.apply();
        const QString number = QLocale().toString(3.6, 'f', 1);
        const QString counted = app::byteCountText(3'600);
        ASSERT_TRUE(counted.startsWith(number)) << language.code.toStdString() << ": " << counted.toStdString();
        // The unit with what parts it from the number (" kB"): the same after no bytes.
        const QString unit = counted.mid(number.size());
        const QString none = app::byteCountText(0);
        EXPECT_TRUE(none.endsWith(unit) && none.size() > unit.size()
                    && !none.at(none.size() - unit.size() - 1).isSpace())
            << language.code.toStdString() << ": \"" << none.toStdString() << "\" beside \"" << counted.toStdString()
            << "\"";
        clear();
    }
}

// Every test program of the application starts with the English catalogue, in the locale it runs
// in.
TEST(AppLanguage, TestProgramsReadTheEnglishCatalogueInTheirOwnLocale)
{
    EXPECT_EQ(app::SyncGlance::tr("%n items left", nullptr, 1), "1 item left");
    EXPECT_EQ(QLocale(), QLocale::system());
}

class StoredLanguage : public ::testing::Test {
protected:
    QString file() const { return m_folder.filePath("config/Brimstow/app.brimstow.conf"); }
    // The settings file as the program reads it at start-up.
    app::ShellSettings::Stored read() const
    {
        kit::BlockingAllowed blocking;
        return app::ShellSettings::read(file());
    }
    // The file written by hand with `line` as the key's line.
    void writeLine(const QByteArray& line)
    {
        QDir().mkpath(m_folder.filePath("config/Brimstow"));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[General]\n" + line + "\n");
    }
    // The key's line in the file as written, as another process reads it; empty without one.
    QString storedLine() const
    {
        QFile in(file());
        if (!in.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : in.readAll().split('\n'))
            if (line.startsWith(AppLanguage::settingsKey.toUtf8() + '='))
                return QString::fromUtf8(line);
        return {};
    }

    QTemporaryDir m_folder;
};

TEST_F(StoredLanguage, TheFirstCodeCountsOnlyWhenItIsOneOfTheTable)
{
    struct Case {
        const char* line;
        QString code;
    };
    for (const Case& c : std::vector<Case> {
             {"", ""},                                  // no key
             {"AppleLanguages=de", "de"},               // the file's form of a list of one
             {"AppleLanguages=zh-Hans, en", "zh-Hans"}, // a longer list: its first code
             {"AppleLanguages=en-GB, de", ""},          // a regional code first, a known one later
             {"AppleLanguages=DE", ""},                 // exactly the code, nothing like it
             {"AppleLanguages=", ""},                   // an empty list
             {"AppleLanguages=@Invalid()", ""},         // the file's form of an empty list
             {"AppleLanguages=@ByteArray(de)", ""},     // not a list of texts
             {"AppleLanguages=@Point(1 2)", ""},        // not a list of texts
         }) {
        writeLine(c.line);
        EXPECT_EQ(read().language.code, c.code) << c.line;
    }
}

TEST_F(StoredLanguage, SystemRemovesTheKeyAndALanguageStoresAListOfItsOneCode)
{
    writeLine("AppleLanguages=en-GB, de");
    auto writer = std::make_shared<kit::SettingsWriter>(file());
    app::ShellSettings settings(writer, read());

    settings.setAppLanguage("de");
    runTask([&] { return settings.written(); });
    EXPECT_EQ(storedLine(), "AppleLanguages=de");
    EXPECT_EQ(read().language.code, "de");
    EXPECT_EQ(settings.appLanguage().code, "de");

    settings.setAppLanguage("zh-HK");
    runTask([&] { return settings.written(); });
    EXPECT_EQ(storedLine(), "AppleLanguages=zh-HK");

    settings.setAppLanguage("");
    runTask([&] { return settings.written(); });
    EXPECT_EQ(storedLine(), "");
    EXPECT_EQ(read().language.code, "");
    EXPECT_EQ(settings.appLanguage().code, "");
}

// The picker over a settings file with "de" stored, its relaunch counted.
class LanguagePicker : public StoredLanguage {
protected:
    void SetUp() override
    {
        writeLine("AppleLanguages=de");
        settings = std::make_unique<app::ShellSettings>(std::make_shared<kit::SettingsWriter>(file()), read());
        choice = std::make_unique<LanguageChoice>(*settings, [this] { ++relaunches; });
    }
    int index(const QString& code) const { return int(AppLanguage::all().indexOf(AppLanguage {code})); }

    std::unique_ptr<app::ShellSettings> settings;
    std::unique_ptr<LanguageChoice> choice;
    int relaunches = 0;
};

TEST_F(LanguagePicker, ShowsTheStoredChoiceAndChoosingItAgainDoesNothing)
{
    EXPECT_EQ(choice->selected(), index("de"));
    EXPECT_EQ(choice->names().value(choice->selected()), "Deutsch");
    int selections = 0;
    QObject::connect(choice.get(), &LanguageChoice::selectedChanged, [&] { ++selections; });
    choice->choose(index("de"));
    // Out of range, from a stale menu: nothing either.
    choice->choose(-1);
    choice->choose(21);
    runTask([&] { return settings->written(); });
    EXPECT_EQ(selections, 0);
    EXPECT_FALSE(choice->restartAsked());
    EXPECT_EQ(storedLine(), "AppleLanguages=de");
    EXPECT_EQ(relaunches, 0);
}

TEST_F(LanguagePicker, ANewChoiceIsStoredAtOnceAndAsksToRestart)
{
    struct Case {
        const char* answer;
        int relaunches;
    };
    for (const Case& c : std::vector<Case> {{"Later", 0}, {"Restart Now", 1}}) {
        relaunches = 0;
        const int other = choice->selected() == index("ja") ? index("") : index("ja");
        choice->choose(other);
        EXPECT_EQ(choice->selected(), other) << c.answer;
        EXPECT_TRUE(choice->restartAsked()) << c.answer;
        runTask([&] { return settings->written(); });
        EXPECT_EQ(read().language, AppLanguage::all().at(other)) << c.answer;
        if (QLatin1String(c.answer) == QLatin1String("Later"))
            choice->later();
        else
            choice->restartNow();
        EXPECT_FALSE(choice->restartAsked()) << c.answer;
        EXPECT_EQ(relaunches, c.relaunches) << c.answer;
        // The picker keeps the new choice; answering again does nothing.
        EXPECT_EQ(choice->selected(), other) << c.answer;
        choice->restartNow();
        EXPECT_EQ(relaunches, c.relaunches) << c.answer;
    }
}

// "Restart Now" through the real relaunch runner, its system faked: a new copy opens and this one
// quits only once that copy runs; without one within 10 s this one stays.
class RestartNow : public LanguagePicker {
protected:
    void SetUp() override
    {
        LanguagePicker::SetUp();
        kit::Clock::use(&clock);
        app::RelaunchRunner::Services services;
        services.markEnding = [](bool) {};
        services.openNewCopy = [this]() -> std::optional<QString> {
            ++opened;
            return std::nullopt;
        };
        services.newCopyRunning = [this] { return newCopyRuns.load(); };
        services.quit = [this] { ++quits; };
        runner = std::make_unique<app::RelaunchRunner>(services);
        choice = std::make_unique<LanguageChoice>(
            *settings, [this] { runner->stepper().post(machine::RelaunchWords::Inputs::relaunch); });
    }
    void TearDown() override
    {
        runTask([&] { return settings->written(); });
        choice.reset();
        runner.reset();
        kit::Clock::use(nullptr);
    }

    kit::VirtualClock clock;
    std::unique_ptr<app::RelaunchRunner> runner;
    std::atomic<int> opened = 0;
    std::atomic<bool> newCopyRuns = false;
    int quits = 0;
};

TEST_F(RestartNow, QuitsOnlyOnceTheNewCopyRunsAndStaysWhenNoneComes)
{
    struct Case {
        const char* what;
        std::chrono::milliseconds copyAfter; // when the new copy shows; 0: never
        int quits;
    };
    for (const Case& c : std::vector<Case> {{"a copy after 2 s", 2s, 1}, {"no copy", 0ms, 0}}) {
        quits = 0;
        opened = 0;
        newCopyRuns = false;
        choice->choose(choice->selected() == index("ja") ? index("fr") : index("ja"));
        choice->restartNow();
        clock.settle();
        EXPECT_EQ(opened, 1) << c.what;
        clock.advance(1900ms);
        EXPECT_EQ(quits, 0) << c.what << ": quit before a new copy ran";
        if (c.copyAfter > 0ms) {
            clock.advance(c.copyAfter - 1900ms);
            newCopyRuns = true;
        }
        clock.advance(9s);
        clock.settle();
        EXPECT_EQ(quits, c.quits) << c.what;
        EXPECT_EQ(opened, 1) << c.what;
        EXPECT_FALSE(runner->isWatching()) << c.what;
    }
}

} // namespace
