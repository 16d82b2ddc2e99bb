/*
 * Keeps the list of paired cameras and the profiles that outlive them, and converts both to and
 * from JSON. A record belongs to one Bluetooth identifier, a profile to one serial number.
 * refreshProfiles copies a record's settings into its profile, and add and applySessionInfo bring
 * them back when the camera returns. Serials are compared through serialKey, so leading zeros
 * don't matter. Decoding drops single bad entries and counts them, while encoding leaves out
 * passwords and decoding reports which entries still carried one.
 */
#include "BrimstowKit/CameraLink/CameraList.h"

#include "BrimstowKit/CameraLink/CameraCatalog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// 2001-01-01 00:00:00 UTC in seconds since 1970, the date origin of the file's times.
constexpr double referenceDate = 978307200.0;

// Keeps letters, marks, numbers, '_' and '-', and drops the rest without a substitute: "α7 IV"
// becomes "α7IV". The two range tests rely on the order of QChar's categories, where marks run
// straight into numbers.
QString folderSafe(const QString& text)
{
    QString safe;
    // Goes by code point, so a character stored as a surrogate pair is judged as a whole.
    for (const char32_t scalar : text.toUcs4()) {
        const QChar::Category category = QChar::category(scalar);
        const bool kept = (category >= QChar::Mark_NonSpacing && category <= QChar::Number_Other)
            || (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other) || scalar == U'_'
            || scalar == U'-';
        if (kept)
            safe.append(QString::fromUcs4(&scalar, 1));
    }
    return safe;
}

// Throws when the key is missing or isn't text, and decodeCameraList then drops the whole entry.
QString text(const nlohmann::json& json, const char* key)
{
    return QString::fromStdString(json.at(key).get<std::string>());
}

// A missing key and a null both mean no value, but a value of another type still throws.
std::optional<QString> optionalText(const nlohmann::json& json, const char* key)
{
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

QUuid uuid(const nlohmann::json& json)
{
    // QUuid gives the null UUID for unreadable text, so the null result is accepted only if the
    // text really spells it.
    const QUuid value = QUuid::fromString(QString::fromStdString(json.get<std::string>()));
    if (value.isNull() && json.get<std::string>() != "00000000-0000-0000-0000-000000000000")
        throw nlohmann::json::other_error::create(501, "not a UUID text", &json);
    return value;
}

// The inverse of time(): 978307201500 ms since 1970 is written as 1.5.
double seconds(const QDateTime& time)
{
    return double(time.toMSecsSinceEpoch()) / 1000.0 - referenceDate;
}

QDateTime time(const nlohmann::json& json)
{
    if (!json.is_number())
        throw nlohmann::json::type_error::create(302, "a time must be a number", &json);
    // 1.5 becomes (1.5 + 978307200) * 1000 = 978307201500 ms. The range test below is negated so
    // that NaN, which fails every comparison, is refused too.
    const double value = (json.get<double>() + referenceDate) * 1000.0;
    // Tens of thousands of years away: refused rather than wrapped or rounded.
    if (!(value > -1e15 && value < 1e15))
        throw nlohmann::json::out_of_range::create(406, "a time out of range", &json);
    return QDateTime::fromMSecsSinceEpoch(std::llround(value), Qt::UTC);
}

// No value leaves the key out, which optionalText reads back as nothing.
void putText(nlohmann::json& json, const char* key, const std::optional<QString>& value)
{
    if (value)
        json[key] = value->toStdString();
}

// The password is deliberately absent from the output; the file holds just the user and the
// fingerprint.
nlohmann::json encodeSSH(const SSHCredentials& ssh)
{
    return {{"user", ssh.user.toStdString()}, {"fingerprint", ssh.fingerprint.toStdString()}};
}

std::optional<SSHCredentials> decodeSSH(const nlohmann::json& json)
{
    const auto found = json.find("ssh");
    if (found == json.end() || found->is_null())
        return std::nullopt;
    SSHCredentials ssh {text(*found, "user"), {}, text(*found, "fingerprint")};
    // A file may still contain a password. It is taken over here, and carriesPassword lets
    // decodeCameraList report it.
    if (const std::optional<QString> password = optionalText(*found, "password"))
        ssh.password = *password;
    return ssh;
}

// Looks at the raw JSON, because after decoding a missing password and an empty one look the same.
bool carriesPassword(const nlohmann::json& entry)
{
    const auto ssh = entry.find("ssh");
    if (ssh == entry.end() || !ssh->is_object())
        return false;
    const auto password = ssh->find("password");
    return password != ssh->end() && password->is_string();
}

CameraRecord decodeRecord(const nlohmann::json& json)
{
    // Name, identifier and ptpGUID are required. The rest may be missing, but a malformed optional
    // value also rejects the record.
    CameraRecord record;
    record.name = text(json, "name");
    record.identifier = uuid(json.at("identifier"));
    record.ptpGUID = text(json, "ptpGUID");
    record.serial = optionalText(json, "serial");
    record.nickname = optionalText(json, "nickname");
    record.folder = optionalText(json, "folder");
    if (const auto battery = json.find("battery"); battery != json.end() && !battery->is_null())
        record.battery = battery->get<BatteryReading>();
    record.ssh = decodeSSH(json);
    return record;
}

CameraProfile decodeProfile(const nlohmann::json& json)
{
    CameraProfile profile;
    profile.serial = text(json, "serial");
    profile.nickname = optionalText(json, "nickname");
    profile.folder = optionalText(json, "folder");
    profile.ptpGUID = text(json, "ptpGUID");
    profile.ssh = decodeSSH(json);
    const nlohmann::json& identifiers = json.at("identifiers");
    if (!identifiers.is_array())
        throw nlohmann::json::type_error::create(302, "identifiers must be an array", &identifiers);
    // One unreadable identifier throws and so rejects the whole profile.
    for (const nlohmann::json& identifier : identifiers)
        profile.identifiers.push_back(uuid(identifier));
    profile.modified = time(json.at("modified"));
    return profile;
}

} // namespace

