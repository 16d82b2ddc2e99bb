#pragma once

#include <QByteArrayView>

#include <functional>

namespace kit {

// Takes a transaction's data-phase bytes piece by piece on the worker thread, in order. It must
// not touch main-thread state; an exception it throws fails the transaction.
using DataSink = std::function<void(QByteArrayView)>;

} // namespace kit
