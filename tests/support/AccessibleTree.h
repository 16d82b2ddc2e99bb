#pragma once

// What a running application's window shows, read as a screen reader reads it: through the
// accessibility tree the application exposes over AT-SPI. The test starts at-spi2-core's bus
// launcher on its session bus before the application, which then joins the accessibility bus
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, set by `expose()`); the tree is read from the
// application's own connection, found by its process id. Only what shows counts: views keep
// hidden items (the Manage sheet's other pages) in the tree, marked invisible.

#include "tests/support/PeerProcess.h"
#include "tests/support/WaitUntil.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace testsupport {

// One item of the tree that shows.
struct AccessibleElement {
    // The role's name as AT-SPI gives it: "label", "push button", "text" (a field), "check box", …
    QString role;
    QString name;
    // What a text item holds (a label's text, what a field holds); empty for other items.
    QString text;
    bool focused = false;
    // Whether a check box, a switch or a radio button is on, and whether the item takes input.
    bool checked = false;
    bool enabled = false;
    // Where it lies on the screen.
    QRect extents;
};

class AccessibleTree {
public:
    AccessibleTree() = default;
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;
    ~AccessibleTree()
    {
        QDBusConnection::disconnectFromBus(connectionName);
        m_launcher.terminate();
        if (!m_launcher.waitForFinished(5000))
            m_launcher.kill();
    }

