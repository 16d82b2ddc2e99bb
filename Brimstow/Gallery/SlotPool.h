#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace app {

// The rows behind the grid's views of one kind (day headers or tiles), as a pool: an entry that
// stays keeps its row, an entry that leaves frees its row, and an entry that arrives takes a free
// row before the pool grows. So the views of a repeater over it are reused as the grid scrolls,
// and a view changes what it shows only when its row is given another entry. Free rows are
// hidden (the role "shown" false); those at the end past a quarter of the shown rows are
// dropped. Of the shown rows, those whose keys are in the drawn set have the role "drawn" true:
// the views off screen stay built but are not drawn.
//
// Beside the roles an entry brings (where it is placed), a pool may have content roles: what its
// key shows, computed for a key by the pool's owner. A row's content is computed when it is drawn,
// before "drawn" turns true, and anew for the drawn rows at each refresh; a row not drawn is
// computed again only once it is drawn. A change of a row is announced in this order: its entry's
// roles, its content roles, then "shown" and "drawn", each with the roles that changed, and a
// refresh announces only the rows and content roles it changed. Main thread only.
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
    // The content of a key, one value per content role. It may be asked again from within itself
    // (through a refresh the computation causes): such a refresh runs once the pool is done.
    using Content = std::function<QVariantList(const QString& key)>;

    SlotPool(QList<QByteArray> roles, QObject* parent = nullptr);

    // The content roles, their values in a row never computed, and how they are computed.
    void setContent(QList<QByteArray> roles, QVariantList blank, Content of);

    // Places the entries, in order; an entry whose key an earlier one already holds takes a row
    // of its own.
    void place(const QList<Entry>& entries);
    // The keys of the rows drawn, now and as rows are placed until the next call.
    void draw(QSet<QString> keys);
    // The drawn rows' content computed anew.
    void refresh();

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
        QVariantList content;
        bool shown = false;
        bool drawn = false;
        bool current = false; // the content is the key's as of the last refresh
    };
    // Keeps the pool from being changed while it changes itself; a refresh asked meanwhile runs
    // when the outermost change ends.
    class Busy;

    // The row drawn or not by the drawn set; whether that changed it.
    bool redraw(Row& row) const;
    // Rows and the roles of each that changed.
    using Changes = QList<std::pair<int, QList<int>>>;

    // Computes the content of a drawn row that is not current; the roles that changed.
    QList<int> fill(Row& row);
    void changedRows(const QList<int>& rows, const QList<int>& roles);
    void changedRoles(const Changes& changes);
    QList<int> placementRoles() const;
    int shownRole() const;
    int drawnRole() const { return shownRole() + 1; }

    QList<QByteArray> m_roles;
    QList<QByteArray> m_contentRoles;
    QVariantList m_blank;
    Content m_content;
    QList<Row> m_rows;
    QHash<QString, int> m_rowOf; // the key of each shown row
    QSet<QString> m_drawn;
    int m_shown = 0;
    int m_busy = 0;
    bool m_refreshOwed = false;
};

} // namespace app
