// The preview in the application's own window: the brimstow program started as a user starts it,
// on this test's X display (Xvfb) with a fresh home and its own session bus, over a folder vault
// that already holds photos of distinct colours. A click on a tile flies the photo into the
// preview, where the sharp picture follows the first one drawn; the arrow keys step to the
// neighbours, a double-click zooms to 100 % and Escape closes, leaving the grid. The share menu's
// "Copy Path" puts the path on the clipboard (read back by this test, a client of the same
// display), and "Show in the file manager" reaches the file manager's D-Bus service, played by
// this test on the session bus it shares with the program; so does the tile menu's "Show in the
// file manager" for two selected photos, with both, and the toolbar's share menu copies both
// paths. Screenshots of each step go to the build folder.
#include "tests/support/AppWindow.h"
#include "tests/support/PhotoVault.h"

#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QRect>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The file manager's service on the session bus, as far as the program uses it: ShowItems
// remembers the URIs it was asked to show.
class FileManagerStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        shown.append(uris);
    }
};

// Lets the test's own events (the clipboard, the bus) run for the given time.
void serve(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        testsupport::pause(20ms);
    }
}

class PreviewWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.isConnected()) << "no session bus (the test runs under dbus-run-session)";
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &m_fileManager,
                                       QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        m_vault = testsupport::PhotoVault::make(m_app.path(QStringLiteral("home/Pictures/Vault")), m_app.support(), 4);
        ASSERT_EQ(m_vault.photos.size(), 4) << "the vault's photos could not be written";
        QProcessEnvironment environment = m_app.environment();
        // No system bus: this computer has no Bluetooth for the application.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + m_app.path(QStringLiteral("no-bus")));
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::ForwardedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_frame = m_app.frame();
    }

    void TearDown() override
    {
        m_app.stop();
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }

    // Where the window shows photo n's colour: the bounding box of the pixels near it (a tile's
    // are lighter, its thumbnail blending the picture's white lines in).
    static QRect areaOf(const QImage& image, int n)
    {
        const QColor target = testsupport::PhotoVault::colourOf(n);
        QRect found;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor colour = image.pixelColor(x, y);
                if (std::abs(colour.red() - target.red()) < 36 && std::abs(colour.green() - target.green()) < 36
                    && std::abs(colour.blue() - target.blue()) < 36)
                    found |= QRect(x, y, 2, 2);
            }
        return found;
    }

    // The photo that fills most of the window, if any.
    std::optional<int> fullPhoto(const QImage& image) const
    {
        for (int n = 0; n < m_vault.photos.size(); ++n) {
            const QRect area = areaOf(image, n);
            if (area.width() > m_frame.width() / 2 && area.height() > m_frame.height() / 2)
                return n;
        }
        return std::nullopt;
    }

    // How sharp the area is drawn: the mean difference between neighbouring pixels, high where
    // the picture's grid lines are crisp, low on a small thumbnail scaled up.
    static double sharpness(const QImage& image, QRect area)
    {
        double sum = 0;
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x < area.right(); ++x, ++count) {
                const QColor left = image.pixelColor(x, y);
                const QColor right = image.pixelColor(x + 1, y);
                sum += std::abs(left.red() - right.red()) + std::abs(left.green() - right.green())
                    + std::abs(left.blue() - right.blue());
            }
        return count ? sum / count : 0;
    }

    // The pointer moved to a point of the window, in its own coordinates, and at rest there.
    void moveTo(QPoint at) const
    {
        testsupport::xdotool({QStringLiteral("mousemove"), QString::number(m_frame.x() + at.x()),
                              QString::number(m_frame.y() + at.y())});
        testsupport::pause(300ms);
    }

    // A row of the Basic style's menus.
    static constexpr int menuRowHeight = 40;

    // The text drawn in red, as a menu draws its destructive entry; none when there is none.
    static std::optional<QRect> redText(const QImage& image)
    {
        QRect found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                    found |= QRect(x, y, 1, 1);
            }
        if (found.width() < 20 || found.height() < 5 || found.height() > menuRowHeight)
            return std::nullopt;
        return found;
    }

    // The window once `ready` holds for it, within 10 s, written as <name>.png.
    QImage shotOnce(const QString& name, const std::function<bool(const QImage&)>& ready)
    {
        QImage image;
        for (int tries = 0; tries < 50; ++tries) {
            image = m_app.shot(name);
            if (ready(image))
                return image;
            serve(200ms);
        }
        return image;
    }

    testsupport::AppWindow m_app;
    testsupport::PhotoVault m_vault;
    FileManagerStandIn m_fileManager;
    QRect m_frame;
};

