/*
 * Offers the model's guide page to QML as plain integers. The current page isn't stored here:
 * show() writes it to the model, and the model's signal comes back as pageChanged, on which page,
 * previous and next are read again.
 */
#include "Brimstow/Gallery/Guide.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

namespace app {

void Guide::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::guidePageChanged, this, &Guide::pageChanged);
        connect(m_model, &AppModel::guideDonePagesChanged, this, &Guide::donePagesChanged);
    }
    emit modelChanged();
    emit pageChanged();
    emit donePagesChanged();
}

void Guide::setPages(const QList<int>& pages)
{
    if (pages == m_pages)
        return;
    m_pages = pages;
    emit pagesChanged();
    // The chevron targets depend on the offered pages and notify through pageChanged, so it
    // follows here even though the page itself is the same.
    emit pageChanged();
}

int Guide::page() const
{
    return m_model ? int(m_model->state().guidePage) : 0;
}

int Guide::target(int step) const
{
    // The step is taken in page values, not in positions of the list: from page 0 with pages 0 and
    // 2 offered, a step of 1 gives -1.
    const int wanted = page() + step;
    return m_pages.contains(wanted) ? wanted : -1;
}

QList<int> Guide::donePages() const
{
    QList<int> done;
    if (m_model) {
        for (GuidePage page : m_model->guideDonePages())
            done.append(int(page));
    }
    return done;
}

void Guide::show(int page)
{
    // A raw number must be both a known GuidePage and one of the offered pages, otherwise the call
    // does nothing.
    const std::optional<GuidePage> known = guidePageFromRaw(page);
    if (m_model && known && m_pages.contains(page))
        m_model->setGuidePage(*known);
}

void Guide::openPage()
{
    if (!m_model)
        return;
    m_model->openManage(m_model->state().guidePage == GuidePage::vault ? ManageTab::vault : ManageTab::permissions);
}

AppModel* Guide::model() const
{
    return m_model;
}

} // namespace app
