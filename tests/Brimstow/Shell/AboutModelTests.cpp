// What the About window shows and does: the version text, the site's pages by language, the
// acknowledgements file as it is or not at all, the icon choice as stored, and the five quick
// clicks that switch the icon's design and store the choice.
#include "Brimstow/Shell/AboutModel.h"
#include "Brimstow/Shell/AppIcon.h"
#include "Brimstow/Shell/ShellSettings.h"

#include "BrimstowKit/Async/SettingsWriter.h"

#include "tests/support/RunTask.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

TEST(AboutModel, VersionTextShowsAQuestionMarkForWhatTheBuildDidNotGive)
{
    // The two parts are replaced independently, so an empty version does not hide the build's
    // identifier, nor the other way round.
    EXPECT_EQ(app::AboutModel::versionText("0.1", "19b087a4c2d1"), "0.1 (19b087a4c2d1)");
    EXPECT_EQ(app::AboutModel::versionText("", "19b087a4c2d1"), "? (19b087a4c2d1)");
    EXPECT_EQ(app::AboutModel::versionText("0.1", ""), "0.1 (?)");
    EXPECT_EQ(app::AboutModel::versionText("", ""), "? (?)");
}

TEST(AboutModel, SitePagesCarryTheLanguagePrefix)
{
    struct Case {
        const char* language;
        const char* path;
        const char* url;
    };
    // A language without a prefix falls back to the unprefixed pages: "de" does, and so does a
    // bare "zh", which names no script. "zh-HK" names none either, but is sent to the Traditional
    // Chinese pages. The path follows the prefix, so "ja" with "privacy/" gives "/ja/privacy/".
    const std::vector<Case> cases {
        {"en", "", "https://brimstow.app/"},
        {"en", "privacy/", "https://brimstow.app/privacy/"},
        {"de", "privacy/", "https://brimstow.app/privacy/"},
        {"ja", "privacy/", "https://brimstow.app/ja/privacy/"},
        {"zh-Hans", "terms/", "https://brimstow.app/zh/terms/"},
        {"zh-Hant", "terms/", "https://brimstow.app/zh-hant/terms/"},
        {"zh-HK", "", "https://brimstow.app/zh-hant/"},
        {"zh", "", "https://brimstow.app/"},
    };
    // siteURL takes the path first while the table lists the language first. Both are plain
    // strings, so swapped arguments would still compile.
    for (const Case& c : cases)
        EXPECT_EQ(app::AboutModel::siteURL(c.path, c.language).toString(), c.url) << c.language << " " << c.path;
}

