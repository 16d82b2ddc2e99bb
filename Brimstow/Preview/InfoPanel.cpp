/*
 * Two independent inputs feed the panel: setFile starts a background reading that replaces the
 * metadata and the histogram together, and setShot names the entry that item() looks up in the
 * model. The getters build their text from both on each call and cache none of it, so a change
 * only has to emit the right signal. A generation counter ties a reading to the setFile call that
 * started it. The static text functions take plain values and touch no panel state, though some
 * depend on the user's locale and one on this computer's time zone.
 */
#include "Brimstow/Preview/InfoPanel.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "BrimstowKit/Values/ShotInfo.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <QVariantMap>

#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// A number with one fraction digit at most, none when it rounds to a whole, in the user's locale.
QString upToOneDigit(double value)
{
    // Rounding comes first, so that the choice of digits sees the value as shown: 49.96 becomes
    // 50.0 and prints as 50, while 2.84 becomes 2.8 and keeps its digit.
    const double tenths = std::round(value * 10) / 10;
    return QLocale().toString(tenths, 'f', tenths == std::trunc(tenths) ? 0 : 1);
}

QVariantMap valueRow(const QString& label, const QString& value)
{
    return {{QStringLiteral("kind"), QStringLiteral("value")},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("copy"), value}};
}

} // namespace

InfoPanel::InfoPanel(QObject* parent) : QObject(parent)
{
}

InfoPanel::~InfoPanel() = default;

AppModel* InfoPanel::model() const
{
    return m_model.data();
}

void InfoPanel::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    // The model may be null. The signals below are emitted even so, since the header and the rows
    // drawn from the former model have to go.
    if (m_model) {
        // A camera renamed, paired or removed shows in the header at once.
        connect(m_model, &AppModel::byIDChanged, this, &InfoPanel::contentChanged);
        connect(m_model, &AppModel::camerasChanged, this, &InfoPanel::contentChanged);
    }
    emit modelChanged();
    emit contentChanged();
}

void InfoPanel::setShot(const QString& shot)
{
    if (m_shot == shot)
        return;
    // The metadata is left alone: it belongs to the file, and only setFile replaces it.
    m_shot = shot;
    emit shotChanged();
    emit contentChanged();
}

void InfoPanel::setFile(const QString& file)
{
    if (m_file == file)
        return;
    m_file = file;
    emit fileChanged();
    // Raised before the test for an empty path, so that clearing the file also outdates a reading
    // still under way, which would otherwise fill the panel again.
    const uint64_t generation = ++m_generation;
    if (file.isEmpty()) {
        m_meta.reset();
        m_histogram.reset();
        // Clearing counts as a finished reading, so a watcher of loads sees it too.
        ++m_loads;
        emit readChanged();
        emit contentChanged();
        return;
    }
    kit::spawn(readFile, QPointer(this), file, generation);
}

// Static and with parameters by value: the coroutine outlives the call to setFile, so a reference
// to its argument would dangle after the first suspension, and the panel itself may be gone by
// then.
QCoro::Task<> InfoPanel::readFile(QPointer<InfoPanel> self, QString file, uint64_t generation)
{
    // Runs off the main thread, so it captures its own copy of the path and no panel member.
    auto work = [file] { return Reading {kit::PhotoMetadata::read(file), Histogram::compute(file)}; };
    Reading reading = co_await kit::offMain(std::move(work));
    // A later file's reading may have begun meanwhile: only the latest is shown.
    if (!self || self->m_generation != generation)
        co_return;
    self->m_meta = std::move(reading.meta);
    self->m_histogram = std::move(reading.histogram);
    ++self->m_loads;
    emit self->readChanged();
    // A slot on readChanged may have deleted the panel, so the pointer is tested again.
    if (self)
        emit self->contentChanged();
}

// The pointer leads into the model's own map: use it at once and don't keep it over a change of
// the model. Null without a model, without a shot or for an unknown id.
const kit::CameraItem* InfoPanel::item() const
{
    if (!m_model || m_shot.isEmpty())
        return nullptr;
    const auto found = m_model->state().byID.constFind(m_shot.toULongLong());
    return found == m_model->state().byID.cend() ? nullptr : &*found;
}

QString InfoPanel::title() const
{
    if (!m_meta || !m_meta->camera)
        return {};
    const kit::CameraItem* shot = item();
    if (shot && m_model) {
        const std::optional<kit::CameraRecord> record = m_model->state().cameraList.record(shot->camera);
        // A camera with a record in the model's list goes by its display name; otherwise the title
        // falls back to the model name in the metadata, then to the camera value.
        if (record)
            return m_model->state().cameraList.displayName(*record, false);
    }
    return m_meta->model.value_or(*m_meta->camera);
}

