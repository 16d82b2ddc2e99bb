/*
 * Works out two toolbar flags from the model's state at each read and stores only the model
 * pointer. setModel passes four model signals on as `changed`, so a flag that comes to depend on
 * other state needs that state's signal added there.
 */
#include "Brimstow/Shell/WindowToolbar.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

namespace app {

AppModel* WindowToolbar::model() const
{
    return m_model;
}

void WindowToolbar::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        for (auto signal : {&AppModel::previewIDChanged, &AppModel::closingChanged, &AppModel::pageChanged,
                            &AppModel::gridsAtTopChanged})
            connect(m_model, signal, this, &WindowToolbar::changed);
    }
    emit modelChanged();
    emit changed();
}

bool WindowToolbar::shown() const
{
    return m_model && !m_model->state().previewCovers();
}

bool WindowToolbar::showsBackground() const
{
    if (!m_model)
        return false;
    const ModelState& state = m_model->state();
    // Any page but the map is judged by the vault grid; without a vault entry in `gridsAtTop` the
    // background shows.
    return state.page == Page::map || !state.gridsAtTop.contains(Scope::vault);
}

} // namespace app
