#pragma once

#include <QString>

namespace app {

// The texts a shot shows when it could not be downloaded, translated for the current locale.
enum class FailureText { conflict, badData, unfinished, notRecorded };

QString text(FailureText failure);

} // namespace app
