#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace app {

// A list of names with a count each (the roles "name" and "count"), whose rows keep their
// identity: a new list moves the rows of the names it keeps, inserts those it adds and removes
// those it drops, and a changed count changes only its row's role, so that a view's delegates stay
// (a press under way on one still ends as a click on it) while the list is re-ranked or grows.
// Main thread only.
class NameRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Display popover makes its lists.")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Row = std::pair<QString, int>;

    using QAbstractListModel::QAbstractListModel;

    // The rows become these, in this order; names are distinct.
    void set(const QList<Row>& rows);
    const QList<Row>& rows() const { return m_rows; }

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    enum Role { NameRole = Qt::UserRole, CountRole };

    QList<Row> m_rows;
};

} // namespace app
