#pragma once

// One tile's row for the QML tests (import BrimstowTest, TileRow): a tile pool of the grid's kind
// holding the row of one shot at the corner of its cell, drawn or not, as the grid places and draws
// its rows; a shot given later reuses the row, as a scrolling grid does. Its value properties tell
// what the model gives the row's shot now, for the tests to compare what the tile shows with.

#include "Brimstow/Gallery/TilePool.h"
#include "Brimstow/Gallery/TileValues.h"
#include "Brimstow/Model/AppModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

class QuickTestTileRow : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString shotId READ shotId WRITE setShotId NOTIFY shotIdChanged)
    Q_PROPERTY(bool drawn READ drawn WRITE setDrawn NOTIFY drawnChanged)
    Q_PROPERTY(app::SlotPool* rows READ rows CONSTANT)

    // Read when asked, never announced.
    Q_PROPERTY(bool favorite READ favorite)
    Q_PROPERTY(bool selected READ selected)
    Q_PROPERTY(QString loadingKey READ loadingKey)
    Q_PROPERTY(QString source READ source)

public:
    app::AppModel* model() const { return m_model; }
    void setModel(app::AppModel* model)
    {
        if (model == m_model)
            return;
        m_model = model;
        m_rows.setModel(model);
        emit modelChanged();
    }
    QString shotId() const { return m_shotId; }
    void setShotId(const QString& id)
    {
        if (id == m_shotId)
            return;
        m_shotId = id;
        emit shotIdChanged();
        update();
    }
    bool drawn() const { return m_drawn; }
    void setDrawn(bool drawn)
    {
        if (drawn == m_drawn)
            return;
        m_drawn = drawn;
        emit drawnChanged();
        update();
    }
    app::SlotPool* rows() { return &m_rows; }

    bool favorite() const { return now().favorite; }
    bool selected() const { return now().selected; }
    QString loadingKey() const { return now().loadingKey; }
    QString source() const { return now().source; }

    void classBegin() override {}
    void componentComplete() override
    {
        m_complete = true;
        update();
    }

signals:
    void modelChanged();
    void shotIdChanged();
    void drawnChanged();

private:
    // The grid's order: the drawn set first, so that a row placed anew is drawn as it arrives.
    void update()
    {
        if (!m_complete)
            return;
        m_rows.draw(m_drawn && !m_shotId.isEmpty() ? QSet<QString> {m_shotId} : QSet<QString>());
        bool ok = false;
        const uint64_t id = m_shotId.toULongLong(&ok);
        m_rows.place(ok ? QList<app::TileSlot> {app::TileSlot {id, {}}} : QList<app::TileSlot>());
    }

    app::TileValues now() const
    {
        bool ok = false;
        const uint64_t id = m_shotId.toULongLong(&ok);
        return m_model && ok ? app::TileValues::of(*m_model, id) : app::TileValues();
    }

    QPointer<app::AppModel> m_model;
    QString m_shotId;
    bool m_drawn = true;
    bool m_complete = false;
    app::TilePool m_rows;
};
