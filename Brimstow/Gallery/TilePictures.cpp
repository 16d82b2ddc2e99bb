#include "Brimstow/Gallery/TilePictures.h"

namespace app {

TilePictures::TilePictures(QObject* parent) : QObject(parent)
{
}

bool TilePictures::holds(int index, const QString& address) const
{
    return (index == 0 || index == 1) && m_asked[size_t(index)] == address;
}

void TilePictures::setAsked(int index, const QString& address)
{
    if (index == 0 || index == 1)
        m_asked[size_t(index)] = address;
}

} // namespace app
