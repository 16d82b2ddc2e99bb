/*
 * Both addresses start out empty, so nothing counts as asked for.
 */
#include "Brimstow/Gallery/TilePictures.h"

namespace app {

TilePictures::TilePictures(QObject* parent) : QObject(parent)
{
}

} // namespace app
