#pragma once

#include "Brimstow/Preview/Histogram.h"

#include "BrimstowKit/Shots/CreativeLook.h"
#include "BrimstowKit/Shots/PhotoMetadata.h"
#include "BrimstowKit/Values/CameraItem.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <utility>

namespace app {

class AppModel;

// The preview's information panel behind InfoPanel.qml: the camera and lens of a shot, the RGB
// histogram of its picture and a grid of labelled values (exposure, creative look, size, capture
// time, one row per file). The metadata and the histogram are read off the main thread each time
// the file changes; the values on screen stay until the new ones arrive, and a reading overtaken
// by a later file is dropped. Main thread only.
class InfoPanel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(InfoPanelModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The shot's id as decimal text.
    Q_PROPERTY(QString shot READ shot WRITE setShot NOTIFY shotChanged)
    // The file to read: the shot's vault file, or its packed thumbnail; empty for none.
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)
    // The header: empty title for none; a subtitle under a paired camera's name; the lens.
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY contentChanged)
    Q_PROPERTY(QString lens READ lens NOTIFY readChanged)
    // [red, green, blue], 256 counts each; empty for none.
    Q_PROPERTY(QVariantList histogram READ histogram NOTIFY readChanged)
    // The grid, one map a row: kind ("value", "look", "divider", "captured"), label, value, copy,
    // and for a look its parameters [{name, value}], for the capture time its note.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY contentChanged)
    // The photo's position for the location block: {latitude, longitude, altitude (metres, absent
    // for none)}; undefined while the metadata holds no position on the globe.
    Q_PROPERTY(QVariant location READ location NOTIFY readChanged)
    // Readings finished, for the tests.
    Q_PROPERTY(int loads READ loads NOTIFY readChanged)

public:
    explicit InfoPanel(QObject* parent = nullptr);
    ~InfoPanel() override;

    AppModel* model() const;
    void setModel(AppModel* model);
    QString shot() const { return m_shot; }
    void setShot(const QString& shot);
    QString file() const { return m_file; }
    void setFile(const QString& file);
    QString title() const;
    QString subtitle() const;
    QString lens() const;
    QVariantList histogram() const;
    QVariantList rows() const;
    QVariant location() const;
    int loads() const { return m_loads; }

    // The value texts of the grid.
    static QString focalText(double focalLength, std::optional<int64_t> focalLength35);
    static QString apertureText(double aperture);
    static QString biasText(double bias);
    static QString dimensionsText(int64_t width, int64_t height);
    static QString capturedText(const QDateTime& localDate);
    // "UTC" and the recorded offset when it differs from this computer's at that date.
    static std::optional<QString> zoneNote(const QDateTime& localDate, const std::optional<QString>& timeOffset);
    static QString sizeText(uint64_t bytes);
    // The look's tuning values that are present, as (name, value), in their fixed order.
    static QList<std::pair<QString, QString>> lookRows(const kit::CreativeLook& look);
    // The look's name and its rows joined with " · ".
    static QString lookSummary(const kit::CreativeLook& look);

signals:
    void modelChanged();
    void shotChanged();
    void fileChanged();
    // The header and the grid: a new reading, the shot or the model's shots and cameras changed.
    void contentChanged();
    // What only a file's reading gives (the lens, the histogram, the position, the count): once a
    // reading ends, so that the model's changes redraw no histogram.
    void readChanged();

private:
    struct Reading {
        std::optional<kit::PhotoMetadata> meta;
        std::optional<Histogram> histogram;
    };
    static QCoro::Task<> readFile(QPointer<InfoPanel> self, QString file, uint64_t generation);
    const kit::CameraItem* item() const;

    QPointer<AppModel> m_model;
    QString m_shot;
    QString m_file;
    std::optional<kit::PhotoMetadata> m_meta;
    std::optional<Histogram> m_histogram;
    uint64_t m_generation = 0;
    int m_loads = 0;
};

} // namespace app