// "00012345" gives "12345". A serial of nothing but zeros gives an empty key, which the callers
// treat as no serial.
QString serialKey(const QString& serial)
{
    qsizetype start = 0;
    while (start < serial.size() && serial[start] == u'0')
        ++start;
    return serial.mid(start);
}

// This spelling goes into the file, the secret keys and cameraKey, so changing it would cut
// records off from secrets stored under the old keys.
QString uuidText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

CameraRecord CameraRecord::make(QString name, QUuid identifier, QString ptpGUID, std::optional<QString> folder)
{
    CameraRecord record;
    record.name = std::move(name);
    record.identifier = identifier;
    record.ptpGUID = std::move(ptpGUID);
    record.folder = std::move(folder);
    return record;
}

QString CameraRecord::makePTPGUID()
{
    // 32 lower-case hexadecimal digits without dashes or braces.
    return QUuid::createUuid().toString(QUuid::Id128).toLower();
}

// The key changes from the UUID to the serial once a session has reported one, so it shouldn't be
// kept across that moment.
QString CameraRecord::cameraKey() const
{
    const QString key = serialKey(serial.value_or(QString()));
    return key.isEmpty() ? uuidText(identifier) : key;
}

// A missing or empty folder leaves the path as it is, without a leading slash.
QString CameraRecord::vaultPath(const QString& path) const
{
    if (folder && !folder->isEmpty())
        return *folder + u'/' + path;
    return path;
}

// "ILCE-7M4" with serial "0001234" gives "ILCE-7M4-1234". With no usable serial, the first four
// digits of the identifier take its place, so the name always has both parts.
QString cameraFolderName(const QString& model, const QString& serial, const QUuid& identifier)
{
    QString modelPart = folderSafe(model);
    if (modelPart.isEmpty())
        modelPart = QStringLiteral("Camera");
    QString serialPart = serialKey(folderSafe(serial));
    if (serialPart.isEmpty())
        serialPart = uuidText(identifier).left(4);
    return modelPart + u'-' + serialPart;
}

