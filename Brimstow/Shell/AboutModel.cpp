/*
 * Supplies the About window with its version text, icon, addresses and acknowledgements, and
 * switches the app icon after a run of quick clicks. The icon itself lives in the settings:
 * iconTapped() changes it there, and the settings' signal comes back as iconSourceChanged. Time is
 * read through the clock passed to the constructor.
 */
#include "Brimstow/Shell/AboutModel.h"

#include "Brimstow/Shell/AppLanguage.h"
#include "Brimstow/Shell/BuildInfo.h"
#include "Brimstow/Shell/ShellSettings.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

namespace app {

namespace {

const QString siteBase = QStringLiteral("https://brimstow.app/");
const QString supportMail = QStringLiteral("mailto:support@brimstow.app");

} // namespace

AboutModel::AboutModel(ShellSettings& settings, Clock clock) : m_settings(&settings), m_clock(std::move(clock))
{
    connect(&settings, &ShellSettings::appIconChanged, this, &AboutModel::iconSourceChanged);
}

QString AboutModel::versionText(const QString& version, const QString& revision)
{
    const auto shown = [](const QString& text) { return text.isEmpty() ? QStringLiteral("?") : text; };
    return shown(version) + QStringLiteral(" (") + shown(revision) + QLatin1Char(')');
}

QString AboutModel::versionText() const
{
    return versionText(QStringLiteral(BRIMSTOW_VERSION), QStringLiteral(BRIMSTOW_REVISION));
}

QUrl AboutModel::iconSource() const
{
    return m_settings ? m_settings->iconSource() : QUrl();
}

QUrl AboutModel::supportAddress() const
{
    return QUrl(supportMail);
}

QString AboutModel::acknowledgementsIn(const QString& file)
{
    QFile text(file);
    if (!text.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = text.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding happens in this conversion to QString, so hasError() has an answer only after
    // it.
    const QString decoded = decoder(bytes);
    return decoder.hasError() ? QString() : decoded;
}

QString AboutModel::acknowledgements() const
{
    // A resource: reading it does not touch the disk.
    return acknowledgementsIn(QStringLiteral(":/Brimstow/Shell/Acknowledgements.txt"));
}

// Language "zh-HK" with path "help" gives "zh-hant/help" after the base; a language not listed
// gets no prefix. The path is appended as it is, so it takes no leading slash.
QUrl AboutModel::siteURL(const QString& path, const QString& language)
{
    QString prefix;
    if (language == QLatin1String("ja"))
        prefix = QStringLiteral("ja/");
    else if (language == QLatin1String("zh-Hans"))
        prefix = QStringLiteral("zh/");
    else if (language == QLatin1String("zh-Hant") || language == QLatin1String("zh-HK"))
        prefix = QStringLiteral("zh-hant/");
    return QUrl(siteBase + prefix + path);
}

QUrl AboutModel::siteURL(const QString& path) const
{
    // The site's pages in the language the interface shows, the system's choice included.
    return siteURL(path, AppLanguage::inUse().code);
}

void AboutModel::iconTapped()
{
    Q_ASSERT(kit::isMainThread());
    const std::chrono::steady_clock::time_point now = m_clock();
    // The minimum time means no click yet and is tested first, as subtracting it would overflow.
    // Clicks at 0, 400, 800, 1200 and 1600 ms count to 5; a gap of 1000 ms or more starts again at
    // 1.
    m_taps = m_lastTap != std::chrono::steady_clock::time_point::min() && now - m_lastTap < tapGap ? m_taps + 1 : 1;
    m_lastTap = now;
    if (m_taps < tapsToSwitch || !m_settings)
        return;
    // A sixth quick click therefore counts as 1, and another switch takes five more.
    m_taps = 0;
    m_settings->setAppIcon(AppIcons::other(m_settings->appIcon()));
}

void AboutModel::resetTaps()
{
    m_taps = 0;
    m_lastTap = std::chrono::steady_clock::time_point::min();
}

} // namespace app
