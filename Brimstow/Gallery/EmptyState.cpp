/*
 * Decides from the model's listing and empty grid content whether a scope's grid is replaced by a
 * placeholder, and which one. Visibility and content are read separately and have separate
 * signals, so the content has a value even while the grid has shots. A change of model or scope
 * affects both and announces both. The two actions pass straight to the model, and the view
 * changes only when the model signals back.
 */
#include "Brimstow/Gallery/EmptyState.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Values/ConnectionSteps.h"

namespace app {

void EmptyState::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::listingsChanged, this, &EmptyState::shownChanged);
        connect(m_model, &AppModel::emptyGridContentChanged, this, &EmptyState::contentChanged);
    }
    emit modelChanged();
    emit shownChanged();
    emit contentChanged();
}

void EmptyState::setScope(int scope)
{
    // Only the two known scopes are let through, which is what allows the plain casts of m_scope
    // elsewhere.
    if (scope == m_scope || (scope != int(Scope::gallery) && scope != int(Scope::vault)))
        return;
    m_scope = scope;
    emit scopeChanged();
    emit shownChanged();
    emit contentChanged();
}

bool EmptyState::shown() const
{
    // Without a model this is false, so nothing is shown although content() still answers
    // NoPhotos.
    return m_model && m_model->listing(Scope(m_scope)).sections.isEmpty();
}

EmptyState::Content EmptyState::content() const
{
    if (!m_model)
        return Content::NoPhotos;
    switch (m_model->emptyGridContent().grids.of(Scope(m_scope))) {
    case EmptyGrids::Content::guide:
        return Content::Guide;
    case EmptyGrids::Content::opening:
        return Content::Opening;
    case EmptyGrids::Content::pairing:
        return Content::Pairing;
    case EmptyGrids::Content::status:
        return Content::Status;
    case EmptyGrids::Content::noPhotos:
        return Content::NoPhotos;
    case EmptyGrids::Content::noMatch:
        return Content::NoMatch;
    case EmptyGrids::Content::noFavorites:
        return Content::NoFavorites;
    }
    // Reached only by a value outside the cases. Having no default lets compilers that check
    // switches point out an enumerator added later.
    return Content::NoPhotos;
}

QString EmptyState::message() const
{
    // The connection's text belongs to the Status content alone; with any other content the
    // message is empty.
    if (!m_model || content() != Content::Status)
        return {};
    const Connection status = m_model->emptyGridContent().status;
    // Offline and connected say nothing here: the grid's state shows them.
    if (status.kind == Connection::Kind::offline || status.kind == Connection::Kind::connected)
        return {};
    return ConnectionSteps {status, std::nullopt, false}.statusText();
}

QString EmptyState::symbol() const
{
    switch (content()) {
    case Content::NoFavorites:
        return QStringLiteral("heart");
    case Content::NoMatch:
        // The one symbol that depends on the scope, so setScope() has to emit contentChanged as
        // well.
        return Scope(m_scope) == Scope::gallery ? QStringLiteral("heart") : QStringLiteral("camera");
    case Content::NoPhotos:
        return QStringLiteral("photo.on.rectangle.angled");
    case Content::Guide:
    case Content::Opening:
    case Content::Pairing:
    case Content::Status:
        break;
    }
    return QStringLiteral("camera");
}

void EmptyState::reset()
{
    if (m_model)
        m_model->setFilter(GalleryFilter());
}

void EmptyState::pairCamera()
{
    if (m_model)
        m_model->startPairing();
}

AppModel* EmptyState::model() const
{
    return m_model;
}

} // namespace app