// Uses the identifier and not cameraKey, so the key stays the same when the serial becomes known.
QString recordSecretKey(const CameraRecord& record)
{
    return QStringLiteral("camera/") + uuidText(record.identifier);
}

// Uses the bare serial key, so "0012" and "12" lead to the same secret.
QString profileSecretKey(const CameraProfile& profile)
{
    return QStringLiteral("profile/") + serialKey(profile.serial);
}

std::optional<CameraRecord> CameraList::activeRecord() const
{
    // An active identifier without a matching record also gives nothing.
    if (!active)
        return std::nullopt;
    return record(*active);
}

// Returns a copy; changes to the list go through updateRecord.
std::optional<CameraRecord> CameraList::record(const QUuid& id) const
{
    const auto found = std::ranges::find(cameras, id, &CameraRecord::identifier);
    return found == cameras.end() ? std::nullopt : std::optional(*found);
}

// Records with the same serial share a key, and the first one in the list is returned.
std::optional<CameraRecord> CameraList::record(const QString& cameraKey) const
{
    const auto found =
        std::ranges::find_if(cameras, [&](const CameraRecord& record) { return record.cameraKey() == cameraKey; });
    return found == cameras.end() ? std::nullopt : std::optional(*found);
}

std::optional<CameraProfile> CameraList::profile(const QString& serial) const
{
    const QString key = serialKey(serial);
    // Without this check, a missing serial would match a profile whose serial is empty or all
    // zeros.
    if (key.isEmpty())
        return std::nullopt;
    const auto found =
        std::ranges::find_if(profiles, [&](const CameraProfile& profile) { return serialKey(profile.serial) == key; });
    return found == profiles.end() ? std::nullopt : std::optional(*found);
}

// A nickname wins unchanged. Otherwise cameras that report the same name are numbered by their
// place in the list: two "ILCE-7M4" records show as "α7 IV" and "α7 IV 2".
QString CameraList::displayName(const CameraRecord& record, bool raw) const
{
    if (record.nickname)
        return *record.nickname;
    QString base = record.name;
    if (!raw) {
        if (const std::optional<CameraModel> model = CameraCatalog::model(record.name))
            base = model->name;
    }
    int position = 0;
    for (const CameraRecord& other : cameras) {
        // Compares the reported names, not the displayed ones. Records with a nickname count too,
        // so naming one camera doesn't renumber the others.
        if (other.name != record.name)
            continue;
        ++position;
        if (other.identifier == record.identifier)
            return position >= 2 ? base + u' ' + QString::number(position) : base;
    }
    return base;
}

// Makes the camera active in every case. A known identifier only gets the new name, so adding it
// again loses none of its settings.
void CameraList::add(const QString& name, const QUuid& identifier)
{
    active = identifier;
    if (const auto found = std::ranges::find(cameras, identifier, &CameraRecord::identifier); found != cameras.end()) {
        found->name = name;
        return;
    }
    // No serial is known at this point, so an earlier profile can be recognised only by the
    // identifiers it has collected.
    const auto known = std::ranges::find_if(profiles, [&](const CameraProfile& profile) {
        return std::ranges::count(profile.identifiers, identifier) > 0;
    });
    if (known == profiles.end()) {
        cameras.push_back(CameraRecord::make(name, identifier, CameraRecord::makePTPGUID()));
        return;
    }
    // Reuses the profile's ptpGUID instead of making a new one, so the returning camera keeps the
    // identity it had before.
    CameraRecord record = CameraRecord::make(name, identifier, known->ptpGUID, known->folder);
    record.serial = known->serial;
    record.nickname = known->nickname;
    record.ssh = known->ssh;
    cameras.push_back(std::move(record));
}