TEST_F(PreviewWindow, aTileOpensThePreviewTheArrowsStepADoubleClickZoomsAndEscapeCloses)
{
    // The grid shows every photo's tile once the program has made the thumbnails.
    const QImage grid = shotOnce(QStringLiteral("preview-window-grid"), [this](const QImage& image) {
        for (int n = 0; n < m_vault.photos.size(); ++n)
            if (areaOf(image, n).isEmpty())
                return false;
        return true;
    });
    // The grid shows the newest first: the second photo's tile has a neighbour on either side.
    const QRect tile = areaOf(grid, 1);
    ASSERT_FALSE(tile.isEmpty()) << "the grid shows no tile of the second photo";
    ASSERT_LT(tile.width(), m_frame.width() / 2) << "a tile, not a preview";

    // The window is looked at from the moment of the click, frames grabbed as fast as they come
    // and looked at afterwards: the photo flies from its tile, in one frame or more larger than
    // the tile and smaller than half the window, into the preview, where a blurred first picture
    // gives way to the sharp one. (Which picture comes first is the loader's rule, tested with it.)
    moveTo(tile.center());
    testsupport::xdotool({QStringLiteral("click"), QStringLiteral("1")});
    std::vector<QImage> frames;
    const auto grabbing = std::chrono::steady_clock::now() + 1500ms;
    while (frames.size() < 60 && std::chrono::steady_clock::now() < grabbing) {
        frames.push_back(m_app.grab());
        testsupport::pause(10ms);
    }
    const auto inFlight = [&](const QImage& image) {
        const QRect area = areaOf(image, 1);
        const int pixels = area.width() * area.height();
        return pixels > tile.width() * tile.height() && pixels < m_frame.width() * m_frame.height() / 2;
    };
    const auto flight = std::find_if(frames.begin(), frames.end(), inFlight);
    ASSERT_NE(flight, frames.end()) << "no frame of the flight from the tile among " << frames.size();
    testsupport::AppWindow::save(*flight, QStringLiteral("preview-window-flight"));
    QImage opened;
    const auto first =
        std::find_if(flight, frames.end(), [this](const QImage& image) { return fullPhoto(image) == 1; });
    if (first != frames.end())
        opened = *first;
    frames.clear();
    for (int tries = 0; tries < 200 && fullPhoto(opened) != 1; ++tries)
        opened = m_app.grab();
    testsupport::AppWindow::save(opened, QStringLiteral("preview-window-cached"));
    ASSERT_EQ(fullPhoto(opened), 1) << "the preview did not open on the photo clicked";
    const QRect picture = areaOf(opened, 1).adjusted(20, 20, -20, -20);
    const double cached = sharpness(opened, picture);
    const QImage sharp = shotOnce(QStringLiteral("preview-window-sharp"),
                                  [&](const QImage& image) { return sharpness(image, picture) > 2 * cached; });
    EXPECT_GT(sharpness(sharp, picture), 2 * cached)
        << "the sharp picture never showed after the cached one (" << cached << ")";

    // The arrows step to the neighbours and back.
    m_app.key(QStringLiteral("Right"));
    const QImage next =
        shotOnce(QStringLiteral("preview-window-next"), [this](const QImage& image) { return fullPhoto(image) == 0; });
    EXPECT_EQ(fullPhoto(next), 0) << "the right arrow did not step to the older neighbour";
    m_app.key(QStringLiteral("Left"));
    EXPECT_EQ(fullPhoto(shotOnce(QStringLiteral("preview-window-back"),
                                 [this](const QImage& image) { return fullPhoto(image) == 1; })),
              1);

    // The share menu over the photo shown, below its button at the window's right edge: "Copy
    // Path" puts the photo's path on the clipboard; "Show in the file manager" asks the file
    // manager to show it.
    const QPoint share(m_frame.width() - 37, testsupport::AppWindow::menuBarHeight + 37);
    const auto entry = [&](int row) { return QPoint(share.x() - 80, share.y() + 36 + menuRowHeight * row); };
    m_app.click(share);
    m_app.shot(QStringLiteral("preview-window-share-menu"));
    m_app.click(entry(1));
    QString copied;
    for (int tries = 0; tries < 50 && copied.isEmpty(); ++tries) {
        serve(200ms);
        copied = QGuiApplication::clipboard()->text();
    }
    EXPECT_EQ(copied, m_vault.photos.at(1));
    m_app.click(share);
    m_app.shot(QStringLiteral("preview-window-share-menu-again"));
    m_app.click(entry(0));
    for (int tries = 0; tries < 50 && m_fileManager.shown.isEmpty(); ++tries)
        serve(200ms);
    EXPECT_EQ(m_fileManager.shown, QStringList(QUrl::fromLocalFile(m_vault.photos.at(1)).toString()));

    // A double-click shows the photo at 100 %: it then fills the window.
    const QImage fitted = m_app.shot(QStringLiteral("preview-window-fitted"));
    m_app.click(QPoint(m_frame.width() / 2, m_frame.height() / 2), 2);
    const QImage zoomed = shotOnce(QStringLiteral("preview-window-zoomed"), [&](const QImage& image) {
        return areaOf(image, 1).width() >= m_frame.width() - 40 && image != fitted;
    });
    EXPECT_GE(areaOf(zoomed, 1).width(), m_frame.width() - 40) << "the photo does not fill the window";

    // Escape closes the preview: the grid again, with the photo's tile where it was.
    m_app.key(QStringLiteral("Escape"));
    const QImage closed = shotOnce(QStringLiteral("preview-window-closed"), [&](const QImage& image) {
        return !fullPhoto(image) && !areaOf(image, 1).isEmpty();
    });
    EXPECT_FALSE(fullPhoto(closed)) << "the preview stayed open";
    EXPECT_TRUE(areaOf(closed, 1).intersects(tile)) << "the photo's tile is not where it was";
}

