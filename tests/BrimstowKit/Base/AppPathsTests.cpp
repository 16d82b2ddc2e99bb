/*
 * Checks how the application's folders are derived from its identifier, the home folder and the
 * environment. Most tests describe a made-up process as a Host whose home is a temporary folder,
 * pass it to the functions ending in For, and compare the paths that come back. What lies on disk
 * under that home matters too: a container folder or a preferences file changes the answer, so
 * some tests ask before and after making one. The last test asks about the running process
 * instead.
 */
#include "BrimstowKit/Base/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Each test gets a fixture of its own and so an empty home; a container made by one test cannot
// change the answers in another.
struct AppPathsRules : testing::Test {
    QTemporaryDir home;

    AppPaths::Host host(std::optional<QString> identifier, bool sandboxed = false)
    {
        AppPaths::Host made;
        made.identifier = std::move(identifier);
        made.home = home.path();
        if (sandboxed) {
            // This variable is the only difference between a sandboxed host and a plain one.
            made.environment.insert(QStringLiteral("FLATPAK_ID"), made.identifier.value_or(QString()));
        }
        return made;
    }

    QString under(const QString& relative) const { return home.path() + QLatin1Char('/') + relative; }

    // Makes an empty file along with its parent folders. It returns void because the ASSERT macros
    // need that, and a failed one leaves this helper only, not the test that called it.
    void makeFile(const QString& relative)
    {
        const QString path = under(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

} // namespace

// A shared beginning is not enough: app.brimstowx falls back to the default for want of the dot,
// and app.brimstow.cli falls back in spite of it.
TEST_F(AppPathsRules, AppIDKeepsOnlyFurtherIdentifiersOfTheApplication)
{
    const struct {
        std::optional<QString> identifier;
        const char* appID;
    } cases[] = {
        {QStringLiteral("app.brimstow.beta"), "app.brimstow.beta"},
        {QStringLiteral("app.brimstow.cli"), "app.brimstow"},
        {QStringLiteral("app.brimstow"), "app.brimstow"},
        {QStringLiteral("app.brimstowx"), "app.brimstow"},
        {QStringLiteral("org.example.viewer"), "app.brimstow"},
        {std::nullopt, "app.brimstow"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(AppPaths::appIDFor(item.identifier), QString::fromLatin1(item.appID))
            << item.identifier.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST_F(AppPathsRules, AFurtherIdentifierUsesItsContainerEvenWhenMissing)
{
    const AppPaths::Folders library = AppPaths::libraryFor(host(QStringLiteral("app.brimstow.beta")));
    EXPECT_EQ(library.data, under(QStringLiteral(".var/app/app.brimstow.beta/data")));
    EXPECT_EQ(library.cache, under(QStringLiteral(".var/app/app.brimstow.beta/cache")));
    EXPECT_EQ(library.state, under(QStringLiteral(".var/app/app.brimstow.beta/.local/state")));
    // Working out the paths creates nothing on disk.
    EXPECT_FALSE(QFileInfo::exists(under(QStringLiteral(".var"))));
}

TEST_F(AppPathsRules, TheDefaultIdentifierUsesTheUsersFoldersUnlessAContainerWasLeft)
{
    AppPaths::Host plain = host(QStringLiteral("app.brimstow"));
    AppPaths::Folders library = AppPaths::libraryFor(plain);
    EXPECT_EQ(library.data, under(QStringLiteral(".local/share")));
    EXPECT_EQ(library.cache, under(QStringLiteral(".cache")));
    EXPECT_EQ(library.state, under(QStringLiteral(".local/state")));

    // XDG variables count when absolute and are ignored when relative.
    plain.environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/srv/data/"));
    plain.environment.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("relative/cache"));
    library = AppPaths::libraryFor(plain);
    // The slash at the end of the variable's value is dropped, so that names can be appended with
    // a slash of their own.
    EXPECT_EQ(library.data, QStringLiteral("/srv/data"));
    EXPECT_EQ(library.cache, under(QStringLiteral(".cache")));

    // An empty container folder is enough to switch from the user's folders. The host below has no
    // identifier, which counts as app.brimstow.
    ASSERT_TRUE(QDir().mkpath(under(QStringLiteral(".var/app/app.brimstow"))));
    EXPECT_EQ(AppPaths::libraryFor(host(std::nullopt)),
              AppPaths::containerLibraryFor(home.path(), QStringLiteral("app.brimstow")));
}

TEST_F(AppPathsRules, ASandboxedProcessUsesTheFoldersItIsGiven)
{
    AppPaths::Host sandboxed = host(QStringLiteral("app.brimstow.beta"), true);
    sandboxed.environment.insert(QStringLiteral("XDG_STATE_HOME"), QStringLiteral("/inside/state"));
    const AppPaths::Folders library = AppPaths::libraryFor(sandboxed);
    EXPECT_EQ(library.state, QStringLiteral("/inside/state"));
    // With XDG_DATA_HOME unset, even the beta falls back to the folder under home, not to its
    // container as it would outside a sandbox.
    EXPECT_EQ(library.data, under(QStringLiteral(".local/share")));
}

TEST_F(AppPathsRules, SandboxPreferencesOnlyWhenTheFileExistsOutsideASandbox)
{
    const QString relative = QStringLiteral(".var/app/app.brimstow/config/Brimstow/app.brimstow.conf");
    EXPECT_EQ(AppPaths::sandboxPreferencesFor(host(QStringLiteral("app.brimstow"))), std::nullopt);
    makeFile(relative);
    EXPECT_EQ(AppPaths::sandboxPreferencesFor(host(QStringLiteral("app.brimstow"))), under(relative));
    // The file still exists here; being sandboxed alone makes the answer empty.
    EXPECT_EQ(AppPaths::sandboxPreferencesFor(host(QStringLiteral("app.brimstow"), true)), std::nullopt);
}

// The real environment decides these values, so they are compared with one another and not with
// fixed paths.
TEST(AppPaths, ProcessValuesHangUnderTheLibraryRoot)
{
    const AppPaths::Folders library = AppPaths::library();
    EXPECT_EQ(AppPaths::support(), library.data + QStringLiteral("/Brimstow"));
    EXPECT_EQ(AppPaths::caches(), library.cache + QStringLiteral("/Brimstow"));
    EXPECT_EQ(AppPaths::logFile(), library.state + QStringLiteral("/Brimstow/Brimstow.log"));
    EXPECT_EQ(AppPaths::preferences(), library.config + QStringLiteral("/Brimstow/") + AppPaths::appID() + ".conf");
    EXPECT_EQ(AppPaths::containerLibrary(), AppPaths::containerLibraryFor(QDir::homePath(), AppPaths::appID()));
    EXPECT_TRUE(QDir::isAbsolutePath(AppPaths::support()));
}