TEST(AboutModel, AcknowledgementsAreShownAsTheyAreOrNotAtAll)
{
    QTemporaryDir root;
    // The QFile closes when the lambda returns, which flushes the bytes to disk before
    // acknowledgementsIn opens the returned path.
    const auto write = [&root](const char* name, const QByteArray& bytes) {
        QFile file(root.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    EXPECT_EQ(app::AboutModel::acknowledgementsIn(write("good.txt", "Qt 6.4\nLicence: LGPL — ü\n")),
              QString::fromUtf8("Qt 6.4\nLicence: LGPL — ü\n"));
    // The bytes FC DF are "üß" in Latin-1 but not valid UTF-8. The expected result is empty text,
    // not text with replacement characters. The literal is split because the hex escape would
    // otherwise take the following "e" as another digit.
    EXPECT_EQ(app::AboutModel::acknowledgementsIn(write("latin1.txt",
                                                        "Gr\xfc\xdf"
                                                        "e\n")),
              QString());
    // A missing file gives the same empty result as an undecodable one. QString compares null and
    // empty as equal, so these checks do not tell the two apart.
    EXPECT_EQ(app::AboutModel::acknowledgementsIn(root.filePath("missing.txt")), QString());
}

TEST(AboutModel, TheBuildsAcknowledgementsNameEveryLinkedLibrary)
{
    // The ":/" path is read from the Qt resources built into the test program, not from the disk.
    const QString text = app::AboutModel::acknowledgementsIn(":/Brimstow/Shell/Acknowledgements.txt");
    // This list is kept by hand, so a newly linked library is only checked once its name is added.
    // The trailing spaces keep a name from matching inside a longer one: "Qt " is not found in
    // "QtKeychain ".
    for (const char* name : {"Qt ", "QCoro ", "SQLite ", "Exiv2 ", "libheif ", "LibRaw ", "FFmpeg", "libssh ",
                             "rclone ", "QtKeychain ", "nlohmann-json", "GSHHG"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    // Ties one licence line to one blank line, so an entry without a licence or a stray blank line
    // upsets the balance. Empty text would pass with 0 on both sides; the names above rule that
    // out.
    EXPECT_EQ(text.count("Licence: "), text.count("\n\n"));
    // The shipped coastline data is named too, with its version.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nGSHHG[^\n]* \\d+\\.\\d+\\.\\d+\n"))));
}

TEST(AppIcon, OnlyTheTextTokyoChoosesTheAlternateDesign)
{
    struct Case {
        QVariant stored;
        app::AppIcon icon;
    };
    // The match is exact and case-sensitive. An absent key, a misspelling, an empty text and a
    // number all fall back to shenyang instead of failing.
    const std::vector<Case> cases {
        {QVariant(), app::AppIcon::shenyang},           {QVariant("tokyo"), app::AppIcon::tokyo},
        {QVariant("shenyang"), app::AppIcon::shenyang}, {QVariant("Tokyo"), app::AppIcon::shenyang},
        {QVariant("tokio"), app::AppIcon::shenyang},    {QVariant(""), app::AppIcon::shenyang},
        {QVariant(1), app::AppIcon::shenyang},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::AppIcons::fromStored(c.stored), c.icon) << c.stored.toString().toStdString();
    // Unlike fromStored, fromRawValue has no fallback: unknown text gives nullopt, so a caller can
    // tell it from a real choice.
    EXPECT_EQ(app::AppIcons::fromRawValue("tokyo"), app::AppIcon::tokyo);
    EXPECT_EQ(app::AppIcons::fromRawValue("shenyang"), app::AppIcon::shenyang);
    EXPECT_EQ(app::AppIcons::fromRawValue("Tokyo"), std::nullopt);
    // The application's own design is stored as the key's absence.
    EXPECT_FALSE(app::AppIcons::storedValue(app::AppIcon::shenyang).isValid());
    EXPECT_EQ(app::AppIcons::storedValue(app::AppIcon::tokyo).toString(), "tokyo");
}

TEST(AboutModel, FiveQuickClicksSwitchTheIconAndTheChoiceIsStored)
{
    QTemporaryDir root;
    // Neither config nor Brimstow exists yet below the temporary folder, so storing the choice has
    // to create them; their modes are checked at the end.
    const QString file = root.path() + "/config/Brimstow/app.brimstow.conf";
    app::ShellSettings settings(std::make_shared<kit::SettingsWriter>(file), app::ShellSettings::read(file));
    ASSERT_EQ(settings.appIcon(), app::AppIcon::shenyang);
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    // The model reads the time through this function, which refers to the local variable. Moving
    // the variable forward replaces real waiting, and it must outlive the model.
    app::AboutModel about(settings, [&now] { return now; });
    int switched = 0;
    QObject::connect(&about, &app::AboutModel::iconSourceChanged, [&switched] { ++switched; });

    // The gaps before each click; a click 1 s or more after the one before starts the count again.
    struct Step {
        std::chrono::milliseconds gap;
        app::AppIcon after;
    };
    // Clicks 1 to 5 span 1399 ms, yet the fifth switches: the limit applies to the gap between
    // neighbours, not to the whole run. After a switch the count starts over, so clicks 6 to 8
    // count 1 to 3. The 1000 ms gap makes click 9 the first again, and click 13 is the fifth. Were
    // 1000 ms still quick, click 10 would switch too early.
    const std::vector<Step> steps {
        {0ms, app::AppIcon::shenyang},   {200ms, app::AppIcon::shenyang}, {999ms, app::AppIcon::shenyang},
        {100ms, app::AppIcon::shenyang}, {100ms, app::AppIcon::tokyo}, // the fifth quick click
        {100ms, app::AppIcon::tokyo},    {100ms, app::AppIcon::tokyo},    {100ms, app::AppIcon::tokyo},
        {1000ms, app::AppIcon::tokyo}, // too slow: counts as the first again
        {100ms, app::AppIcon::tokyo},    {100ms, app::AppIcon::tokyo},    {100ms, app::AppIcon::tokyo},
        {100ms, app::AppIcon::shenyang},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Time moves before the tap, so a step's gap lies between the previous click and this one.
        now += steps[i].gap;
        about.iconTapped();
        EXPECT_EQ(settings.appIcon(), steps[i].after) << "after click " << i + 1;
    }
    // One signal for click 5 and one for click 13; the clicks between them must not announce a
    // change.
    EXPECT_EQ(switched, 2);
    // The settings object already holds the new choice after a click, but the file is written
    // asynchronously. The checks below read the disk, so the writing has to finish first.
    runTask([&] { return settings.written(); });
    // Back to the own design: the key is gone, and the file is the user's alone.
    EXPECT_FALSE(QSettings(file, QSettings::IniFormat).contains(app::AppIcons::settingsKey));
    // The word struct is needed because stat is also the name of the function called below.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for group and others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(root.path() + "/config/Brimstow").constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(AboutModel, ClicksCountWithinOneWindow)
{
    QTemporaryDir root;
    const QString file = root.path() + "/config/Brimstow/app.brimstow.conf";
    app::ShellSettings settings(std::make_shared<kit::SettingsWriter>(file), app::ShellSettings::read(file));
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    app::AboutModel about(settings, [&now] { return now; });
    // Four clicks, one short of a switch, so the next quick click would be the fifth if the count
    // were kept.
    for (int i = 0; i < 4; ++i) {
        now += 100ms;
        about.iconTapped();
    }
    // The window is closed and opened again quickly: its first click counts as 1.
    about.resetTaps();
    // Only 100 ms have passed, so the gap alone would not restart the count; resetTaps has to do
    // it.
    now += 100ms;
    about.iconTapped();
    EXPECT_EQ(settings.appIcon(), app::AppIcon::shenyang);
    // With the click after the reset these four make five, which shows that the reset click was
    // counted as 1 and not dropped.
    for (int i = 0; i < 4; ++i) {
        now += 100ms;
        about.iconTapped();
    }
    EXPECT_EQ(settings.appIcon(), app::AppIcon::tokyo);
    runTask([&] { return settings.written(); });
}

TEST(ShellSettings, ChoicesSurviveARestart)
{
    QTemporaryDir root;
    const QString file = root.path() + "/app.brimstow.conf";
    {
        // The file does not exist yet, so this reads the defaults.
        const app::ShellSettings::Stored fresh = app::ShellSettings::read(file);
        EXPECT_EQ(fresh.icon, app::AppIcon::shenyang);
        EXPECT_TRUE(fresh.translucentWindow) << "translucent when never written";
        EXPECT_TRUE(fresh.storeEndpoint.isEmpty()) << "no lookup when none is configured";
        app::ShellSettings settings(std::make_shared<kit::SettingsWriter>(file), fresh);
        settings.setAppIcon(app::AppIcon::tokyo);
        settings.setTranslucentWindow(false);
        // Finishes the writing before the block destroys the settings; what is read afterwards can
        // then come only from the file.
        runTask([&] { return settings.written(); });
    }
    const app::ShellSettings::Stored again = app::ShellSettings::read(file);
    EXPECT_EQ(again.icon, app::AppIcon::tokyo);
    // The default is true, so false here proves that the value was stored and read back.
    EXPECT_FALSE(again.translucentWindow);

    struct Case {
        const char* endpoint;
        const char* read;
    };
    // Only the http and https addresses are read back, unchanged and without an added slash.
    // Another scheme or text that is no address reads as empty, the same as no endpoint at all.
    const std::vector<Case> endpoints {
        {"https://store.example/", "https://store.example/"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"ftp://store.example/", ""},
        {"not a url", ""},
    };
    for (const Case& c : endpoints) {
        // The temporary QSettings writes its change when it is destroyed at the end of this
        // statement, so the read below sees it. The same key is overwritten in each round.
        QSettings(file, QSettings::IniFormat).setValue(app::ShellSettings::storeEndpointKey, c.endpoint);
        EXPECT_EQ(app::ShellSettings::read(file).storeEndpoint.toString(), c.read) << c.endpoint;
    }
}

} // namespace
