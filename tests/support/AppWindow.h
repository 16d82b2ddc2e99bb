#pragma once

// The brimstow program in its own window on the test's X display (Xvfb), started as a user starts
// it with a fresh home, driven with xdotool and looked at through screenshots of the display,
// which are written to $BRIMSTOW_SCREENSHOTS as well. The test's own process must be a Qt GUI
// application on the xcb platform, so that it can grab the display.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>

namespace testsupport {

// Runs xdotool with the arguments, on the display named (this process's own when none); its
// output.
inline QString xdotool(const QStringList& arguments, const QString& display = {})
{
    QProcess process;
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Lets the application's frames go by for the given time.
inline void pause(std::chrono::milliseconds time)
{
    QThread::msleep(time.count());
}

class AppWindow {
public:
    AppWindow() = default;
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;
    ~AppWindow() { stop(); }

    // A path below the fresh home's root folder.
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    // The application's data folder in the fresh home.
    QString support() const { return path(QStringLiteral("data/Brimstow")); }

    // The environment of the fresh home (HOME and the XDG folders below the root, made), drawn by
    // software on the X display, without the leak check: the model lives until the process ends,
    // on purpose.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, folder] : {std::pair {"HOME", "home"},
                                           {"XDG_DATA_HOME", "data"},
                                           {"XDG_CONFIG_HOME", "config"},
                                           {"XDG_CACHE_HOME", "cache"},
                                           {"XDG_STATE_HOME", "state"},
                                           {"XDG_RUNTIME_DIR", "runtime"}}) {
            const QString folderPath = path(QString::fromLatin1(folder));
            QDir().mkpath(folderPath);
            environment.insert(QString::fromLatin1(name), folderPath);
        }
        QFile::setPermissions(path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        return environment;
    }