void CameraList::remove(const QUuid& id, const QDateTime& now)
{
    const auto found = std::ranges::find(cameras, id, &CameraRecord::identifier);
    if (found == cameras.end())
        return;
    const auto index = found - cameras.begin();
    // Must come before the erase: it saves the record's settings to its profile, from which add
    // can restore them. A record without a serial has no profile and is lost.
    refreshProfiles(now);
    cameras.erase(cameras.begin() + index);
    if (active != id)
        return;
    // The record that moved into the gap becomes active, or the new last one if the end was
    // removed. Of three records, removing index 1 selects the old index 2, and removing index 2
    // selects index 1.
    if (cameras.empty())
        active.reset();
    else
        active = cameras[std::min<std::size_t>(std::size_t(index), cameras.size() - 1)].identifier;
}

// An unknown identifier is ignored and the change isn't called.
void CameraList::updateRecord(const QUuid& id, const std::function<void(CameraRecord&)>& change)
{
    if (const auto found = std::ranges::find(cameras, id, &CameraRecord::identifier); found != cameras.end())
        change(*found);
}

// Completes a record with what a session reported. The serial is set first, because it leads to
// the profile and is part of the folder name.
void CameraList::applySessionInfo(const QUuid& id, const QString& model, const QString& serial)
{
    const auto found = std::ranges::find(cameras, id, &CameraRecord::identifier);
    if (found == cameras.end())
        return;
    CameraRecord& record = *found;
    if (!serial.isEmpty()) {
        record.serial = serial;
        // A missing folder marks a record that isn't settled yet. Once it has one, the profile no
        // longer replaces its folder or ptpGUID.
        if (!record.folder) {
            if (const std::optional<CameraProfile> known = profile(serial)) {
                record.folder = known->folder;
                record.ptpGUID = known->ptpGUID;
                // A nickname or SSH login already given to this record takes precedence over the
                // profile's.
                if (!record.nickname)
                    record.nickname = known->nickname;
                if (!record.ssh)
                    record.ssh = known->ssh;
            }
        }
    }
    // Reached without a folder when there is no serial, no profile, or a profile that has none.
    // Setting it here fixes the name, so later sessions don't move the camera to another folder.
    if (!record.folder)
        record.folder = cameraFolderName(model.isEmpty() ? record.name : model, serial, record.identifier);
}

void CameraList::rename(const QUuid& id, const QString& nickname)
{
    // Blank text removes the nickname, so displayName goes back to the model name.
    updateRecord(id, [text = nickname.trimmed()](CameraRecord& record) {
        record.nickname = text.isEmpty() ? std::nullopt : std::optional(text);
    });
}

// Brings the profiles up to date with the records and returns the serials of those created or
// changed. Records without a usable serial are skipped. If two records share a serial, they write
// to the same profile in list order, so the later one's nickname and login remain.
QStringList CameraList::refreshProfiles(const QDateTime& modified)
{
    QStringList touched;
    for (const CameraRecord& record : cameras) {
        const QString key = serialKey(record.serial.value_or(QString()));
        if (key.isEmpty())
            continue;
        const auto found = std::ranges::find_if(
            profiles, [&](const CameraProfile& profile) { return serialKey(profile.serial) == key; });
        if (found == profiles.end()) {
            profiles.push_back({*record.serial,
                                record.nickname,
                                record.folder,
                                record.ptpGUID,
                                record.ssh,
                                {record.identifier},
                                modified});
            touched.append(*record.serial);
            continue;
        }
        CameraProfile& profile = *found;
        // A new identifier alone isn't counted as a change: the modified time stays, and the
        // serial isn't returned for it.
        if (std::ranges::count(profile.identifiers, record.identifier) == 0)
            profile.identifiers.push_back(record.identifier);
        // An empty password the secret store never gave (it could not be read, or the item is
        // missing) says nothing of the camera's password: the profile keeps its own.
        std::optional<SSHCredentials> ssh = record.ssh;
        if (ssh && profile.ssh && ssh->password.isEmpty() && !storedSecrets.value(recordSecretKey(record)).has_value())
            ssh->password = profile.ssh->password;
        // The record decides nickname and login, so clearing them there clears them in the
        // profile. The folder is only filled in when the profile has none, and a differing ptpGUID
        // is not taken over.
        const bool changed =
            profile.nickname != record.nickname || profile.ssh != ssh || (!profile.folder && record.folder);
        if (!changed)
            continue;
        profile.nickname = record.nickname;
        profile.ssh = std::move(ssh);
        if (!profile.folder)
            profile.folder = record.folder;
        profile.modified = modified;
        touched.append(*record.serial);
    }
    return touched;
}

