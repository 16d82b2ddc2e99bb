#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace app {

class ShellSettings;

// What the About and Acknowledgements windows show: the version and revision this program was
// built from, the icon (five quick clicks on it switch the design), the product's pages and the
// acknowledgements the build wrote. Main thread.
class AboutModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the About window's model.")
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(QUrl supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QString acknowledgements READ acknowledgements CONSTANT)

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Clicks closer together than this count as one run.
    static constexpr std::chrono::milliseconds tapGap {1000};
    static constexpr int tapsToSwitch = 5;

    explicit AboutModel(ShellSettings& settings, Clock clock = std::chrono::steady_clock::now);

    // "<version> (<revision>)", each "?" when the build did not give it.
    static QString versionText(const QString& version, const QString& revision);
    QString versionText() const;
    QUrl iconSource() const;
    QUrl supportAddress() const;
    // The acknowledgements file as UTF-8 text; empty when it is missing or not UTF-8.
    static QString acknowledgementsIn(const QString& file);
    QString acknowledgements() const;

    // A page of the product's web site: the base, the prefix of the language, then `path`.
    static QUrl siteURL(const QString& path, const QString& language);
    Q_INVOKABLE QUrl siteURL(const QString& path) const;

    // One click on the icon; the fifth quick one switches the design.
    Q_INVOKABLE void iconTapped();
    // A new About window: its clicks count afresh, the first one as 1.
    void resetTaps();
    Q_INVOKABLE void openAcknowledgements() { emit acknowledgementsRequested(); }

signals:
    void iconSourceChanged();
    void acknowledgementsRequested();

private:
    QPointer<ShellSettings> m_settings;
    Clock m_clock;
    int m_taps = 0;
    std::chrono::steady_clock::time_point m_lastTap = std::chrono::steady_clock::time_point::min();
};

} // namespace app
