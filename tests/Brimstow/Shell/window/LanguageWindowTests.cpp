// The interface language in the application's own window: the brimstow program started as a user
// starts it, on this test's X display (Xvfb) with a fresh home whose settings name a language, its
// texts read from the window's accessibility tree, its menus clicked where the tree places them,
// and looked at through screenshots of the display (written to the build folder's screenshots/
// as well). The texts expected are read from the language's catalogue as the application embeds
// it, the dates are written with ICU for the language's locale.
//
// In each of German, Japanese, Ukrainian and Simplified Chinese: without a vault, the first-start
// guide and the menus show in the language; over a vault of shots of three days, the grid's day
// labels are written in the language's way, with their counts in its plural forms, and the Manage
// sheet opens in it. Nowhere does the window show an English text of the catalogue, translated or
// not yet.
// Then a start in German, a new choice of Japanese, and "Restart Now": exactly one copy runs
// afterwards, in Japanese.
#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/Catalogue.h"
#include "tests/support/PhotoVault.h"
#include "tests/support/WaitUntil.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <sys/types.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

using testsupport::Catalogue;
using testsupport::pause;

// A language of the application as its user meets it: the code its settings store, the name of
// its locale (Qt's, ICU's and its catalogue's), and the menu bar's Camera menu in it, which shows
// that the catalogue read is that language's.
struct Language {
    const char* code;
    const char* locale;
    const char* cameraMenu;
};

std::ostream& operator<<(std::ostream& out, const Language& language)
{
    return out << language.code;
}

constexpr std::array languages {
    Language {"de", "de", "Kamera"},
    Language {"ja", "ja", "カメラ"},
    Language {"uk", "uk", "Камера"},
    Language {"zh-Hans", "zh_CN", "相机"},
};

// A day as the grid's label writes it in a locale: the month in full and the day of month in the
// locale's own pattern for just those fields, with the year when the day is not in this year.
QString dayText(const QDate& day, const char* locale)
{
    const std::u16string skeleton = day.year() == QDateTime::currentDateTimeUtc().date().year() ? u"MMMMd" : u"yMMMMd";
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(udatpg_open(locale, &status),
                                                                                        &udatpg_close);
    UChar pattern[64];
    const int32_t length = udatpg_getBestPattern(generator.get(), skeleton.data(), int32_t(skeleton.size()), pattern,
                                                 int32_t(std::size(pattern)), &status);
    const std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, locale, u"GMT", 3, pattern, length, &status), &udat_close);
    UChar text[128];
    const int32_t written = udat_format(format.get(), double(QDate(1970, 1, 1).daysTo(day)) * 86'400'000.0, text,
                                        int32_t(std::size(text)), nullptr, &status);
    return U_SUCCESS(status) ? QString::fromUtf16(text, written) : QString();
}

// The process ids of every running copy of the program with this home (other tests start the
// program too, with homes of their own).
QList<qint64> runningCopies(const QString& home)
{
    const QByteArray homeEntry = QByteArrayLiteral("HOME=") + QFile::encodeName(home);
    const QString program = QFileInfo(QStringLiteral(BRIMSTOW_PROGRAM)).canonicalFilePath();
    QList<qint64> copies;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (!number)
            continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/") + entry + QStringLiteral("/exe")).symLinkTarget();
        QFile environ(QStringLiteral("/proc/") + entry + QStringLiteral("/environ"));
        if (exe == program && environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(homeEntry))
            copies.append(id);
    }
    return copies;
}

