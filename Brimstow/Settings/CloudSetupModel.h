#pragma once

#include "Brimstow/Model/CloudSetup.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Platform/ServiceBrowser.h"
#include "BrimstowKit/Values/RemoteConfig.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// The share wizard: servers found on the network or typed by address, each probed on port 445,
// the sign-in with a typed or a saved password, the server's shares, the folders of the chosen
// share (walking down and up, each folder's contents told), and the chosen location with its
// cache limit. Every network answer is applied on the main thread and dropped when the user has
// chosen otherwise since. A change of server or user clears everything below it. The password is
// held here and handed to the application model only; it never reaches the log or an error text.
// Main thread only.
class CloudSetupModel : public QObject, public CloudSetup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application model makes the share wizard.")

    Q_PROPERTY(int step READ stepValue NOTIFY changed)
    // {name, host, probe} in order of discovery; probe is "checking", "ok" or "failed".
    Q_PROPERTY(QVariantList servers READ serversValue NOTIFY changed)
    Q_PROPERTY(QString manual READ manual WRITE setManual NOTIFY changed)
    // "" (none), "checking", "ok" or "failed", as for every probe below.
    Q_PROPERTY(QString manualProbe READ manualProbeValue NOTIFY changed)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY changed)
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString login READ loginValue NOTIFY changed)
    Q_PROPERTY(bool loginRefused READ loginRefused NOTIFY changed)
    Q_PROPERTY(QString loginMessage READ loginMessage NOTIFY changed)
    Q_PROPERTY(bool hasSavedPassword READ hasSavedPassword NOTIFY changed)
    Q_PROPERTY(QStringList shares READ shares NOTIFY changed)
    Q_PROPERTY(QString share READ share NOTIFY changed)
    Q_PROPERTY(QStringList crumbs READ crumbs NOTIFY changed)
    // {name, kind, openable} or undefined; kind is "", "vault", "empty", "other" or "unknown".
    Q_PROPERTY(QVariant current READ currentValue NOTIFY changed)
    Q_PROPERTY(QVariantList folders READ foldersValue NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(bool choseCurrent READ choseCurrent NOTIFY changed)
    Q_PROPERTY(double cacheGB READ cacheGB WRITE setCacheGB NOTIFY changed)
    // The cache limit as the views write a size.
    Q_PROPERTY(QString cacheLimitText READ cacheLimitText NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(QString chosenKind READ chosenKindValue NOTIFY changed)
    Q_PROPERTY(QString hostProbe READ hostProbeValue NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)

public:
    // The pages in order; QML reads them as numbers 1 to 5.
    enum class Step { server = 1, login, share, folder, confirm };
    Q_ENUM(Step)
    enum class Probe { checking, ok, failed };

    struct Server {
        QString name;
        QString host;
        Probe probe = Probe::checking;
        // The service as found on the network; none for the saved server.
        std::optional<kit::ServiceBrowser::Service> service;
        bool operator==(const Server&) const = default;
    };
    struct Folder {
        QString name;
        std::optional<Kind> kind;
        bool openable = false;
        bool operator==(const Folder&) const = default;
    };

    // What the wizard reaches outside: the keyring of share passwords (called off the main
    // thread), the user's text of an error, and the finder of SMB servers on the network.
    struct Services {
        std::function<kit::SecretStore&()> secrets;
        std::function<QString(const std::exception&)> userMessage;
        // Browses the network for services of a DNS-SD type.
        std::function<std::unique_ptr<kit::ServiceBrowser>(QString type)> makeBrowser;
    };

    // How long a sign-in without a typed password waits for the keyring before it takes the
    // saved password as absent.
    static constexpr double keyringWait = 5;
    // The pause without typing before a typed address is probed.
    static constexpr double probeDelay = 0.7;

    // saved: the location of the vault in use when it is on a share; cacheLimit in bytes (0: the
    // default of 64 GB).
    CloudSetupModel(std::optional<kit::RemoteConfig> saved, uint64_t cacheLimit, Services services,
                    QObject* parent = nullptr);
    ~CloudSetupModel() override;

    Step step() const { return m_step; }
    const QList<Server>& servers() const { return m_servers; }
    const QString& manual() const { return m_manual; }
    std::optional<Probe> manualProbe() const { return m_manualProbe; }
    const QString& host() const { return m_host; }
    const QString& user() const { return m_user; }
    const QString& password() const { return m_password; }
    std::optional<Probe> login() const { return m_login; }
    bool loginRefused() const { return m_loginRefused; }
    const QString& loginMessage() const { return m_loginMessage; }
    bool hasSavedPassword() const { return m_savedPassword.has_value(); }
    const QStringList& shares() const { return m_shares; }
    const QString& share() const { return m_share; }
    const QStringList& crumbs() const { return m_crumbs; }
    const std::optional<Folder>& current() const { return m_current; }
    const QList<Folder>& folders() const { return m_folders; }
    const QString& folder() const { return m_folder; }
    bool choseCurrent() const { return m_choseCurrent; }

    void setManual(const QString& manual);
    void setHost(const QString& host);
    void setUser(const QString& user);
    void setPassword(const QString& password);
    void setCacheGB(double gigabytes);

    QString path() const;
    QString cacheLimitText() const;
    std::optional<Probe> hostProbe() const;
    bool canContinue() const;

    // CloudSetup
    void cancelBrowser() override;
    std::optional<Kind> chosenKind() const override;
    kit::RemoteConfig remoteConfig() const override;
    QString passwordToUse() const override;
    double cacheGB() const override { return m_cacheGB; }

    Q_INVOKABLE void startBrowsing();
    Q_INVOKABLE void next();
    Q_INVOKABLE bool back();
    Q_INVOKABLE void go(int step);
    Q_INVOKABLE void signIn(bool advance);
    Q_INVOKABLE void chooseShare(const QString& name);
    Q_INVOKABLE void open(const QString& name);
    Q_INVOKABLE void goUp(int count);
    Q_INVOKABLE void choose(const QString& name);
    Q_INVOKABLE void chooseCurrent();
    Q_INVOKABLE void newFolder();
    // Whether that subfolder of the folder shown (none or empty: the folder shown itself) is the
    // location of the vault in use.
    Q_INVOKABLE bool isSaved(const QString& name = {}) const;
    bool isSaved(const std::optional<QString>& name) const;

    // The name of a new folder that none of `taken` has: "New Folder", then "New Folder 2", …
    static QString newFolderName(const QList<Folder>& taken);

signals:
    void changed();

private:
    static QCoro::Task<> probeServer(QPointer<CloudSetupModel> self, Server server);
    static QCoro::Task<> probeManual(QPointer<CloudSetupModel> self, QString address, kit::CancellationToken token);
    // Reads the saved password of the wizard's account, again while the account changes meanwhile.
    static QCoro::Task<> readSavedPassword(QPointer<CloudSetupModel> self);
    // Whether the latest read of the saved password has ended, waiting for it at most keyringWait.
    static QCoro::Task<bool> savedPasswordRead(QPointer<CloudSetupModel> self);
    static QCoro::Task<> signedIn(QPointer<CloudSetupModel> self, bool advance, int64_t generation);
    static QCoro::Task<> listFolders(QPointer<CloudSetupModel> self, kit::RemoteConfig location, QString password,
                                     QString path, kit::CancellationToken token);
    static QCoro::Task<> checkFolders(QPointer<CloudSetupModel> self, kit::RemoteConfig location, QString password,
                                      std::shared_ptr<QList<std::pair<QString, QString>>> jobs,
                                      kit::CancellationToken token);
    static QCoro::Task<> madeFolder(QPointer<CloudSetupModel> self, kit::RemoteConfig location, QString password,
                                    QString name, QString full, QString place);

    // Reads the saved password of the current account, unless a read is under way (which then
    // reads the latest account when it ends).
    void requestSavedPassword();
    void foundServers(const QList<kit::ServiceBrowser::Service>& services);
    void applyServerProbe(const QString& name, const QString& host, Probe probe);
    void resetSignIn();
    // The failed sign-in's state and the user's text of its error; no signal.
    void showSignInFailure(const std::exception& error);
    // Forgets the server's shares and every choice inside them, and stops a listing under way.
    void clearShares();
    void loadFolders();
    void setStep(Step step);
    kit::RemoteConfig topOfShare() const;

    int stepValue() const { return int(m_step); }
    QVariantList serversValue() const;
    QString manualProbeValue() const;
    QString loginValue() const;
    QVariant currentValue() const;
    QVariantList foldersValue() const;
    QString chosenKindValue() const;
    QString hostProbeValue() const;

    Services m_services;
    Step m_step = Step::server;
    QList<Server> m_servers;
    QString m_manual;
    std::optional<Probe> m_manualProbe;
    QString m_host;
    QString m_user;
    QString m_password;
    std::optional<Probe> m_login;
    bool m_loginRefused = false;
    QString m_loginMessage;
    QStringList m_shares;
    QString m_share;
    QStringList m_crumbs;
    std::optional<Folder> m_current;
    QList<Folder> m_folders;
    QString m_folder;
    bool m_choseCurrent = false;
    double m_cacheGB = 64;
    std::optional<kit::RemoteConfig> m_saved;
    std::unique_ptr<kit::ServiceBrowser> m_browser;
    std::unique_ptr<kit::CancellationSource> m_manualTask;
    std::unique_ptr<kit::CancellationSource> m_folderTask;
    int64_t m_signInGeneration = 0;
    std::optional<QString> m_savedPassword;
    // A read of the saved password is under way; the sign-ins waiting for it.
    bool m_reading = false;
    std::vector<kit::Completion<bool>> m_readWaiters;
};

} // namespace app
