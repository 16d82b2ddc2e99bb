#pragma once

#include "Brimstow/Shell/AppLanguage.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace app {

class ShellSettings;

// The application menu's language picker: the system's choice and the twenty languages, the one
// selected (the stored choice when made, then the user's last pick), and the question whether to
// restart that a new pick asks. A pick is stored at once and takes effect at the next start;
// "Restart Now" restarts through the shared relaunch runner, "Later" leaves everything running.
// Main thread only.
class LanguageChoice final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the language choice.")
    // AppLanguage::all()'s names, in its order.
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)
    // The restart question is up.
    Q_PROPERTY(bool restartAsked READ restartAsked NOTIFY restartAskedChanged)

public:
    // `relaunch` asks the shared relaunch runner to restart the application.
    LanguageChoice(ShellSettings& settings, std::function<void()> relaunch);

    QStringList names() const;
    int selected() const { return m_selected; }
    bool restartAsked() const { return m_restartAsked; }

    // The user picked the entry at `index` of AppLanguage::all(): a new one is stored and the
    // restart question asked; the selected one, or one out of range, does nothing.
    Q_INVOKABLE void choose(int index);
    // Asks whether to restart now, so that the stored language takes effect.
    void askRestartForLanguage();
    // The answers to the question.
    Q_INVOKABLE void restartNow();
    Q_INVOKABLE void later();

signals:
    void selectedChanged();
    void restartAskedChanged();

private:
    void setRestartAsked(bool asked);

    ShellSettings& m_settings;
    std::function<void()> m_relaunch;
    QList<AppLanguage> m_languages = AppLanguage::all();
    int m_selected = 0;
    bool m_restartAsked = false;
};

} // namespace app
