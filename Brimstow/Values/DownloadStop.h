#pragma once

#include <QString>

namespace app {

// Why downloads stopped.
enum class DownloadStop { noSpace, cannotWrite };

// The alert's and the notification's title and message, translated for the current locale.
QString title(DownloadStop stop);
QString message(DownloadStop stop);

} // namespace app
