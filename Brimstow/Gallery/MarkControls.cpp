/*
 * Carries favourite and rating changes from two sources to the model. Menu entries act on the ids
 * that build() captured, so build() has to run before toggleFavorite() or rate(), which do nothing
 * while that list is empty. Mark keys skip the captured list and name their shots in the call.
 * Ratings go through a spawned coroutine, while favourites are toggled directly.
 */
#include "Brimstow/Gallery/MarkControls.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/Spawn.h"

#include <QCoreApplication>

#include <algorithm>

namespace app {

namespace {

// The parameters are taken by value so that they live in the coroutine's frame, and the guarded
// pointer turns null if the model is destroyed before the body runs.
QCoro::Task<> applyRating(QPointer<AppModel> model, int rating, ItemIDs ids)
{
    if (model)
        co_await model->setRating(rating, std::move(ids));
}

// Texts that aren't decimal numbers are skipped, so the result may be empty even for a list that
// isn't.
ItemIDs idsOf(const QStringList& texts)
{
    ItemIDs ids;
    for (const QString& text : texts) {
        bool ok = false;
        const uint64_t id = text.toULongLong(&ok);
        if (ok)
            ids.insert(id);
    }
    return ids;
}

QStringList textsOf(const ItemIDs& ids)
{
    QStringList texts;
    for (uint64_t id : ids)
        texts.append(QString::number(id));
    return texts;
}

} // namespace

void MarkControls::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::selectionMarksChanged, this, &MarkControls::changed);
        connect(m_model, &AppModel::vaultWritableChanged, this, &MarkControls::changed);
    }
    emit modelChanged();
    emit changed();
}

bool MarkControls::writable() const
{
    return m_model && m_model->vault() && m_model->vault()->isWritable();
}

QString MarkControls::favoriteTitle() const
{
    if (!m_model)
        return {};
    return m_model->selectionMarks().allFavorites ? QCoreApplication::translate("MarkControls", "Remove from Favorites")
                                                  : QCoreApplication::translate("MarkControls", "Add to Favorites");
}

bool MarkControls::enabled() const
{
    return m_model && m_model->selectionMarks().markable;
}

void MarkControls::build()
{
    // A selection that changes while the menu is open doesn't change what its entries act on.
    m_built = m_model ? textsOf(m_model->state().selection) : QStringList();
    emit changed();
}

void MarkControls::toggleFavorite()
{
    if (m_model && !m_built.isEmpty())
        m_model->toggleFavorite(idsOf(m_built));
}

void MarkControls::rate(int rating)
{
    // A rating out of range is pulled to the nearest bound, so 7 becomes 5.
    if (m_model && !m_built.isEmpty())
        kit::spawn(applyRating, QPointer<AppModel>(m_model), std::clamp(rating, 0, 5), idsOf(m_built));
}

bool MarkControls::markKey(const QString& text, int modifiers, const QStringList& texts)
{
    static const QString keys = QStringLiteral("012345.");
    // The length is tested as well because contains() looks for substrings: "12" and the empty
    // text would otherwise match.
    if (text.size() != 1 || !keys.contains(text))
        return false;
    // The keypad's flag tells where the key is, not a key held with it.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // This also establishes that m_model is set, which the calls below rely on.
    if (!writable())
        return false;
    ItemIDs ids = idsOf(texts);
    // With no shot to mark, the key is reported as unhandled.
    if (ids.isEmpty())
        return false;
    if (text == QStringLiteral("."))
        m_model->toggleFavorite(ids);
    else
        kit::spawn(applyRating, QPointer<AppModel>(m_model), text.toInt(), std::move(ids));
    return true;
}

bool MarkControls::markHovered(const QString& text, int modifiers)
{
    // The hovered ids become texts so that both ways in share the checks of markKey().
    return m_model && markKey(text, modifiers, textsOf(m_model->hover()));
}

QString MarkControls::starsText(int rating) const
{
    // The rating is passed as the plural number, which fills %Ln and picks the translation's form.
    return QCoreApplication::translate("MarkControls", "%Ln stars", nullptr, rating);
}

AppModel* MarkControls::model() const
{
    return m_model;
}

} // namespace app
