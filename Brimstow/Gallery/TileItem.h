#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

// The root item of a gallery tile (TileView.qml): the text roles of its row in the grid's tile
// pool, held in C++. A string property declared in QML holds its value on the script heap, so
// each role the pool hands a reused tile would make script garbage, and at the smallest tiles
// about 25 tiles take a new shot on every scrolled frame; the collections of that garbage mark
// every script object of the grid and stall it. The other roles (numbers, flags) cost the script
// heap nothing and stay in the QML. What the tile's two pictures were last asked for is held here
// for the same reason, since every request of every tile scrolled past would make garbage too.
// Main thread only.
class TileItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    // The shot's id as decimal text.
    Q_PROPERTY(QString shotId READ shotId WRITE setShotId NOTIFY shotIdChanged REQUIRED FINAL)
    // Why the shot's download failed; empty when it did not.
    Q_PROPERTY(QString failure READ failure WRITE setFailure NOTIFY failureChanged REQUIRED FINAL)
    Q_PROPERTY(QString percentText READ percentText WRITE setPercentText NOTIFY percentTextChanged REQUIRED FINAL)
    Q_PROPERTY(QString versionText READ versionText WRITE setVersionText NOTIFY versionTextChanged REQUIRED FINAL)
    // The picture's address; empty while there is none to ask for.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged REQUIRED FINAL)
    // What each of the two pictures was last asked for: an address, empty for nothing. Only the
    // tile's compiled functions use them, never a binding, so they notify nothing (a method call
    // would pass its arguments through script values).
    Q_PROPERTY(QString askedFirst MEMBER m_askedFirst FINAL)
    Q_PROPERTY(QString askedSecond MEMBER m_askedSecond FINAL)

public:
    explicit TileItem(QQuickItem* parent = nullptr);

    QString shotId() const { return m_shotId; }
    void setShotId(const QString& value);
    QString failure() const { return m_failure; }
    void setFailure(const QString& value);
    QString percentText() const { return m_percentText; }
    void setPercentText(const QString& value);
    QString versionText() const { return m_versionText; }
    void setVersionText(const QString& value);
    QString source() const { return m_source; }
    void setSource(const QString& value);

signals:
    void shotIdChanged();
    void failureChanged();
    void percentTextChanged();
    void versionTextChanged();
    void sourceChanged();

private:
    QString m_shotId;
    QString m_failure;
    QString m_percentText;
    QString m_versionText;
    QString m_source;
    QString m_askedFirst;
    QString m_askedSecond;
};

} // namespace app
