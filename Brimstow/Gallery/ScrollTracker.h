#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace app {

// The scroll metrics of one grid, observable, for the views that follow the scrolling (the
// anchoring and revealing of the grid itself, the day label over it). Notifies only when a new
// value differs from the stored one.
class ScrollTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each grid makes its own.")

    Q_PROPERTY(double offset READ offset NOTIFY metricsChanged)
    Q_PROPERTY(double inset READ inset NOTIFY metricsChanged)
    Q_PROPERTY(double height READ height NOTIFY metricsChanged)

public:
    struct Metrics {
        double offset = 0; // content y at the top of the visible area below the top inset
        double inset = 0;  // the top inset
        double height = 0; // visible height below the inset
        friend bool operator==(const Metrics&, const Metrics&) = default;
    };

    using QObject::QObject;

    const Metrics& metrics() const { return m_metrics; }
    void setMetrics(const Metrics& metrics)
    {
        if (metrics == m_metrics)
            return;
        m_metrics = metrics;
        emit metricsChanged();
    }

    double offset() const { return m_metrics.offset; }
    double inset() const { return m_metrics.inset; }
    double height() const { return m_metrics.height; }

signals:
    void metricsChanged();

private:
    Metrics m_metrics;
};

} // namespace app
