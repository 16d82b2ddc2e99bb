#pragma once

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
    // The pages offered, as AppModel::GuidePage numbers in the order of their dots.
    Q_PROPERTY(QList<int> pages READ pages WRITE setPages NOTIFY pagesChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    // The chevrons' target pages; -1 when there is none.
    Q_PROPERTY(int previous READ previous NOTIFY pageChanged)
    Q_PROPERTY(int next READ next NOTIFY pageChanged)
    // Increases whenever a page became done or undone.
    Q_PROPERTY(int doneRevision READ doneRevision NOTIFY doneChanged)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QList<int> pages() const { return m_pages; }
    void setPages(const QList<int>& pages);
    int page() const;
    int previous() const { return target(-1); }
    int next() const { return target(1); }
    int doneRevision() const { return m_doneRevision; }

    Q_INVOKABLE bool isDone(int page) const;
    // Shows the page; nothing is written when it is already shown.
    Q_INVOKABLE void show(int page);
    // The current page's button: the Manage sheet on the page's tab.
    Q_INVOKABLE void openPage();

signals:
    void modelChanged();
    void pagesChanged();
    void pageChanged();
    void doneChanged();

private:
    void nextDoneRevision();
    int target(int step) const;

    QPointer<AppModel> m_model;
    QList<int> m_pages {0, 1};
    int m_doneRevision = 0;
};

} // namespace app