    // Starts the bus launcher on this process's session bus, with its accessibility bus, before
    // the application starts. Empty when the bus is up, else what went wrong.
    QString start()
    {
        if (!QFile::exists(launcherPath))
            return QStringLiteral("at-spi2-core is not installed (tools/packages/test.list)");
        if (!m_runtime.isValid())
            return QStringLiteral("no temporary folder for the accessibility bus");
        QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected())
            return QStringLiteral("no session bus: ") + session.lastError().message();
        // Its socket goes to a folder of this test's own, and no display learns of it: the bus is
        // found through the session bus only.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.remove(QStringLiteral("DISPLAY"));
        m_launcher.setProcessEnvironment(environment);
        m_launcher.setProcessChannelMode(QProcess::ForwardedChannels);
        m_launcher.start(launcherPath, {QStringLiteral("--launch-immediately"), QStringLiteral("--a11y=1")});
        if (!m_launcher.waitForStarted(10'000))
            return QStringLiteral("the bus launcher does not start: ") + m_launcher.errorString();
        if (!waitUntil([&session] { return session.interface()->isServiceRegistered(launcherService).value(); },
                       std::chrono::seconds(20)))
            return QStringLiteral("the bus launcher never took its name on the session bus");
        const QDBusMessage reply =
            session.call(QDBusMessage::createMethodCall(launcherService, QStringLiteral("/org/a11y/bus"),
                                                        launcherService, QStringLiteral("GetAddress")),
                         QDBus::Block, 10'000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return QStringLiteral("the accessibility bus has no address: ") + reply.errorMessage();
        m_bus = QDBusConnection::connectToBus(reply.arguments().value(0).toString(), connectionName);
        if (!m_bus.isConnected())
            return QStringLiteral("cannot reach the accessibility bus: ") + m_bus.lastError().message();
        return {};
    }

    // What the application's environment needs to expose its tree without a screen reader.
    static void expose(QProcessEnvironment& environment)
    {
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    // Reads the tree of the application with this process id from now on.
    void follow(qint64 processId)
    {
        m_processId = processId;
        m_application.clear();
    }

    // Every item that shows, in the tree's order; none while the application has not joined the
    // bus yet.
    QList<AccessibleElement> showing()
    {
        QList<AccessibleElement> elements;
        if (application())
            collect(m_application, QStringLiteral("/org/a11y/atspi/accessible/root"), elements);
        return elements;
    }

    // The first item that shows with this role (any role when empty) whose name or text is `text`.
    std::optional<AccessibleElement> find(const QString& role, const QString& text)
    {
        for (const AccessibleElement& element : showing()) {
            if ((role.isEmpty() || element.role == role) && (element.name == text || element.text == text))
                return element;
        }
        return std::nullopt;
    }

    // Waits until an item with this role and text shows; on failure, says what showed.
    ::testing::AssertionResult waitFor(const QString& role, const QString& text,
                                       std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        if (waitUntil([&] { return find(role, text).has_value(); }, limit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "no " << (role.isEmpty() ? "item" : role.toStdString()) << " \"" << text.toStdString()
            << "\" showed within " << limit.count() << " ms; what showed:\n"
            << list().toStdString();
    }

    // The items that show, one a line, for failure messages.
    QString list()
    {
        QStringList lines;
        for (const AccessibleElement& element : showing())
            lines.append(element.role + QStringLiteral(" \"") + element.name + QStringLiteral("\"")
                         + (element.text.isEmpty() || element.text == element.name
                                ? QString()
                                : QStringLiteral(" holding \"") + element.text + QStringLiteral("\""))
                         + (element.focused ? QStringLiteral(" (focused)") : QString())
                         + (element.checked ? QStringLiteral(" (checked)") : QString())
                         + (element.enabled ? QString() : QStringLiteral(" (off)")));
        return lines.join(QLatin1Char('\n'));
    }

private:
    static constexpr auto launcherPath = "/usr/libexec/at-spi-bus-launcher";
    static constexpr auto connectionName = "accessibility";
    static inline const QString launcherService = QStringLiteral("org.a11y.Bus");
    static inline const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
    // The state bits that say an item is visible and on the screen, that it has the focus, that
    // it is checked and that it takes input.
    static constexpr int stateChecked = 4;
    static constexpr int stateEnabled = 8;
    static constexpr int stateFocused = 12;
    static constexpr int stateShowing = 25;
    static constexpr int stateVisible = 30;

    // Whether the application's connection to the bus is known, looked for when it is not.
    bool application()
    {
        if (!m_application.isEmpty() || m_processId <= 0 || !m_bus.isConnected())
            return !m_application.isEmpty();
        const QStringList names = m_bus.interface()->registeredServiceNames().value();
        for (const QString& name : names) {
            if (name.startsWith(QLatin1Char(':')) && m_bus.interface()->servicePid(name).value() == m_processId) {
                m_application = name;
                break;
            }
        }
        return !m_application.isEmpty();
    }

    QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, 5000);
    }

    // Adds the item at `path` when it shows, and what shows below it.
    void collect(const QString& service, const QString& path, QList<AccessibleElement>& elements)
    {
        const QDBusMessage state = call(service, path, accessible, QStringLiteral("GetState"));
        if (state.type() != QDBusMessage::ReplyMessage)
            return;
        const QList<uint> words = qdbus_cast<QList<uint>>(state.arguments().value(0));
        const auto has = [&words](int bit) { return words.size() > bit / 32 && (words[bit / 32] >> (bit % 32)) & 1; };
        // A hidden item hides what lies below it; an item of no size of its own (a layout's) is
        // off the screen while what lies below it may show.
        if (!has(stateVisible))
            return;
        if (has(stateShowing)) {
            elements.append(read(service, path, has(stateFocused)));
            elements.back().checked = has(stateChecked);
            elements.back().enabled = has(stateEnabled);
        }

        const QDBusMessage children = call(service, path, accessible, QStringLiteral("GetChildren"));
        if (children.type() != QDBusMessage::ReplyMessage)
            return;
        const QDBusArgument list = children.arguments().value(0).value<QDBusArgument>();
        QList<std::pair<QString, QString>> below;
        list.beginArray();
        while (!list.atEnd()) {
            QString childService;
            QDBusObjectPath childPath;
            list.beginStructure();
            list >> childService >> childPath;
            list.endStructure();
            below.append({childService, childPath.path()});
        }
        list.endArray();
        for (const auto& [childService, childPath] : below)
            collect(childService, childPath, elements);
    }

    // The item at `path`: its role, name, text and place.
    AccessibleElement read(const QString& service, const QString& path, bool focused)
    {
        AccessibleElement element;
        element.focused = focused;
        element.role = call(service, path, accessible, QStringLiteral("GetRoleName")).arguments().value(0).toString();
        element.name = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                            {accessible, QStringLiteral("Name")})
                           .arguments()
                           .value(0)
                           .value<QDBusVariant>()
                           .variant()
                           .toString();
        const QStringList interfaces =
            call(service, path, accessible, QStringLiteral("GetInterfaces")).arguments().value(0).toStringList();
        if (interfaces.contains(QStringLiteral("org.a11y.atspi.Text")))
            element.text =
                call(service, path, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1})
                    .arguments()
                    .value(0)
                    .toString();
        if (interfaces.contains(QStringLiteral("org.a11y.atspi.Component"))) {
            // In screen coordinates.
            const QDBusMessage extents =
                call(service, path, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"), {0u});
            if (extents.type() == QDBusMessage::ReplyMessage) {
                const QDBusArgument box = extents.arguments().value(0).value<QDBusArgument>();
                int x = 0, y = 0, width = 0, height = 0;
                box.beginStructure();
                box >> x >> y >> width >> height;
                box.endStructure();
                element.extents = QRect(x, y, width, height);
            }
        }
        return element;
    }

    QTemporaryDir m_runtime;
    PeerProcess m_launcher;
    QDBusConnection m_bus {QString()};
    qint64 m_processId = 0;
    QString m_application;
};

} // namespace testsupport
