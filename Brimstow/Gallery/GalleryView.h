#pragma once

#include "Brimstow/Gallery/Band.h"
#include "Brimstow/Gallery/FloatingDay.h"
#include "Brimstow/Gallery/MarkControls.h"
#include "Brimstow/Gallery/ScrollTracker.h"
#include "Brimstow/Gallery/SlotPool.h"
#include "Brimstow/Gallery/TilePool.h"
#include "Brimstow/Model/Listing.h"
#include "Brimstow/Model/SwipeSelection.h"
#include "Brimstow/Values/Scope.h"

#include "BrimstowKit/Shots/GalleryLayout.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace app {

class AppModel;

// The grid of one scope's shots in day sections, behind GalleryView.qml: the layout of the
// listing for the measured width and the model's tile size, the day headers and tiles of the
// render band as two pools of rows that the view places absolutely in one content area of the
// layout's height, of which only the rows of the drawn band are drawn, and what the scroll
// position tells: whether the grid is at its top (the model's gridsAtTop), the render, seen and
// drawn bands, the scroll metrics, and the shots on screen
// (the model's onScreen, while the grid's scope is the current page's). It asks the view to
// scroll to keep the top row in place when the width or the tile size changes, and to bring the
// previewed shot into view. The view reports its scroll geometry: contentY (content y at the top
// edge of the viewport, negative by the inset at rest), the top inset and the viewport's height.
// Main thread only.
class GalleryView : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(GalleryViewModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // 0: the favourites, 1: every shot that passes the filter (Scope).
    Q_PROPERTY(int scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double contentY READ contentY WRITE setContentY NOTIFY geometryChanged)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY geometryChanged)
    Q_PROPERTY(double viewportHeight READ viewportHeight WRITE setViewportHeight NOTIFY geometryChanged)
    // The item that holds the tiles at their layout positions, through which a tile's frame in the
    // window is found for the fly-in.
    Q_PROPERTY(QQuickItem* tileLayer READ tileLayer WRITE setTileLayer NOTIFY tileLayerChanged)

    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(double cell READ cell NOTIFY layoutChanged)
    Q_PROPERTY(int columns READ columns NOTIFY layoutChanged)
    Q_PROPERTY(double headerHeight READ headerHeight CONSTANT)
    Q_PROPERTY(app::SlotPool* headers READ headers CONSTANT)
    Q_PROPERTY(app::SlotPool* tiles READ tiles CONSTANT)
    Q_PROPERTY(app::ScrollTracker* tracker READ tracker CONSTANT)
    Q_PROPERTY(bool atTop READ atTop NOTIFY atTopChanged)
    // The view is scrolling: its contentY changed less than `settleTime` ago. The tiles and headers
    // take no hover then, so that the window's hover delivery, which on every frame of a moving
    // scene visits every item of a hover-taking subtree under the pointer, skips the grid's.
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(double bandLower READ bandLower NOTIFY bandChanged)
    Q_PROPERTY(double bandUpper READ bandUpper NOTIFY bandChanged)
    Q_PROPERTY(double seenLower READ seenLower NOTIFY seenChanged)
    Q_PROPERTY(double seenUpper READ seenUpper NOTIFY seenChanged)
    Q_PROPERTY(double drawnLower READ drawnLower NOTIFY drawnChanged)
    Q_PROPERTY(double drawnUpper READ drawnUpper NOTIFY drawnChanged)
    Q_PROPERTY(int sectionCount READ sectionCount NOTIFY layoutChanged)
    // The day whose label floats at the top of the scrolled grid (its section; -1: none), how far
    // the next header pushes it up, and its opacity.
    Q_PROPERTY(int floatingSection READ floatingSection NOTIFY floatingDayChanged)
    // dayOf the floating section.
    Q_PROPERTY(QVariantMap floatingDay READ floatingDay NOTIFY floatingDayChanged)
    Q_PROPERTY(double floatingPush READ floatingPush NOTIFY floatingChanged)
    Q_PROPERTY(double floatingOpacity READ floatingOpacity NOTIFY floatingChanged)
    // The "Jump to a Date" list: open, the section of the day it was opened from (0 when that
    // day has left the listing) and the window frame of the label it was opened from.
    Q_PROPERTY(bool jumping READ jumping NOTIFY jumpChanged)
    Q_PROPERTY(int jumpIndex READ jumpIndex NOTIFY jumpChanged)
    Q_PROPERTY(QRectF jumpOrigin READ jumpOrigin NOTIFY jumpChanged)

