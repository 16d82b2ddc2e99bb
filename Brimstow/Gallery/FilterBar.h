#pragma once

#include "Brimstow/Values/Scope.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The bar over one scope's grid of what the gallery filter holds, behind FilterBar.qml: one chip
// per condition ({id, label}, in the conditions' order), the shots shown of the shots in the scope
// ("12 of 340"; in the favourites scope, of the favourites), and the clearing of one condition or
// of the whole filter. Main thread only.
class FilterBar : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(FilterBarModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int scope READ scope WRITE setScope NOTIFY scopeChanged)
    // The filter holds a condition: the bar is shown.
    // The chips follow the filter alone, the count the listings, the shots and their marks: a
    // rating or an import step does not make the chips again.
    Q_PROPERTY(bool active READ active NOTIFY chipsChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)

public:
    using QObject::QObject;

    AppModel* model() const;
    void setModel(AppModel* model);
    int scope() const { return int(m_scope); }
    void setScope(int scope);
    bool active() const;
    QVariantList chips() const;
    QString countText() const;

    Q_INVOKABLE void clear(const QString& id);
    Q_INVOKABLE void clearAll();
    // The overflow chip: the Display popover in place of the Manage sheet.
    Q_INVOKABLE void openDisplay();
    // "+3" of hidden chips.
    Q_INVOKABLE QString overflowText(int hidden) const;

signals:
    void modelChanged();
    void scopeChanged();
    void chipsChanged();
    void countChanged();

private:
    QPointer<AppModel> m_model;
    Scope m_scope = Scope::vault;
};

} // namespace app