QString InfoPanel::subtitle() const
{
    if (!m_meta || !m_meta->camera)
        return {};
    const kit::CameraItem* shot = item();
    // Without a record the title already shows the model name, and a subtitle would repeat it.
    if (!shot || !m_model || !m_model->state().cameraList.record(shot->camera))
        return {};
    return m_meta->model.value_or(*m_meta->camera);
}

QString InfoPanel::lens() const
{
    if (!m_meta || !m_meta->camera)
        return {};
    return m_meta->lens.value_or(QString());
}

QVariant InfoPanel::location() const
{
    const std::optional<kit::ShotInfo::Position> position =
        m_meta ? kit::ShotInfo::positionOf(m_meta->latitude, m_meta->longitude) : std::nullopt;
    // The empty QVariant reaches QML as undefined.
    if (!position)
        return {};
    QVariantMap location {{QStringLiteral("latitude"), position->latitude},
                          {QStringLiteral("longitude"), position->longitude}};
    if (m_meta->altitude)
        location.insert(QStringLiteral("altitude"), *m_meta->altitude);
    return location;
}

QVariantList InfoPanel::histogram() const
{
    return m_histogram ? m_histogram->toList() : QVariantList();
}

// Each value that is absent drops its row, but the divider is always there: with neither metadata
// nor a shot it is the only row.
QVariantList InfoPanel::rows() const
{
    QVariantList rows;
    if (m_meta) {
        const kit::PhotoMetadata& meta = *m_meta;
        if (meta.focalLength)
            rows.append(valueRow(tr("Focal Length"), focalText(*meta.focalLength, meta.focalLength35)));
        if (meta.aperture)
            rows.append(valueRow(tr("Aperture"), apertureText(*meta.aperture)));
        if (const std::optional<QString> shutter = meta.exposureText()) {
            //: An exposure time in seconds: "1/250 s", "0.5 s".
            const QString seconds = tr("%1 s").arg(*shutter);
            rows.append(valueRow(tr("Shutter Speed"), seconds));
        }
        if (meta.iso)
            rows.append(valueRow(tr("ISO"), QString::number(*meta.iso)));
        if (meta.exposureBias)
            rows.append(valueRow(tr("Exposure Compensation"), biasText(*meta.exposureBias)));
        // The row shows just the look's name, while its copy text holds the name with all the
        // tuning values.
        if (meta.creativeLook) {
            QVariantList parameters;
            for (const auto& [name, value] : lookRows(*meta.creativeLook))
                parameters.append(QVariantMap {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
            rows.append(QVariantMap {{QStringLiteral("kind"), QStringLiteral("look")},
                                     {QStringLiteral("label"), tr("Creative Look")},
                                     {QStringLiteral("value"), meta.creativeLook->look},
                                     {QStringLiteral("copy"), lookSummary(*meta.creativeLook)},
                                     {QStringLiteral("parameters"), parameters}});
        }
    }
    rows.append(QVariantMap {{QStringLiteral("kind"), QStringLiteral("divider")}});
    if (m_meta && m_meta->pixelWidth && m_meta->pixelHeight)
        rows.append(valueRow(tr("Dimensions"), dimensionsText(*m_meta->pixelWidth, *m_meta->pixelHeight)));
    const kit::CameraItem* shot = item();
    if (shot) {
        const QString date = capturedText(shot->localDate());
        const std::optional<QString> note = zoneNote(shot->localDate(), m_meta ? m_meta->timeOffset : std::nullopt);
        rows.append(QVariantMap {{QStringLiteral("kind"), QStringLiteral("captured")},
                                 {QStringLiteral("label"), tr("Captured")},
                                 {QStringLiteral("value"), date},
                                 {QStringLiteral("note"), note.value_or(QString())},
                                 {QStringLiteral("copy"), note ? date + QLatin1Char(' ') + *note : date}});
        // This list fixes the order of the file rows; a version the shot lacks is passed over.
        for (const kit::Version version : {kit::Version::raw, kit::Version::still, kit::Version::video}) {
            const auto file = shot->files.find(version);
            if (file == shot->files.end())
                continue;
            const QString label = version == kit::Version::raw ? tr("RAW")
                : version == kit::Version::video               ? tr("MP4")
                                                               : shot->stillFormatLabel();
            rows.append(valueRow(label, sizeText(file->second.size)));
        }
    }
    return rows;
}

QString InfoPanel::focalText(double focalLength, std::optional<int64_t> focalLength35)
{
    const QString shown = upToOneDigit(focalLength);
    // The equivalent is left out when it says nothing new: 50 with 50 gives "50 mm", 16 with 24
    // gives "16 mm (24 mm)". The comparison rounds the focal length, so 49.6 with 50 gives "49.6
    // mm".
    if (!focalLength35 || *focalLength35 == std::lround(focalLength)) {
        //: A focal length in millimetres.
        return tr("%1 mm").arg(shown);
    }
    //: A focal length in millimetres, then its 35 mm equivalent.
    return tr("%1 mm (%2 mm)").arg(shown, upToOneDigit(double(*focalLength35)));
}

QString InfoPanel::apertureText(double aperture)
{
    return QStringLiteral("\u0192/") + upToOneDigit(aperture);
}

QString InfoPanel::biasText(double bias)
{
    //: An exposure compensation in stops, with its sign.
    return tr("%1 EV").arg((bias >= 0 ? QStringLiteral("+") : QString()) + upToOneDigit(bias));
}

QString InfoPanel::dimensionsText(int64_t width, int64_t height)
{
    return QString::number(width) + QStringLiteral(" \u00d7 ") + QString::number(height);
}

QString InfoPanel::capturedText(const QDateTime& localDate)
{
    // The camera's wall-clock time as it was taken: the locale's long date with the month's short
    // name and no weekday, and its time with seconds but no zone.
    const QLocale locale;
    QString date = locale.dateFormat(QLocale::LongFormat);
    // Exactly four d's stand for the weekday's full name, so the day number stays: "dddd, MMMM d,
    // yyyy" becomes "MMMM d, yyyy".
    date.remove(QRegularExpression(QStringLiteral("d{4}[,.]?\\s*")));
    date.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    // Formatted in UTC, so that this computer's time zone doesn't shift the hours.
    return locale.toString(localDate.toTimeZone(QTimeZone::utc()), date.trimmed() + QLatin1Char(' ') + time.trimmed());
}

std::optional<QString> InfoPanel::zoneNote(const QDateTime& localDate, const std::optional<QString>& timeOffset)
{
    if (!timeOffset)
        return std::nullopt;
    // The offset is taken at the photo's date, not today's, so summer time counts as it stood
    // then.
    const int offset = QTimeZone::systemTimeZone().offsetFromUtc(localDate);
    const int magnitude = std::abs(offset);
    // Built from the magnitude with the sign in front: -12600 seconds give 3 hours and 1800 / 60 =
    // 30 minutes, "-03:30". The comparison below is one of text, so the recorded offset matches
    // only in this same form.
    const QString own =
        QString::asprintf("%s%02d:%02d", offset >= 0 ? "+" : "-", magnitude / 3600, magnitude % 3600 / 60);
    if (own == *timeOffset)
        return std::nullopt;
    return QStringLiteral("UTC") + *timeOffset;
}

QString InfoPanel::sizeText(uint64_t bytes)
{
    if (bytes == 0)
        return tr("Zero bytes");
    // SI units count in thousands: 24,500,000 bytes show as 24.5 MB.
    return QLocale().formattedDataSize(qint64(bytes), 1, QLocale::DataSizeSIFormat);
}

QList<std::pair<QString, QString>> InfoPanel::lookRows(const kit::CreativeLook& look)
{
    struct Parameter {
        const char* name;
        std::optional<qint64> value;
        bool isSigned;
    };
    // The order here is the order on screen and in the copied text. QT_TR_NOOP only marks the
    // names for translation; tr looks them up when the row is made.
    const Parameter parameters[] = {
        {QT_TR_NOOP("Contrast"), look.contrast, true},
        {QT_TR_NOOP("Highlights"), look.highlights, true},
        {QT_TR_NOOP("Shadows"), look.shadows, true},
        {QT_TR_NOOP("Fade"), look.fade, false},
        {QT_TR_NOOP("Saturation"), look.saturation, true},
        {QT_TR_NOOP("Sharpness"), look.sharpness, false},
        {QT_TR_NOOP("Sharpness Range"), look.sharpnessRange, false},
        {QT_TR_NOOP("Clarity"), look.clarity, false},
    };
    QList<std::pair<QString, QString>> rows;
    for (const Parameter& parameter : parameters) {
        if (!parameter.value)
            continue;
        const qint64 value = *parameter.value;
        QString text = QString::number(value);
        // Signed values show their direction: 3 gives "+3" and -2 gives a 2 after a true minus
        // sign (U+2212). Zero and the unsigned values stay bare.
        if (parameter.isSigned && value > 0)
            text = QStringLiteral("+") + text;
        else if (parameter.isSigned && value < 0)
            text = QStringLiteral("\u2212") + QString::number(-value);
        rows.append({tr(parameter.name), text});
    }
    return rows;
}

QString InfoPanel::lookSummary(const kit::CreativeLook& look)
{
    // The look's name comes first and stands alone when no tuning value is present. Contrast 3 and
    // fade 2 add "Contrast +3" and "Fade 2".
    QStringList parts {look.look};
    for (const auto& [name, value] : lookRows(look))
        parts.append(name + QLatin1Char(' ') + value);
    return parts.join(QStringLiteral(" \u00b7 "));
}

} // namespace app
