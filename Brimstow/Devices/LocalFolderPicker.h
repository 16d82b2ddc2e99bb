#pragma once

#include "Brimstow/Devices/FolderEntry.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace app {

// The chooser of a vault folder on this computer: the places (the home folder, then the mounted
// volumes), walking down into folders and back up, the folders that hold a vault marked, making
// and renaming folders, and the folder picked. Listing, renaming and making run off the main
// thread; a listing that a newer one has overtaken is dropped (serial). It never changes the
// vault itself. Main thread only.
class LocalFolderPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList path READ pathValue NOTIFY pathChanged)
    Q_PROPERTY(QVariantList items READ itemsValue NOTIFY itemsChanged)
    // The picked entry, or undefined.
    Q_PROPERTY(QVariant picked READ pickedValue NOTIFY pickedChanged)
    Q_PROPERTY(QString justMade READ justMadeValue NOTIFY justMadeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // This computer's name for the first crumb: the system's, or "This Computer".
    Q_PROPERTY(QString computerName READ computerName NOTIFY computerNameChanged)

public:
    // What `locate` gives: the start position.
    struct Position {
        QList<FolderEntry> path;
        std::optional<FolderEntry> picked;
        QList<FolderEntry> items;
    };

    explicit LocalFolderPicker(QObject* parent = nullptr);

    const QList<FolderEntry>& path() const { return m_path; }
    const QList<FolderEntry>& items() const { return m_items; }
    const std::optional<FolderEntry>& picked() const { return m_picked; }
    const std::optional<QString>& justMade() const { return m_justMade; }
    bool loading() const { return m_loading; }
    qint64 serial() const { return m_serial; }
    QString computerName() const { return m_computerName; }

    // Shows where `target` (a canonical folder path; empty for none) is, and picks it.
    Q_INVOKABLE void start(const QString& target = {});
    Q_INVOKABLE void reload();
    void open(const FolderEntry& entry);
    Q_INVOKABLE void goUp(int count);
    Q_INVOKABLE void rename(const QString& id, const QString& name);
    Q_INVOKABLE void newFolder();
    void setPicked(std::optional<FolderEntry> picked);
    // The folder just made is no longer offered for renaming: its renaming began, or the user
    // went elsewhere (open, goUp, start).
    Q_INVOKABLE void dropRenameRequest();

    // The local folder list's actions on a row by its id: picking the shown folder or one of the
    // rows, opening one of the rows.
    Q_INVOKABLE void pickItem(const QString& id);
    Q_INVOKABLE void openItem(const QString& id);

    // The blocking file-system work; each takes what it needs by value.
    // The places; a network volume's row is not checked (no vault mark, no refusal) until it is
    // opened, as its disk may not answer.
    static QList<FolderEntry> roots();
    // Throws kit::SystemError when the folder cannot be read.
    static QStringList subfolders(const QString& folder);
    static QList<FolderEntry> listFolder(const QString& id);
    static FolderEntry entryFor(const QString& path);
    // Where the places come from: roots, or a test's stand-in.
    using Places = QList<FolderEntry> (*)();
    // The places are listed only when they are shown: a target on this computer's own disks
    // below a place is found without them, so a network volume that stopped answering holds up
    // only starts that show the places.
    static Position locate(const std::optional<QString>& target, Places places = roots);
    // Sorted by name as the file manager sorts (numbers by value), stable.
    static void sortByName(QList<FolderEntry>& entries);

signals:
    void pathChanged();
    void itemsChanged();
    void pickedChanged();
    void justMadeChanged();
    void loadingChanged();
    void computerNameChanged();

private:
    static QCoro::Task<> started(QPointer<LocalFolderPicker> self, std::optional<QString> target, qint64 serial);
    static QCoro::Task<> reloaded(QPointer<LocalFolderPicker> self, std::optional<QString> target, qint64 serial);
    static QCoro::Task<> renamed(QPointer<LocalFolderPicker> self, QString id, QString name);
    static QCoro::Task<> made(QPointer<LocalFolderPicker> self, QString parent, QString name);

    void setPath(QList<FolderEntry> path);
    void setItems(QList<FolderEntry> items);
    void setLoading(bool loading);

    QVariantList pathValue() const;
    QVariantList itemsValue() const;
    QVariant pickedValue() const;
    QString justMadeValue() const { return m_justMade.value_or(QString()); }

    QList<FolderEntry> m_path;
    QList<FolderEntry> m_items;
    std::optional<FolderEntry> m_picked;
    std::optional<QString> m_justMade;
    bool m_loading = false;
    qint64 m_serial = 0;
    QString m_computerName;
};

} // namespace app
