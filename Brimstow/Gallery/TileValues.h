#pragma once

#include "Brimstow/Gallery/Tile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace app {

class AppModel;

// What a gallery tile shows of its shot, as the model tells now: its marks, download status and
// selection, the versions in the vault, and the loading key and address of its picture. The grid's
// tile pool holds these as the roles of its rows, in the order of roleNames().
struct TileValues {
    bool isVideo = false;
    bool favorite = false;
    int rating = 0;
    bool damaged = false;
    // The download's failure text; empty when there is none.
    QString failure;
    bool selected = false;
    bool selectMode = false;
    Tile::State status = Tile::State::Idle;
    double fraction = 0;
    // The fraction as a whole percentage in the user's locale, for accessibility.
    QString percentText;
    // The versions in the vault as the tag reads them ("RAW", "JPEG", "RAW+HEIF"); empty for none.
    QString versionText;
    // A video whose video file is in the vault: a checkmark instead of the tag.
    bool videoSynced = false;
    // The loading key ("0-400", "-1-600", "3-800") and the picture's address built from it; the
    // address is empty while there is no file to decode, so the picture shown stays.
    QString loadingKey;
    QString source;

    // The values of the shot `id`; those of no shot when the model does not hold it. Looking up
    // the picture's file may change the model's tables (and so announce tilePicturesChanged).
    static TileValues of(AppModel& model, uint64_t id);

    static QList<QByteArray> roleNames();
    QVariantList roles() const;

    friend bool operator==(const TileValues&, const TileValues&) = default;
};

} // namespace app