class LanguageWindow : public ::testing::Test {
protected:
    // Starts the program in the fresh home, its settings naming the language `code`.
    void start(const QString& code)
    {
        QDir().mkpath(QFileInfo(preferences()).path());
        QSettings settings(preferences(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AppleLanguages"), QStringList {code});
        settings.sync();

        const QString accessibility = m_tree.start();
        ASSERT_TRUE(accessibility.isEmpty()) << accessibility.toStdString();
        QProcessEnvironment environment = m_app.environment();
        testsupport::AccessibleTree::expose(environment);
        // No system bus: this computer has no Bluetooth for the application.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + m_app.path(QStringLiteral("no-bus")));
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::ForwardedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_tree.follow(m_app.process().processId());
    }

    // Ends every copy of the program this test started: its own child, and a copy a restart
    // opened, which is no child of this test and is ended by its id. None is left running.
    void TearDown() override
    {
        m_app.stop();
        const auto ended = [this] { return runningCopies(home()).isEmpty(); };
        for (const qint64 copy : runningCopies(home()))
            ::kill(pid_t(copy), SIGTERM);
        if (!testsupport::waitUntil(ended, 10s))
            for (const qint64 copy : runningCopies(home()))
                ::kill(pid_t(copy), SIGKILL);
        EXPECT_TRUE(testsupport::waitUntil(ended, 5s)) << "a copy of the program is still running";
    }

    QString home() const { return m_app.path(QStringLiteral("home")); }
    QString preferences() const { return m_app.path(QStringLiteral("config/Brimstow/app.brimstow.conf")); }

    // Opens the application menu, the menu bar's first, and waits for its entry `first`.
    void openAppMenu(const QString& first)
    {
        m_app.click(QPoint(40, testsupport::AppWindow::menuBarHeight / 2));
        ASSERT_TRUE(m_tree.waitFor(QString(), first));
    }

    // Where the accessibility tree places the item showing `text`, in the window's coordinates:
    // the first in the tree, or the first lying within `area` of the window when one is given.
    std::optional<QPoint> placeOf(const QString& text, const QRect& area = QRect())
    {
        const QPoint origin = m_app.frame().topLeft();
        const QList<testsupport::AccessibleElement> showing = m_tree.showing();
        const auto found =
            std::find_if(showing.begin(), showing.end(), [&](const testsupport::AccessibleElement& element) {
                return (element.name == text || element.text == text)
                    && (area.isNull() || area.contains(element.extents.center() - origin));
            });
        if (found == showing.end())
            return std::nullopt;
        return found->extents.center() - origin;
    }

    // Clicks the item showing `text`, as placeOf finds it.
    void press(const QString& text, const QRect& area = QRect())
    {
        const std::optional<QPoint> at = placeOf(text, area);
        ASSERT_TRUE(at) << "no item " << text.toStdString() << "; what showed:\n" << m_tree.list().toStdString();
        m_app.click(*at);
    }

    // Rests the pointer on the item showing `text`: with a menu open, the menu bar opens the
    // menu of the title under the pointer.
    void pointAt(const QString& text)
    {
        const std::optional<QPoint> at = placeOf(text);
        ASSERT_TRUE(at) << "no item " << text.toStdString() << "; what showed:\n" << m_tree.list().toStdString();
        const QPoint screen = *at + m_app.frame().topLeft();
        testsupport::xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
        pause(700ms);
    }

    // Whether each of the texts shows.
    void expectShowing(const QStringList& texts)
    {
        for (const QString& text : texts)
            EXPECT_TRUE(m_tree.find(QString(), text)) << text.toStdString() << "; what showed:\n"
                                                      << m_tree.list().toStdString();
    }

    // That no item shows an English text that the catalogue has, or should have, in its language.
    void expectNoEnglish(const Catalogue& catalogue)
    {
        const QStringList english = catalogue.englishIn(m_tree.showing());
        EXPECT_TRUE(english.isEmpty()) << "shows in English:\n" << english.join(QLatin1Char('\n')).toStdString();
    }

    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
};

// The window of a start in one language.
class LanguageStart : public LanguageWindow, public ::testing::WithParamInterface<Language> {
protected:
    QString code() const { return QString::fromUtf8(GetParam().code); }
};

// Without a vault: the guide's page and its buttons, the menu bar's menus and the entries of the
// application menu, each as the catalogue has it; and every menu shows no English.
TEST_P(LanguageStart, theGuideAndTheMenusShowInTheLanguage)
{
    const Catalogue catalogue(QString::fromLatin1(GetParam().locale));
    ASSERT_TRUE(catalogue.failure().isEmpty()) << catalogue.failure().toStdString();
    ASSERT_EQ(catalogue.text("WindowMenus", "Camera"), QString::fromUtf8(GetParam().cameraMenu));
    struct Known {
        const char* context;
        const char* source;
    };
    const auto texts = [&catalogue](std::initializer_list<Known> known) {
        QStringList texts;
        for (const Known& text : known) {
            texts.append(catalogue.text(text.context, text.source));
        }
        return texts;
    };
    // The guide opens on its first page; its chevron to the next is named after that page.
    const QStringList window = texts({{"GuideView", "Allow Brimstow to Find Your Camera"},
                                      {"GuideView", "Review Permissions…"},
                                      {"GuideView", "Vault"},
                                      {"WindowMenus", "Camera"},
                                      {"WindowMenus", "Library"},
                                      {"WindowMenus", "View"}});
    const QStringList appMenu = texts({{"WindowMenus", "About Brimstow"},
                                       {"WindowMenus", "Manage Devices and Storage…"},
                                       {"WindowMenus", "Quit Brimstow"}});

    ASSERT_NO_FATAL_FAILURE(start(code()));
    ASSERT_TRUE(m_tree.waitFor(QString(), window.first()));
    expectShowing(window);
    expectNoEnglish(catalogue);
    ASSERT_NO_FATAL_FAILURE(openAppMenu(appMenu.first()));
    expectShowing(appMenu);
    expectNoEnglish(catalogue);
    m_app.shot(QStringLiteral("language-") + code() + QStringLiteral("-guide"));

    // Each of the other menus, opened as the pointer moves onto its title, with an entry of its
    // own.
    for (const auto& [title, entry] :
         {std::pair {"Camera", "Pair New Camera…"}, {"Library", "Auto Import New Photos"}, {"View", "Zoom In"}}) {
        ASSERT_NO_FATAL_FAILURE(pointAt(catalogue.text("WindowMenus", title)));
        EXPECT_TRUE(m_tree.waitFor(QString(), texts({{"WindowMenus", entry}}).first()));
        expectNoEnglish(catalogue);
    }
}

// Over a vault of shots of three days of 2024 (one, three and five shots): each day's label holds
// the day and its weekday as the language writes them, and its count in the language's plural
// form for it; the Manage sheet opens in the language too, each of its pages.
TEST_P(LanguageStart, theGridWritesItsDaysInTheLanguage)
{
    const Catalogue catalogue(QString::fromLatin1(GetParam().locale));
    ASSERT_TRUE(catalogue.failure().isEmpty()) << catalogue.failure().toStdString();
    struct Day {
        QDate date;
        int shots;
    };
    const std::array days {Day {QDate(2024, 2, 29), 1}, Day {QDate(2024, 5, 3), 3}, Day {QDate(2024, 11, 17), 5}};
    QList<QDateTime> times;
    for (const Day& day : days)
        for (int shot = 0; shot < day.shots; ++shot)
            times.append(QDateTime(day.date, QTime(12, shot), Qt::UTC));
    // The folder's name, which the Vault page shows, is no English text of the application.
    const testsupport::PhotoVault vault = testsupport::PhotoVault::make(
        m_app.path(QStringLiteral("home/Pictures/Shots 2024")), m_app.support(), times, QSize(640, 480));
    ASSERT_EQ(vault.photos.size(), times.size());

    ASSERT_NO_FATAL_FAILURE(start(code()));
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    for (const Day& day : days) {
        const QString date = dayText(day.date, GetParam().locale);
        // Not the English of ICU's root or of a locale it lacks.
        ASSERT_NE(date, dayText(day.date, "en_US")) << date.toStdString();
        const QString counts = catalogue.text("DateLabel", "%Ln photos", day.shots);
        EXPECT_FALSE(counts.isEmpty()) << "the catalogue has no translation of %Ln photos";
        EXPECT_TRUE(m_tree.waitFor(QStringLiteral("label"), date));
        expectShowing({locale.dayName(day.date.dayOfWeek()), counts});
    }
    expectNoEnglish(catalogue);
    // The thumbnails drawn.
    pause(3s);
    m_app.shot(QStringLiteral("language-") + code() + QStringLiteral("-grid"));

    m_app.key(QStringLiteral("ctrl+comma"));
    EXPECT_TRUE(m_tree.waitFor(QString(), catalogue.text("ManageSheet", "Manage Devices and Storage")));
    expectShowing({catalogue.text("ManageSheet", "Devices"), catalogue.text("ManageSheet", "Sync"),
                   catalogue.text("ManageSheet", "Permissions")});
    expectNoEnglish(catalogue);
    pause(1s);
    m_app.shot(QStringLiteral("language-") + code() + QStringLiteral("-sheet"));

    // The sheet's other pages, from its tabs (the toolbar has a Vault button too).
    for (const char* tab : {"Vault", "Sync", "Permissions"}) {
        ASSERT_NO_FATAL_FAILURE(press(catalogue.text("ManageSheet", tab), m_app.sheet()));
        pause(1s);
        expectNoEnglish(catalogue);
        m_app.shot(QStringLiteral("language-") + code() + QStringLiteral("-sheet-")
                   + QString::fromLatin1(tab).toLower());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageStart, ::testing::ValuesIn(languages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return QString::fromLatin1(info.param.code).remove(QLatin1Char('-')).toStdString();
                         });

TEST_F(LanguageWindow, AStoredLanguageShowsAndRestartNowLeavesOneCopyInTheNewOne)
{
    ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("de")));
    // The menu bar and the application menu in German, the language picker with its names.
    expectShowing({QStringLiteral("Kamera"), QStringLiteral("Mediathek"), QStringLiteral("Darstellung")});
    ASSERT_NO_FATAL_FAILURE(openAppMenu(QStringLiteral("Über Brimstow")));
    expectShowing({QStringLiteral("Geräte und Speicher verwalten …"), QStringLiteral("Bei der Anmeldung öffnen"),
                   QStringLiteral("Sprache"), QStringLiteral("Brimstow beenden")});
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Sprache")));
    ASSERT_TRUE(m_tree.waitFor(QString(), QStringLiteral("System")));
    expectShowing({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Українська")});
    pause(300ms);
    m_app.shot(QStringLiteral("language-window-menu-german"));

    // Another language, reached with the keys (the list scrolls in a window of this height):
    // stored at once, and the question asked in the language still shown.
    const auto keys = [](const QString& name, int times) {
        QStringList arguments {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")};
        for (int step = 0; step < times; ++step)
            arguments.append(name);
        testsupport::xdotool(arguments);
        pause(500ms);
    };
    const auto focused = [this](const QString& name) {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(QString(), name);
        return found && found->focused;
    };
    // The last entry is the twentieth language, below System.
    keys(QStringLiteral("Down"), 20);
    EXPECT_TRUE(focused(QStringLiteral("繁體中文（香港）"))) << m_tree.list().toStdString();
    expectShowing({QStringLiteral("日本語"), QStringLiteral("简体中文"), QStringLiteral("繁體中文")});
    m_app.shot(QStringLiteral("language-window-menu-german-end"));
    keys(QStringLiteral("Up"), 3);
    ASSERT_TRUE(focused(QStringLiteral("日本語"))) << m_tree.list().toStdString();
    testsupport::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(
        m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Brimstow neu starten, um die Sprache zu ändern?")));
    expectShowing({QStringLiteral("Die neue Sprache wird beim nächsten Öffnen von Brimstow verwendet."),
                   QStringLiteral("Später")});
    EXPECT_TRUE(testsupport::waitUntil(
        [this] {
            return QSettings(preferences(), QSettings::IniFormat).value(QStringLiteral("AppleLanguages"))
                == QVariant(QStringLiteral("ja"));
        },
        10s));
    m_app.shot(QStringLiteral("language-window-restart-alert"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Jetzt neu starten")));

    // This copy ends once the new one runs; exactly one copy runs then, in Japanese.
    ASSERT_TRUE(m_app.process().waitForFinished(30000)) << "the first copy did not end";
    const QList<qint64> copies = runningCopies(home());
    ASSERT_EQ(copies.size(), 1) << "copies running: " << copies.size();
    m_tree.follow(copies.first());
    ASSERT_TRUE(m_tree.waitFor(QString(), QStringLiteral("カメラ"), 60s));
    // Its window shows where the first one's did, on the same screen.
    pause(2s);
    ASSERT_NO_FATAL_FAILURE(openAppMenu(QStringLiteral("Brimstowについて")));
    expectShowing({QStringLiteral("デバイスとストレージを管理…"), QStringLiteral("ログイン時に開く"),
                   QStringLiteral("言語"), QStringLiteral("Brimstowを終了")});
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("言語")));
    ASSERT_TRUE(m_tree.waitFor(QString(), QStringLiteral("システム")));
    pause(300ms);
    m_app.shot(QStringLiteral("language-window-menu-japanese"));
    EXPECT_EQ(runningCopies(home()).size(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshots are grabbed from the display the application is shown on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
