#include "Brimstow/Gallery/Guide.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Runners/Workflows.h"

namespace app {

void Guide::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::guidePageChanged, this, &Guide::pageChanged);
        connect(m_model, &AppModel::vaultReplaced, this, &Guide::doneMayHaveChanged);
        // The system's permissions tell their changes by signal; a stand-in without them is
        // read again with the model's other changes.
        if (auto* permissions = dynamic_cast<QObject*>(&m_model->permissions())) {
            for (const char* signal : {SIGNAL(bluetoothChanged()), SIGNAL(localNetworkChanged())}) {
                if (permissions->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0)
                    connect(permissions, signal, this, SLOT(doneMayHaveChanged()));
            }
        }
    }
    emit modelChanged();
    emit pageChanged();
    doneMayHaveChanged();
}

void Guide::setPages(const QList<int>& pages)
{
    if (pages == m_pages)
        return;
    m_pages = pages;
    emit pagesChanged();
    emit pageChanged();
}

int Guide::page() const
{
    return m_model ? int(m_model->state().guidePage) : 0;
}

int Guide::target(int step) const
{
    const int wanted = page() + step;
    return m_pages.contains(wanted) ? wanted : -1;
}

bool Guide::isDone(int page) const
{
    const std::optional<GuidePage> known = guidePageFromRaw(page);
    return m_model && known && m_model->guidePageDone(*known);
}

void Guide::show(int page)
{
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

void Guide::doneMayHaveChanged()
{
    ++m_doneRevision;
    emit doneChanged();
}

AppModel* Guide::model() const
{
    return m_model;
}

} // namespace app
