#include "Brimstow/Shell/AllocatorUpkeep.h"

#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QCoroTask>

#include <malloc.h>

namespace app {

namespace {

QCoro::Task<> trim()
{
    // It walks every arena's free chunks: milliseconds for a large heap, kept off the main thread.
    auto work = [] { malloc_trim(0); };
    co_await kit::offMain(std::move(work));
}

} // namespace

void AllocatorUpkeep::limitArenas()
{
    mallopt(M_ARENA_MAX, 2);
}

AllocatorUpkeep::AllocatorUpkeep(AppModel& model, QObject* parent) : QObject(parent)
{
    m_trim.setSingleShot(true);
    m_trim.setInterval(delay);
    connect(&m_trim, &QTimer::timeout, this, [] { kit::spawn(trim); });
    connect(&model, &AppModel::listingsChanged, this, &AllocatorUpkeep::changed);
    connect(&model, &AppModel::tilesChanged, this, &AllocatorUpkeep::changed);
    connect(&model, &AppModel::tilePicturesChanged, this, &AllocatorUpkeep::changed);
}

void AllocatorUpkeep::changed()
{
    // Each change starts the wait again: a trim while the model keeps changing gives back pages
    // the next change takes again.
    m_trim.start();
}

} // namespace app
