/*
 * Shows the model's network setup to QML without keeping a copy: each getter reads the model's
 * state when it is called. Those that look into the setup test running() first, because the setup
 * is an optional that is empty while none runs. The model's networkSetupChanged is passed on as
 * the single signal changed, which makes bindings reread all the values together. Requests leave
 * by two routes: opening or closing a row through the model's updateNetworkSetup, joining and
 * rescanning through the setup runner.
 */
#include "Brimstow/Devices/NetworkSetupList.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/NetworkSetup.h"

#include "CameraMachine/Models/SetupWords.h"

#include <QVariantMap>

namespace app {

namespace {

// step() hands the setup's step kind over as a Step as it is, failure() the failure one past
// None.
using SetupKind = NetworkSetup::Step::Kind;
template<NetworkSetupList::Step step, SetupKind kind>
constexpr bool same = int(step) == int(kind);
// Inserting or reordering an enumerator on one side only stops the build here, instead of letting
// QML show the wrong step.
static_assert(same<NetworkSetupList::Step::Networks, SetupKind::networks>
              && same<NetworkSetupList::Step::Joining, SetupKind::joining>
              && same<NetworkSetupList::Step::Remote, SetupKind::remote>
              && same<NetworkSetupList::Step::WaitingForCamera, SetupKind::waitingForCamera>
              && same<NetworkSetupList::Step::NotFoundOnNetwork, SetupKind::notFound>);
template<NetworkSetupList::Failure failure, NetworkSetup::Failure setup>
constexpr bool follows = int(failure) == int(setup) + 1;
// None takes 0 on the QML side, so wrongPassword, 0 in the setup, has to match WrongPassword, 1.
static_assert(follows<NetworkSetupList::Failure::WrongPassword, NetworkSetup::Failure::wrongPassword>
              && follows<NetworkSetupList::Failure::NotFound, NetworkSetup::Failure::notFound>
              && follows<NetworkSetupList::Failure::Other, NetworkSetup::Failure::other>);

} // namespace

AppModel* NetworkSetupList::model() const
{
    return m_model;
}

void NetworkSetupList::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model)
        connect(m_model, &AppModel::networkSetupChanged, this, &NetworkSetupList::changed);
    emit modelChanged();
    // A different model brings different values without its networkSetupChanged having fired, so
    // the bindings must be told here.
    emit changed();
}

bool NetworkSetupList::running() const
{
    // The QPointer turns null when the model is destroyed, so this covers a deleted model as well
    // as one never set.
    return m_model && m_model->state().networkSetup;
}

int NetworkSetupList::step() const
{
    // With no setup the step reads WaitingForCamera, so only running() tells the two cases apart.
    return running() ? int(m_model->state().networkSetup->step.kind) : int(Step::WaitingForCamera);
}

QString NetworkSetupList::network() const
{
    return running() ? m_model->state().networkSetup->step.network : QString();
}

bool NetworkSetupList::editingSet() const
{
    return running() && m_model->state().networkSetup->step.editing;
}

QString NetworkSetupList::editing() const
{
    return editingSet() ? *m_model->state().networkSetup->step.editing : QString();
}

QVariantList NetworkSetupList::networks() const
{
    QVariantList rows;
    if (!running())
        return rows;
    // QML looks these keys up by name at run time; a key renamed here alone would read as
    // undefined without a build error.
    for (const kit::ScannedNetwork& network : m_model->state().networkSetup->networks)
        rows.append(QVariantMap {{QStringLiteral("ssid"), network.ssid},
                                 {QStringLiteral("bars"), network.bars()},
                                 {QStringLiteral("fiveGHz"), network.is5GHz()},
                                 {QStringLiteral("secured"), network.secured()}});
    return rows;
}

bool NetworkSetupList::scanning() const
{
    return running() && m_model->state().networkSetup->scanning;
}

bool NetworkSetupList::hasFailed() const
{
    return running() && m_model->state().networkSetup->failed;
}

QString NetworkSetupList::failed() const
{
    return hasFailed() ? *m_model->state().networkSetup->failed : QString();
}

int NetworkSetupList::failure() const
{
    if (!running() || !m_model->state().networkSetup->failure)
        return int(Failure::None);
    // Shifted past None: notFound, 1 in the setup, becomes 2.
    return int(*m_model->state().networkSetup->failure) + 1;
}

QString NetworkSetupList::failureText(int failure)
{
    switch (Failure(failure)) {
    case Failure::WrongPassword:
        return tr("Incorrect password");
    case Failure::NotFound:
        return tr("The camera cannot find this network.");
    case Failure::Other:
        return tr("The camera could not join this network.");
    case Failure::None:
        break;
    }
    // Reached by None and by a number that is no Failure value; both give an empty text.
    return {};
}

QString NetworkSetupList::typedName(const QString& name)
{
    // For a space, "Cafe" and a tab (6 characters), first stops at 1 and end at 5, leaving 4
    // characters. For blanks only, first reaches end and the result is empty, which join refuses.
    qsizetype first = 0;
    qsizetype end = name.size();
    const auto blank = [](QChar character) { return character == u' ' || character == u'\t'; };
    while (first < end && blank(name.at(first)))
        ++first;
    while (end > first && blank(name.at(end - 1)))
        --end;
    return name.mid(first, end - first);
}

void NetworkSetupList::edit(const QString& ssid)
{
    if (m_model)
        m_model->updateNetworkSetup(ssid);
}

void NetworkSetupList::close()
{
    // An empty text would open the typed-name row instead; only nullopt means no row.
    if (m_model)
        m_model->updateNetworkSetup(std::nullopt);
}

void NetworkSetupList::join(const QString& ssid, const QString& password)
{
    // running() also guards the model pointer used in the next line.
    if (running() && !ssid.isEmpty() && !password.isEmpty())
        m_model->setup().join(ssid, password);
}

void NetworkSetupList::scanAgain()
{
    if (running())
        m_model->setup().post(QString::fromUtf8(machine::SetupWords::Inputs::rescan));
}

} // namespace app
