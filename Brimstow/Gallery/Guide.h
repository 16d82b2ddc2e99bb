#pragma once

#include "Brimstow/Values/GuidePage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The setup guide's state over the model: its current page (AppModel::guidePage), the targets of
// its two chevrons, which pages are done, and the page button's action. Main thread only.
class Guide : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(GuideModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The pages offered, as GuidePage values in the order of their dots.
    Q_PROPERTY(QList<int> pages READ pages WRITE setPages NOTIFY pagesChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    // The chevrons' target pages; -1 when there is none.
    Q_PROPERTY(int previous READ previous NOTIFY pageChanged)
    Q_PROPERTY(int next READ next NOTIFY pageChanged)
    // The pages that are done, as GuidePage values (AppModel::guideDonePages).
    Q_PROPERTY(QList<int> donePages READ donePages NOTIFY donePagesChanged)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QList<int> pages() const { return m_pages; }
    void setPages(const QList<int>& pages);
    int page() const;
    int previous() const { return target(-1); }
    int next() const { return target(1); }
    QList<int> donePages() const;

    // Shows the page; nothing is written when it is already shown.
    Q_INVOKABLE void show(int page);
    // The current page's button: the Manage sheet on the page's tab.
    Q_INVOKABLE void openPage();

signals:
    void modelChanged();
    void pagesChanged();
    void pageChanged();
    void donePagesChanged();

private:
    int target(int step) const;

    QPointer<AppModel> m_model;
    QList<int> m_pages {int(GuidePage::permissions), int(GuidePage::vault)};
};

} // namespace app