public:
    static constexpr double headerRow = 47;
    static constexpr double bottomMargin = 24;
    // How long the view rests without a scroll before it counts as still: longer than the frame
    // gaps of a wheel's or a drag's scrolling.
    static constexpr std::chrono::milliseconds settleTime {150};

    explicit GalleryView(QObject* parent = nullptr);

    AppModel* model() const;
    void setModel(AppModel* model);
    int scope() const { return int(m_scope); }
    void setScope(int scope);
    double width() const { return m_sizing.width; }
    void setWidth(double width);
    double contentY() const { return m_contentY; }
    void setContentY(double y);
    double inset() const { return m_inset; }
    void setInset(double inset);
    double viewportHeight() const { return m_viewportHeight; }
    void setViewportHeight(double height);
    QQuickItem* tileLayer() const { return m_tileLayer; }
    void setTileLayer(QQuickItem* layer);
    // The frame in the window of the shot's tile while any of it is in the viewport; none else.
    std::optional<QRectF> tileFrame(uint64_t id) const;

    const kit::GalleryLayout& layout() const { return m_layout; }
    double contentHeight() const { return m_layout.height(); }
    double cell() const { return m_layout.cell(); }
    int columns() const { return m_layout.columns(); }
    double headerHeight() const { return headerRow; }
    SlotPool* headers() { return &m_headers; }
    SlotPool* tiles() { return &m_tiles; }
    ScrollTracker* tracker() { return &m_tracker; }
    bool atTop() const { return m_atTop; }
    bool moving() const { return m_moving; }
    double bandLower() const { return m_band.lower; }
    double bandUpper() const { return m_band.upper; }
    double seenLower() const { return m_seen.lower; }
    double seenUpper() const { return m_seen.upper; }
    double drawnLower() const { return m_drawn.lower; }
    double drawnUpper() const { return m_drawn.upper; }

    int sectionCount() const { return int(m_listing.sections.size()); }
    int floatingSection() const { return m_floating ? m_floating->section : -1; }
    QVariantMap floatingDay() const { return dayOf(floatingSection()); }
    double floatingPush() const { return m_floating ? m_floating->push : 0; }
    double floatingOpacity() const { return m_floating ? m_floating->opacity() : 0; }
    bool jumping() const { return m_jumpFrom.has_value(); }
    int jumpIndex() const;
    QRectF jumpOrigin() const { return m_jumpOrigin; }

    // The grid's layout of the listing for a width and a tile size.
    kit::GalleryLayout layoutFor(double width, double tileSize) const;

    // The label texts of a section: dayText, weekdayText, countsText, and day (the start of the
    // day, in milliseconds since the epoch); empty outside the listing.
    Q_INVOKABLE QVariantMap dayOf(int section) const;

    // The shot whose tile is at a point of the content (decimal id); empty over a header, a gap,
    // past a section's last tile or outside the grid.
    Q_INVOKABLE QString itemAt(double x, double y) const;
    // A drag across the tiles, from where it began to where the pointer is, in content
    // coordinates: the first change on a tile turns select mode on and flips that tile; every
    // change selects (or, begun on a selected tile, deselects) the tiles from the first to the
    // one under the pointer, on top of the selection as it was when the drag began. A drag begun
    // off the tiles selects nothing.
    Q_INVOKABLE void swipe(double fromX, double fromY, double x, double y);
    Q_INVOKABLE void endSwipe();
    // A pinch's magnification so far: the tile size it began with times it, within the model's
    // smallest and largest tile.
    Q_INVOKABLE void pinch(double magnification);
    Q_INVOKABLE void endPinch();

    // A key pressed on the grid (a Qt::Key, Qt::KeyboardModifiers, the key's text, whether it is
    // held down and repeating): true when the grid handled it. Esc closes the "Jump to a Date"
    // list; else leaves select mode, which empties the selection; else empties the selection.
    // Ctrl+Delete (or Ctrl+Backspace) removes the selection's local files, asking first where the
    // model asks, and travels on when none of them has local files. Ctrl+A selects every shot.
    // The mark keys mark the shot under the pointer, once per press, not on each repeat. While
    // an opening preview covers the grid, Esc only closes the preview and every other key is left
    // to it.
    Q_INVOKABLE bool pressKey(int key, int modifiers, const QString& text, bool autoRepeat);

    // The "Jump to a Date" list opened for a day (milliseconds since the epoch) from a label at a
    // window frame; closed on a day, which the grid scrolls to when the listing holds it; closed.
    Q_INVOKABLE void openJump(double day, const QRectF& origin);
    Q_INVOKABLE void pickJump(double day);
    Q_INVOKABLE void closeJump();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void modelChanged();
    void tileLayerChanged();
    void scopeChanged();
    void widthChanged();
    void geometryChanged();
    void layoutChanged();
    void atTopChanged();
    void movingChanged();
    void bandChanged();
    void seenChanged();
    void drawnChanged();
    void floatingChanged();
    void floatingDayChanged();
    void jumpChanged();
    // The view is to scroll so that content y `offset` is at the top of the area below the inset,
    // as far as its scroll range allows.
    void scrollRequested(double offset);