// Two tiles chosen with Ctrl and a click, the tile's menu's "Show in the file manager" asks the
// file manager to show both files, and the toolbar's share menu's "Copy Path" copies both.
TEST_F(PreviewWindow, twoSelectedFilesAreShownInTheFileManagerAndTheirPathsCopied)
{
    const QImage grid = shotOnce(QStringLiteral("reveal-window-grid"), [this](const QImage& image) {
        return !areaOf(image, 0).isEmpty() && !areaOf(image, 1).isEmpty();
    });
    const QRect first = areaOf(grid, 0);
    const QRect second = areaOf(grid, 1);
    ASSERT_FALSE(first.isEmpty() || second.isEmpty()) << "the grid shows no tiles";
    for (const QRect& tile : {first, second}) {
        moveTo(tile.center());
        testsupport::xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
        testsupport::xdotool({QStringLiteral("click"), QStringLiteral("1")});
        testsupport::xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
        testsupport::pause(700ms);
    }
    m_app.shot(QStringLiteral("reveal-window-selected"));
    moveTo(second.center());
    testsupport::xdotool({QStringLiteral("click"), QStringLiteral("3")});
    testsupport::pause(700ms);
    // "Delete from Library…" is the menu's red row; "Show in the file manager" lies right above it.
    const QImage menu = m_app.shot(QStringLiteral("reveal-window-menu"));
    const std::optional<QRect> deletion = redText(menu);
    ASSERT_TRUE(deletion) << "the tile's menu did not open";
    m_app.click(QPoint(deletion->center().x(), deletion->center().y() - menuRowHeight));
    for (int tries = 0; tries < 50 && m_fileManager.shown.size() < 2; ++tries)
        serve(200ms);
    QStringList shown = m_fileManager.shown;
    shown.sort();
    EXPECT_EQ(shown,
              (QStringList {QUrl::fromLocalFile(m_vault.photos.at(0)).toString(),
                            QUrl::fromLocalFile(m_vault.photos.at(1)).toString()}));

    // The toolbar's share button, left of the sync and action buttons at its right end, gathers
    // the selection's files and opens its menu below it; "Copy Path" is its second row. The
    // clipboard then holds both paths, a line each, and both files' URLs in the same order.
    const QPoint share(m_frame.width() - 88, testsupport::AppWindow::menuBarHeight + 24);
    m_app.click(share);
    m_app.shot(QStringLiteral("reveal-window-share-menu"));
    m_app.click(QPoint(share.x() + 18, share.y() + 14 + menuRowHeight + menuRowHeight / 2));
    QStringList copied;
    for (int tries = 0; tries < 50 && copied.size() < 2; ++tries) {
        serve(200ms);
        copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    }
    QStringList sorted = copied;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList {m_vault.photos.at(0), m_vault.photos.at(1)})) << "the clipboard's text";
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QList<QUrl> expected;
    for (const QString& path : std::as_const(copied))
        expected.append(QUrl::fromLocalFile(path));
    EXPECT_EQ(data->urls(), expected) << "the clipboard's file URLs, in the text's order";
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshots are grabbed from the display the application is shown on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "PreviewWindowTests.moc"
