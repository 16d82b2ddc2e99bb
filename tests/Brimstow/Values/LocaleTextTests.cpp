// The texts of the value types that hold numbers follow the application's locale (QLocale's
// default, which the language choice sets): its decimal sign, its grouping and its digits; in
// English they read as they always have.
#include "Brimstow/Values/BackupReport.h"
#include "Brimstow/Values/ByteCountText.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Sets the default locale for the scope and puts back the one before.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_before;
};

TEST(LocaleText, numbersFollowTheDefaultLocale)
{
    const struct {
        const char* name;
        QLocale locale;
        QString bytes;        // 1 500 000 bytes
        QString largestBytes; // 1 234 567 890 123 456 789 bytes, in the largest unit
        QString counts;       // 12 345 saved, 1 234 567 left
        QString gone;         // 1 000 left the card
    } cases[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("1.5 MB"),
         QStringLiteral("1.2 EB"), QStringLiteral("12,345 backed up, 1,234,567 not yet"),
         QStringLiteral("1,000 photos")},
        {"German", QLocale(QLocale::German, QLocale::Germany), QStringLiteral("1,5 MB"), QStringLiteral("1,2 EB"),
         QStringLiteral("12.345 backed up, 1.234.567 not yet"), QStringLiteral("1.000 photos")},
        {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("1.5 MB"), QStringLiteral("1.2 EB"),
         QStringLiteral("12,345 backed up, 1,234,567 not yet"), QStringLiteral("1,000 photos")},
        {"Ukrainian", QLocale(QLocale::Ukrainian, QLocale::Ukraine), QStringLiteral("1,5 МБ"), QStringLiteral("1,2 EB"),
         QStringLiteral("12\u00a0345 backed up, 1\u00a0234\u00a0567 not yet"), QStringLiteral("1\u00a0000 photos")},
    };
    const QLocale before;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const DefaultLocale scope(test.locale);
        EXPECT_EQ(app::byteCountText(1'500'000).toStdString(), test.bytes.toStdString());
        EXPECT_EQ(app::byteCountText(1'234'567'890'123'456'789ULL).toStdString(), test.largestBytes.toStdString());
        app::BackupReport report;
        report.camera = QStringLiteral("ILCE-7M4");
        report.outcome = app::BackupReport::Outcome::paused;
        report.saved = 12'345;
        report.left = 1'234'567;
        report.vanished = 1'000;
        const QString message = report.message();
        EXPECT_TRUE(message.contains(test.counts)) << message.toStdString();
        EXPECT_TRUE(message.contains(test.gone)) << message.toStdString();
    }
    EXPECT_EQ(QLocale(), before);
}

} // namespace