private:
    void escape();
    bool removeLocalFiles();
    struct Sizing {
        double width = 0;
        double tileSize = 0;
        friend bool operator==(const Sizing&, const Sizing&) = default;
    };
    // What the on-screen record is made of; the layout counts as its generation, which every new
    // listing or sizing advances.
    struct OnScreen {
        uint64_t layout = 0;
        Band seen;
        bool active = false;
        friend bool operator==(const OnScreen&, const OnScreen&) = default;
    };

    // The pools are placed only once the view is complete and its width measured: a grid laid out
    // for no width has a one-point cell, and its band would hold thousands of tiles, made only to
    // be taken down at the first measurement.
    bool built() const;
    bool active() const;
    void listingChanged();
    void sizingChanged(Sizing sizing);
    void scrolled();
    void placeSlots();
    // The shared thumbnail cache's bound follows the active view's built tiles.
    void applyShownCost();
    void drawSlots();
    void recordOnScreen(bool always);
    void revealPreview();
    // The grid of the page on screen tells the fly-in where its tiles are.
    void installTileFrames();
    void scrollTo(double offset);
    // The floating day follows the scrolling; `listing` tells that its texts may have changed.
    void followFloating(bool listing = false);

    QPointer<AppModel> m_model;
    QPointer<QQuickItem> m_tileLayer;
    Scope m_scope = Scope::vault;
    bool m_complete = false;
    Listing m_listing;
    Sizing m_sizing;
    kit::GalleryLayout m_layout;
    uint64_t m_generation = 0;
    double m_contentY = 0;
    double m_inset = 0;
    double m_viewportHeight = 0;
    bool m_atTop = true;
    bool m_moving = false;
    // Restarted by every scroll; when it runs out the view rests.
    QTimer m_settle;
    Band m_band {0, 3000};
    Band m_seen;
    Band m_drawn {0, 3000};
    std::optional<OnScreen> m_onScreen;
    // What the pools were last placed for.
    std::optional<std::pair<Band, uint64_t>> m_placed;
    // What the pools' drawn rows were last chosen for.
    std::optional<std::pair<Band, uint64_t>> m_drawnFor;
    SlotPool m_headers;
    TilePool m_tiles;
    ScrollTracker m_tracker;
    std::optional<FloatingDay> m_floating;
    MarkControls m_marks;
    std::optional<SwipeSelection> m_swipe;
    std::optional<double> m_pinchStart;
    std::optional<QDateTime> m_jumpFrom;
    QRectF m_jumpOrigin;
};

} // namespace app
