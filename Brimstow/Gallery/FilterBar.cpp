/*
 * Presents the active filter as a row of removable chips with a count of the shots that pass it.
 * The chips are not stored: chips() and clear() both derive the conditions from the current
 * filter, and the id carried by a chip links the two. Changes go through AppModel::setFilter,
 * whose signals then refresh the chips and the count.
 */
#include "Brimstow/Gallery/FilterBar.h"

#include "Brimstow/Gallery/FilterConditions.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace app {

void FilterBar::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::filterChanged, this, &FilterBar::chipsChanged);
        // The total depends on the items and, for favourites, on their marks, so both refresh the
        // count along with the listings.
        for (auto signal : {&AppModel::listingsChanged, &AppModel::itemsChanged, &AppModel::marksChanged})
            connect(m_model, signal, this, &FilterBar::countChanged);
    }
    emit modelChanged();
    emit chipsChanged();
    emit countChanged();
}

void FilterBar::setScope(int scope)
{
    if (scope == int(m_scope) || (scope != int(Scope::gallery) && scope != int(Scope::vault)))
        return;
    m_scope = Scope(scope);
    emit scopeChanged();
    emit countChanged();
}

bool FilterBar::active() const
{
    return m_model && !m_model->state().filter.isDefault();
}

QVariantList FilterBar::chips() const
{
    QVariantList chips;
    if (!m_model)
        return chips;
    for (const FilterCondition& condition : FilterConditions::of(m_model->state().filter))
        chips.append(QVariantMap {{QStringLiteral("id"), condition.id}, {QStringLiteral("label"), condition.label}});
    return chips;
}

QString FilterBar::countText() const
{
    if (!m_model)
        return {};
    const ModelState& state = m_model->state();
    const qsizetype shown = m_model->listing(m_scope).shown.size();
    // The total ignores the filter: every item for the vault, only the favourites for the gallery.
    // With 20 items, 5 of them favourites and 3 shown, the gallery reads "3 of 5".
    const qsizetype total = m_scope == Scope::vault
        ? state.items.size()
        : std::count_if(state.items.cbegin(), state.items.cend(),
                        [&](const kit::CameraItem& shot) { return state.marks.value(shot.id).favorite; });
    const QLocale locale;
    return QCoreApplication::translate("FilterBar", "%1 of %2").arg(locale.toString(shown), locale.toString(total));
}

void FilterBar::clear(const QString& id)
{
    if (!m_model)
        return;
    GalleryFilter filter = m_model->state().filter;
    // An id whose condition has gone in the meantime matches nothing, and the model is then not
    // written to.
    for (const FilterCondition& condition : FilterConditions::of(filter)) {
        if (condition.id == id) {
            // The condition changes only the local copy, and the loop ends at once because its
            // list was built from the filter before the change.
            condition.clear(filter);
            m_model->setFilter(std::move(filter));
            return;
        }
    }
}

void FilterBar::clearAll()
{
    if (m_model)
        m_model->setFilter(GalleryFilter {});
}

void FilterBar::openDisplay()
{
    if (!m_model)
        return;
    // Manage is turned off first, so that these calls never ask for both to be open together.
    m_model->setShowManage(false);
    m_model->setShowDisplay(true);
}

QString FilterBar::overflowText(int hidden) const
{
    return QStringLiteral("+") + QLocale().toString(hidden);
}

AppModel* FilterBar::model() const
{
    return m_model;
}

} // namespace app