// Throws only if "cameras" is missing or not an array. Other faults cost the one entry they are in
// and add to the dropped count, so a damaged entry doesn't take the rest of the list with it.
DecodedCameraList decodeCameraList(const nlohmann::json& json)
{
    DecodedCameraList decoded;
    CameraList& list = decoded.list;
    const nlohmann::json& cameras = json.at("cameras");
    if (!cameras.is_array())
        throw nlohmann::json::type_error::create(302, "cameras must be an array", &cameras);
    if (const auto active = json.find("active"); active != json.end() && !active->is_null()) {
        try {
            // An unreadable active identifier leaves no camera active, while the records are still
            // loaded.
            list.active = uuid(*active);
        } catch (const nlohmann::json::exception&) {
            ++decoded.dropped;
        }
    }
    for (const nlohmann::json& entry : cameras) {
        try {
            // decodeRecord throws before anything is appended, so back() below is the record just
            // read.
            list.cameras.push_back(decodeRecord(entry));
            if (carriesPassword(entry))
                decoded.passwordsInFile.append(recordSecretKey(list.cameras.back()));
        } catch (const nlohmann::json::exception&) {
            ++decoded.dropped;
        }
    }
    if (const auto profiles = json.find("profiles"); profiles != json.end() && !profiles->is_null()) {
        if (!profiles->is_array()) {
            // A "profiles" value of the wrong type counts as one drop, however much it holds, and
            // the cameras read so far are returned.
            ++decoded.dropped;
            return decoded;
        }
        for (const nlohmann::json& entry : *profiles) {
            try {
                list.profiles.push_back(decodeProfile(entry));
                if (carriesPassword(entry))
                    decoded.passwordsInFile.append(profileSecretKey(list.profiles.back()));
            } catch (const nlohmann::json::exception&) {
                ++decoded.dropped;
            }
        }
    }
    return decoded;
}

// Writes the form that decodeCameraList reads. Missing optional values are left out instead of
// written as null, and passwords don't appear because encodeSSH omits them.
nlohmann::json encodeCameraList(const CameraList& list)
{
    nlohmann::json json = nlohmann::json::object();
    if (list.active)
        json["active"] = uuidText(*list.active).toStdString();
    nlohmann::json cameras = nlohmann::json::array();
    for (const CameraRecord& record : list.cameras) {
        nlohmann::json entry = {{"name", record.name.toStdString()},
                                {"identifier", uuidText(record.identifier).toStdString()},
                                {"ptpGUID", record.ptpGUID.toStdString()}};
        putText(entry, "serial", record.serial);
        putText(entry, "nickname", record.nickname);
        putText(entry, "folder", record.folder);
        if (record.battery)
            entry["battery"] = *record.battery;
        if (record.ssh)
            entry["ssh"] = encodeSSH(*record.ssh);
        cameras.push_back(std::move(entry));
    }
    // Written even when empty, since decoding requires this key.
    json["cameras"] = std::move(cameras);
    nlohmann::json profiles = nlohmann::json::array();
    for (const CameraProfile& profile : list.profiles) {
        nlohmann::json identifiers = nlohmann::json::array();
        for (const QUuid& identifier : profile.identifiers)
            identifiers.push_back(uuidText(identifier).toStdString());
        nlohmann::json entry = {{"serial", profile.serial.toStdString()},
                                {"ptpGUID", profile.ptpGUID.toStdString()},
                                {"identifiers", std::move(identifiers)},
                                {"modified", seconds(profile.modified)}};
        putText(entry, "nickname", profile.nickname);
        putText(entry, "folder", profile.folder);
        if (profile.ssh)
            entry["ssh"] = encodeSSH(*profile.ssh);
        profiles.push_back(std::move(entry));
    }
    json["profiles"] = std::move(profiles);
    return json;
}

} // namespace kit
