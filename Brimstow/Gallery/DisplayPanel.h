#pragma once

#include "Brimstow/Gallery/NameRows.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The Display popover's General and Shooting tabs, behind DisplayPanel.qml: each control reads
// and writes one field of the model's gallery filter (or its order) at once, without an Apply
// step. The month histogram and the exposure ranges work on bin indices, which this converts to
// the filter's days and value ranges and back; a range is written once, when its drag ends. An
// exposure value that is not finite or not positive is no stop. The filter's values, the counts
// and the camera row's choices change on signals of their own, the choices only when they do, and
// the looks' and lenses' rows keep their identity as the statistics change (NameRows), so that a
// press under way on a row still ends as a click on it. Main thread only.
class DisplayPanel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(DisplayPanelModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // "raw", "jpeg", "heif", "video": a shot has a file of every kind chosen.
    Q_PROPERTY(QStringList formats READ formats WRITE setFormats NOTIFY changed)
    // "all", "synced", "unsynced".
    Q_PROPERTY(QString sync READ sync WRITE setSync NOTIFY changed)
    // "all", "favorites", "unmarked"; the row is shown off the favourites page only.
    Q_PROPERTY(QString favorite READ favorite WRITE setFavorite NOTIFY changed)
    Q_PROPERTY(bool showsFavorites READ showsFavorites NOTIFY changed)
    Q_PROPERTY(int minRating READ minRating WRITE setMinRating NOTIFY changed)
    // The library's camera models as {value: code, title: catalogue name or the code}.
    Q_PROPERTY(QVariantList cameraChoices READ cameraChoices NOTIFY cameraChoicesChanged)
    Q_PROPERTY(QStringList models READ models WRITE setModels NOTIFY changed)
    // "all", "lastWeek", "thisMonth", "thisYear"; "custom" (no capsule) for a range of months.
    Q_PROPERTY(QString datePreset READ datePreset WRITE setDatePreset NOTIFY changed)
    // Shots per month of the library (passing the rest of the filter when one is set), and the
    // months the date condition spans as [first, last].
    Q_PROPERTY(QList<int> monthCounts READ monthCounts NOTIFY countsChanged)
    Q_PROPERTY(QList<int> monthRange READ monthRange NOTIFY countsChanged)
    // "any", "with", "without"; "area" (no capsule) for a map area.
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY changed)
    // The exposure parameters in the tab's order (aperture, shutter, ISO, focal length), each
    // {counts: per stop, range: [first, last] stop of the filter's range}.
    Q_PROPERTY(QVariantList parameters READ parameters NOTIFY countsChanged)
    // The library's creative looks and lenses, most shots first, each with its count (the facets'
    // when a filter is set), and those the filter chooses.
    Q_PROPERTY(app::NameRows* lookRows READ lookRows CONSTANT)
    Q_PROPERTY(QStringList looks READ looks NOTIFY changed)
    Q_PROPERTY(app::NameRows* lensRows READ lensRows CONSTANT)
    Q_PROPERTY(QStringList lenses READ lenses NOTIFY changed)

public:
    enum Parameter { Aperture, Exposure, Iso, Focal };
    Q_ENUM(Parameter)

    using QObject::QObject;

    AppModel* model() const;
    void setModel(AppModel* model);
    QStringList formats() const;
    void setFormats(const QStringList& formats);
    QString sync() const;
    void setSync(const QString& sync);
    QString favorite() const;
    void setFavorite(const QString& favorite);
    bool showsFavorites() const;
    int minRating() const;
    void setMinRating(int rating);
    QVariantList cameraChoices() const;
    QStringList models() const;
    void setModels(const QStringList& models);
    QString datePreset() const;
    void setDatePreset(const QString& preset);
    QList<int> monthCounts() const;
    QList<int> monthRange() const;
    QString location() const;
    void setLocation(const QString& location);
    QVariantList parameters() const;
    NameRows* lookRows() { return &m_lookRows; }
    QStringList looks() const;
    NameRows* lensRows() { return &m_lensRows; }
    QStringList lenses() const;

    // The months first … last as the date condition: every month is no condition; else from the
    // first day of the first to the last day of the last.
    Q_INVOKABLE void setMonthRange(int first, int last);
    // A month as the locale writes its numeric year and month; empty outside the months.
    Q_INVOKABLE QString monthLabel(int index) const;
    // The stops first … last as the parameter's range: every stop is no condition.
    Q_INVOKABLE void setStopRange(int parameter, int first, int last);
    // The header of a parameter's range: "All" when it holds no condition (while dragging: when
    // the drag covers every stop), else the first and last stop's values joined by an en dash.
    Q_INVOKABLE QString stopRangeText(int parameter, int first, int last, bool dragging) const;
    Q_INVOKABLE void toggleLook(const QString& name);
    Q_INVOKABLE void toggleLens(const QString& name);

signals:
    void modelChanged();
    // The filter's values, or the page.
    void changed();
    // The histograms' counts, or the ranges chosen on them.
    void countsChanged();
    void cameraChoicesChanged();

private:
    // The stops of a parameter: the library's distinct exposure values, ascending, with their
    // counts (the facets' when a filter is set).
    QList<std::pair<double, int>> stops(int parameter) const;
    // The camera choices and the lists' rows read anew from the model.
    void updateRows();

    QPointer<AppModel> m_model;
    QVariantList m_cameraChoices;
    NameRows m_lookRows;
    NameRows m_lensRows;
};

} // namespace app