    // Starts the program with the environment and waits for its main window to show; then reads
    // the window's frame and lets its first frames go by. Empty when the window shows, else what
    // went wrong. A program stopped before starts again in the same home, with a window of its own.
    QString start(const QString& program, const QProcessEnvironment& environment, QProcess::ProcessChannelMode channels)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return QStringLiteral("xdotool is not installed (tools/packages/test.list)");
        if (!m_root.isValid())
            return QStringLiteral("no temporary folder for the home");
        m_window.clear();
        m_frame = QRect();
        m_app.setProcessEnvironment(environment);
        m_app.setProcessChannelMode(channels);
        m_app.start(program, {});
        if (!m_app.waitForStarted(10000))
            return QStringLiteral("the program did not start: ") + m_app.errorString();
        for (int tries = 0; tries < 300 && m_window.isEmpty(); ++tries) {
            m_window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                QString::number(m_app.processId())})
                           .section(QLatin1Char('\n'), 0, 0);
            if (m_window.isEmpty())
                pause(std::chrono::milliseconds(100));
        }
        if (m_window.isEmpty())
            return QStringLiteral("the main window never showed");
        const QString shape = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_window});
        for (const QString& line : shape.split(QLatin1Char('\n'))) {
            const int value = line.section(QLatin1Char('='), 1).toInt();
            if (line.startsWith(QLatin1String("X=")))
                m_frame.moveLeft(value);
            else if (line.startsWith(QLatin1String("Y=")))
                m_frame.moveTop(value);
            else if (line.startsWith(QLatin1String("WIDTH=")))
                m_frame.setWidth(value);
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                m_frame.setHeight(value);
        }
        if (m_frame.width() <= 600 || m_frame.height() <= 600)
            return QStringLiteral("the window is too small: %1×%2").arg(m_frame.width()).arg(m_frame.height());
        // The new window gets the keyboard's focus, as a desktop gives it to a window that opens.
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window});
        // Keys go to the focused window: to another one, every later step would fail far from here.
        const QString focused = xdotool({QStringLiteral("getwindowfocus")});
        if (focused != m_window)
            return QStringLiteral("the main window %1 did not get the keyboard's focus; window \"%2\" has it")
                .arg(m_window, focused);
        pause(std::chrono::seconds(2));
        return {};
    }

    // Ends the program, when it runs.
    void stop()
    {
        if (m_app.state() == QProcess::Running) {
            m_app.terminate();
            if (!m_app.waitForFinished(10000))
                m_app.kill();
        }
    }

    QProcess& process() { return m_app; }
    // The main window's frame on the display.
    QRect frame() const { return m_frame; }

    // The window's content lies below its menu bar, 40 points high in the Basic style.
    static constexpr int menuBarHeight = 40;
    int contentMiddle() const { return menuBarHeight + (m_frame.height() - menuBarHeight) / 2; }
    // The Manage sheet, centred in the window's content.
    QRect sheet() const { return QRect(m_frame.width() / 2 - 300, contentMiddle() - 300, 600, 600); }
    // The guide's button, below its explanation, lies at the middle of the window's content.
    QPoint guideButton() const { return QPoint(m_frame.width() / 2, contentMiddle()); }
    // The Vault page's folder list: its rows from the first below the breadcrumbs (at the
    // places, the first place; in a folder, the folder itself), and the footer's Use as Vault.
    QRect listRow(int index) const { return QRect(sheet().x() + 30, sheet().y() + 150 + 32 * index, 540, 28); }
    QPoint useButton() const { return QPoint(sheet().right() - 80, sheet().bottom() - 63); }

    // The window as the display shows it now, written as <name>.png to the screenshots folder.
    QImage shot(const QString& name) const
    {
        const QImage image = grab();
        save(image, name);
        return image;
    }

    // The window as it is drawn now, not written anywhere: for frames taken in quick succession.
    QImage grab() const { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(m_frame); }

    // Writes a grabbed image as <name>.png to the screenshots folder, when there is one.
    static void save(const QImage& image, const QString& name)
    {
        const QString folder = qEnvironmentVariable("BRIMSTOW_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

    // The pointer moved to a point of the window, in its own coordinates.
    void hover(QPoint at) const
    {
        xdotool({QStringLiteral("mousemove"), QString::number(m_frame.x() + at.x()),
                 QString::number(m_frame.y() + at.y())});
    }

    // A point of the window, in its own coordinates, clicked `times` times in a row.
    void click(QPoint at, int times = 1) const
    {
        // The pointer comes to rest before it presses, so that the window has seen it enter.
        hover(at);
        pause(std::chrono::milliseconds(300));
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("1")});
        pause(std::chrono::milliseconds(700));
    }

    // The left button pressed at one point of the window and let go at another, the pointer
    // moving between them in steps as a hand moves it.
    void drag(QPoint from, QPoint to) const
    {
        const auto moveTo = [this](QPointF at) {
            xdotool({QStringLiteral("mousemove"), QString::number(m_frame.x() + qRound(at.x())),
                     QString::number(m_frame.y() + qRound(at.y()))});
        };
        moveTo(from);
        pause(std::chrono::milliseconds(300));
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        constexpr int steps = 12;
        for (int step = 1; step <= steps; ++step) {
            moveTo(QPointF(from) + QPointF(to - from) * step / steps);
            pause(std::chrono::milliseconds(30));
        }
        pause(std::chrono::milliseconds(100));
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        pause(std::chrono::milliseconds(700));
    }

    // A key (an X key name: Return, Escape, ctrl+a) pressed on the keyboard: it goes to the window
    // that has the focus, as a user's key does.
    void key(const QString& name) const
    {
        xdotool({QStringLiteral("key"), name});
        pause(std::chrono::milliseconds(700));
    }

    // The text typed on the keyboard, a key at a time, into the window that has the focus.
    void type(const QString& text) const
    {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
        pause(std::chrono::milliseconds(300));
    }

private:
    QTemporaryDir m_root;
    QProcess m_app;
    QString m_window;
    QRect m_frame;
};

} // namespace testsupport
