#pragma once

// The share wizard of the Manage sheet's Vault page walked as a user walks it, in the program's
// own window: each item clicked where the window's accessibility tree places it, the fields typed
// into, Return or the footer's button pressed to go on. Screenshots of the pages go to the
// screenshots folder under a prefix of the caller's.

#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/WaitUntil.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace testsupport {

class ShareWizardSteps {
public:
    // `output` gives what the program printed so far, for failure messages.
    ShareWizardSteps(AppWindow& window, AccessibleTree& tree, std::function<QString()> output, QString prefix)
        : m_window(window), m_tree(tree), m_output(std::move(output)), m_prefix(std::move(prefix))
    {
    }

    bool shows(const QString& role, const QString& text) { return m_tree.find(role, text).has_value(); }
    // Waits until an item shows, with what the program printed on failure.
    ::testing::AssertionResult waitFor(const QString& role, const QString& text,
                                       std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        ::testing::AssertionResult found = m_tree.waitFor(role, text, limit);
        if (!found)
            found << "\nthe program printed:\n" << m_output().toStdString();
        return found;
    }
    // Clicks the item with this role and text where the accessibility tree places it.
    void press(const QString& role, const QString& text, int times = 1)
    {
        const std::optional<AccessibleElement> found = m_tree.find(role, text);
        ASSERT_TRUE(found) << "no " << role.toStdString() << " \"" << text.toStdString() << "\"; what showed:\n"
                           << m_tree.list().toStdString();
        m_window.click(found->extents.center() - m_window.frame().topLeft(), times);
    }
    // Replaces what the field of this name holds with `text`.
    void fill(const QString& field, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("text"), field));
        m_window.key(QStringLiteral("ctrl+a"));
        m_window.type(text);
    }
    // The window's picture now, as <prefix><name>.png.
    void shot(const QString& name)
    {
        pause(std::chrono::milliseconds(500));
        m_window.shot(m_prefix + name);
    }

    // On the Vault page: "Use a Share…" opens the wizard's server page, which lists the server
    // `server` found nearby; it is chosen, and Return goes on once the probe of the address it
    // resolves to has answered (its ".local" name does not resolve here, so the address Avahi
    // resolves is probed on port 445): the sign-in page follows.
    void chooseNearby(const QString& server)
    {
        ASSERT_NO_FATAL_FAILURE(press(QString(), QStringLiteral("Use a Share…")));
        ASSERT_TRUE(waitFor(QStringLiteral("text"), QStringLiteral("Server Address")));
        EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("Nearby")));
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), server));
        shot(QStringLiteral("server"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), server));
        shot(QStringLiteral("server-chosen"));
        ASSERT_NO_FATAL_FAILURE(goOn(QStringLiteral("Continue")));
        ASSERT_TRUE(waitFor(QStringLiteral("text"), QStringLiteral("Account")));
    }

    // On the sign-in page: the share's user and password typed, and Return signs in; the share
    // page follows, listing `share`.
    void signIn(const QString& user, const QString& password, const QString& share)
    {
        ASSERT_TRUE(waitFor(QStringLiteral("text"), QStringLiteral("Account")));
        ASSERT_NO_FATAL_FAILURE(fill(QStringLiteral("Account"), user));
        // The secure field tells the tree no name; Tab moves to it from the account's.
        m_window.key(QStringLiteral("Tab"));
        m_window.key(QStringLiteral("ctrl+a"));
        m_window.type(password);
        shot(QStringLiteral("sign-in"));
        m_window.key(QStringLiteral("Return"));
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), share));
    }

    // From the share page: `share` chosen, each folder of `folders` but the last opened from the
    // top of the share, and the last chosen; the confirm page follows. A wizard that starts from
    // the vault in use shows the folder it lies in, whose folder the last is. `name` names the
    // screenshots of the walk.
    void chooseFolder(const QString& share, const QStringList& folders, const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), share));
        shot(name + QStringLiteral("-share"));
        m_window.key(QStringLiteral("Return"));
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), folders.first()));
        pause(std::chrono::seconds(1));
        const QString chosen = folders.last();
        if (!shows(QStringLiteral("push button"), chosen)) {
            shot(name + QStringLiteral("-share-top"));
            for (const QString& folder : folders.mid(0, folders.size() - 1)) {
                ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), folder, 2));
                ASSERT_TRUE(waitFor(QStringLiteral("push button"), folders.value(folders.indexOf(folder) + 1)));
            }
        }
        pause(std::chrono::seconds(1));
        shot(name + QStringLiteral("-folder"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), chosen));
        ASSERT_NO_FATAL_FAILURE(goOn(QStringLiteral("Continue")));
        ASSERT_TRUE(waitFor(QStringLiteral("label"), QStringLiteral("Cache Limit")));
    }

private:
    // The footer's button, named `title`, pressed once it takes input: the page has what it needs.
    void goOn(const QString& title)
    {
        const bool ready = waitUntil(
            [&] {
                const std::optional<AccessibleElement> button = m_tree.find(QStringLiteral("push button"), title);
                return button && button->enabled;
            },
            std::chrono::seconds(30));
        ASSERT_TRUE(ready) << "the wizard's " << title.toStdString() << " stays off; what showed:\n"
                           << m_tree.list().toStdString();
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), title));
    }

    AppWindow& m_window;
    AccessibleTree& m_tree;
    std::function<QString()> m_output;
    QString m_prefix;
};

} // namespace testsupport
