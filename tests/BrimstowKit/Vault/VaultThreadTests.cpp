/*
 * Checks a table of blocking vault calls in two ways: plainly on the test's own thread, where they
 * must return, and then inside a task, where the process must die. The table pairs a call with the
 * function name its death message has to contain. Its lambdas borrow the folder, descriptors and
 * locations set up first, so those must outlive the loop.
 */
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Platform/FakeComputerName.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include "TempFolder.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <fcntl.h>

using namespace kit;

// Each blocking call of the vault stops the program in a task, naming itself, also where it
// has nothing to do (a vault folder that is missing) or reads only on its first use (this
// computer's id).
TEST(VaultCalls, EachNamesItselfWhenCalledInATask)
{
    // In this style the child process runs the test again from its start, so it builds its own
    // folder and repeats the plain calls before it dies.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder temp;
    temp.make("V/a.jpg", "a");
    const FileDescriptor folder(::open(QFile::encodeName(temp.path("V")).constData(), O_RDONLY | O_DIRECTORY));
    const FileDescriptor file(::open(QFile::encodeName(temp.path("V/a.jpg")).constData(), O_RDONLY));
    // A failed open gives -1; stopping here keeps that from the reads below.
    ASSERT_TRUE(folder.isOpen() && file.isOpen());
    const FolderLocation vault(temp.path("V"));
    const FolderLocation missing(temp.path("missing"));
    const FakeComputerName computer(QStringLiteral("Studio"));
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"UnfinishedMark::read", [&] { UnfinishedMark::read(file.get()); }},
        {"UnfinishedMark::read", [&] { UnfinishedMark::read(folder.get(), "a.jpg"); }},
        {"VaultFiles::makeFolders", [&] { VaultFiles::makeFolders(temp.path("V")); }},
        {"FolderLocation::writeNewNow", [&] { vault.writeNewNow("x", "new.json"); }},
        {"FolderLocation::removeStaleTemporariesNow", [&] { missing.removeStaleTemporariesNow(".brimstow"); }},
        {"FolderLocation::temporaryName", [] { FolderLocation::temporaryName("manifest.json"); }},
        {"VaultLease::thisComputer", [&] { VaultLease::thisComputer(computer); }},
        {"VaultLease::holderID", [] { VaultLease::holderID(); }},
        {"VaultLease::computerID", [] { VaultLease::computerID(); }},
        {"Vault::Vault", [&] { Vault(temp.path("V")); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        call();
        // The escaped parenthesis ends the name: "Vault::Vault" can't be satisfied by a message
        // naming "Vault::VaultFiles(".
        EXPECT_DEATH(runInTask(call), std::string("Blocking call on the main thread: .*") + name + "\\(");
    }
}
