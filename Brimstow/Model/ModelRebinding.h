#pragma once

#include "Brimstow/Model/AppModel.h"

#include <QPointer>

namespace app {

// Points a view's model at `next`: the old model's connections to the view are cut. False when
// `next` is the model already, so the caller connects the new model's signals only on a change.
inline bool rebindModel(QObject* view, QPointer<AppModel>& current, AppModel* next)
{
    if (next == current)
        return false;
    if (current)
        QObject::disconnect(current, nullptr, view, nullptr);
    current = next;
    return true;
}

} // namespace app
