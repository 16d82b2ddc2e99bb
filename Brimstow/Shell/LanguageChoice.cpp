/*
 * Keeps the picked language and the restart question in step with the stored setting. A pick runs
 * from choose through the settings to the question, and the question's answer either calls the
 * relaunch callback or only closes it.
 */
#include "Brimstow/Shell/LanguageChoice.h"
#include "Brimstow/Shell/ShellSettings.h"

#include "BrimstowKit/Base/ThreadRules.h"

namespace app {

// m_languages must stay declared before m_selected, which searches it here. A stored language
// missing from the list gives -1, so every valid index then counts as new.
LanguageChoice::LanguageChoice(ShellSettings& settings, std::function<void()> relaunch)
    : m_settings(settings), m_relaunch(std::move(relaunch)),
      m_selected(int(m_languages.indexOf(settings.appLanguage())))
{
}

QStringList LanguageChoice::names() const
{
    QStringList names;
    for (const AppLanguage& language : m_languages)
        names.append(language.name());
    return names;
}

void LanguageChoice::choose(int index)
{
    Q_ASSERT(kit::isMainThread());
    if (index == m_selected || index < 0 || index >= m_languages.size())
        return;
    m_selected = index;
    emit selectedChanged();
    m_settings.setAppLanguage(m_languages.at(index).code);
    askRestartForLanguage();
}

void LanguageChoice::askRestartForLanguage()
{
    setRestartAsked(true);
}

void LanguageChoice::restartNow()
{
    if (!m_restartAsked)
        return;
    // Cleared before the relaunch, so a repeated call stops at the check above.
    setRestartAsked(false);
    m_relaunch();
}

void LanguageChoice::later()
{
    setRestartAsked(false);
}

void LanguageChoice::setRestartAsked(bool asked)
{
    if (asked == m_restartAsked)
        return;
    m_restartAsked = asked;
    emit restartAskedChanged();
}

} // namespace app
