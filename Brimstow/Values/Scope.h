#pragma once

#include "Brimstow/Values/Page.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace app {

namespace scopes {
Q_NAMESPACE
QML_NAMED_ELEMENT(Scope)

// Which shots a grid lists: the favourites among the shots that pass the filter, or all of them.
// Each value has its name for QML too, which reads only names that begin with a capital letter.
enum class Scope { gallery, vault, Gallery = gallery, Vault = vault };
Q_ENUM_NS(Scope)
} // namespace scopes
using scopes::Scope;

inline Scope scopeOf(Page page)
{
    return page == Page::gallery ? Scope::gallery : Scope::vault;
}

} // namespace app
