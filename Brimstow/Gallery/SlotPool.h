#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace app {

// The rows behind the grid's views of one kind (day headers or tiles), as a pool: an entry that
// stays keeps its row, an entry that leaves frees its row, and an entry that arrives takes a free
// row before the pool grows. So the views of a repeater over it are reused as the grid scrolls,
// and a view changes what it shows only when its row is given another entry. Free rows are
// hidden (the role "shown" false); those at the end past a quarter of the shown rows are
// dropped. Of the shown rows, those whose keys are in the drawn set have the role "drawn" true:
// the views off screen stay built but are not drawn. Main thread only.
class SlotPool : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The grid makes its pools.")

    Q_PROPERTY(int shownCount READ shownCount NOTIFY placed)

public:
    struct Entry {
        QString key;
        QVariantList values; // one per role, in the order of the role names
    };

    SlotPool(QList<QByteArray> roles, QObject* parent = nullptr);

    // Places the entries, in order; an entry whose key an earlier one already holds takes a row
    // of its own.
    void place(const QList<Entry>& entries);
    // The keys of the rows drawn, now and as rows are placed until the next call.
    void draw(QSet<QString> keys);

    int shownCount() const { return m_shown; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void placed();

private:
    struct Row {
        QString key;
        QVariantList values;
        bool shown = false;
        bool drawn = false;
    };

    // The row drawn or not by the drawn set; whether that changed it.
    bool redraw(Row& row) const;
    void changedRows(const QList<int>& rows, const QList<int>& roles = {});

    QList<QByteArray> m_roles;
    QList<Row> m_rows;
    QHash<QString, int> m_rowOf; // the key of each shown row
    QSet<QString> m_drawn;
    int m_shown = 0;
};

} // namespace app
