#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace app {

// The application's only door to an updater. This build declares no update feed, so there is no
// updater controller, and the menus and the About window offer no update commands;
// `automaticallyChecks` then reads false and a value set is kept for the run only: the
// application never stores it, the updater would. One instance, made on first use and kept for
// the run. Main thread.
class Updates final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether an updater exists, and with it the update commands. Never changes.
    Q_PROPERTY(bool hasController READ hasController CONSTANT)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY
                   automaticallyChecksChanged)

public:
    static Updates& shared();
    // The shared instance for QML, which does not own it.
    static Updates* create(QQmlEngine* engine, QJSEngine* script);

    bool hasController() const { return false; }
    bool automaticallyChecks() const { return m_automaticallyChecks; }
    void setAutomaticallyChecks(bool on);

signals:
    void automaticallyChecksChanged();

private:
    Updates() = default;

    bool m_automaticallyChecks = false;
};

} // namespace app
