#pragma once

// An X display of the test's own (Xvfb on the first free display number, no TCP) for programs
// the test starts as a user's desktop shows them: drawn by software on it.

#include "tests/support/PeerProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

class VirtualDisplay {
public:
    // False when Xvfb does not start here.
    bool start()
    {
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (!m_server.waitForReadyRead(15'000))
            return false;
        m_name = QLatin1Char(':') + QString::fromUtf8(m_server.readLine().trimmed());
        return true;
    }

    // Its name, as DISPLAY holds it.
    const QString& name() const { return m_name; }

    // Has a program of this environment draw on the display, by software.
    void enter(QProcessEnvironment& environment) const
    {
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }

private:
    PeerProcess m_server;
    QString m_name;
};

} // namespace testsupport
