#pragma once

#include "Brimstow/CameraRuntime/CameraAdapter.h"
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/CameraRuntime/SessionChannelRunner.h"
#include "Brimstow/Runners/CameraRunner.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/CameraLink/CameraDiscovery.h"
#include "BrimstowKit/CameraLink/CameraPresence.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Models/CameraAction.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <QCoroTask>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class CameraRunnerModel;

// What the camera runner works through; tests put fakes in place. Each empty member is the
// system's.
struct CameraRunnerServices {
    // The camera machine (CameraModel::machine()); a test may step a variant of it. Not owned.
    const machine::Machine<machine::CameraAction>* machine = nullptr;
    // All three required: the application passes a CameraAdapter on the system's services and the
    // system's search and login.
    std::unique_ptr<CameraTransport> transport;
    // One SSDP search listening `timeout` seconds (CameraSearch::search).
    std::function<QCoro::Task<std::vector<kit::LANCamera>>(double timeout)> search;
    // How an SSH login to the host ends within `timeout` seconds (SSHTunnel::canLogIn).
    std::function<QCoro::Task<kit::SSHLogin>(QString host, kit::SSHCredentials login, double timeout)> canLogIn;
};

// The camera runner: one camera-machine state per paired camera, stepped through one input
// queue shared by every camera, with each camera's machine timers; it performs the machine's
// actions through the camera transports, feeds it presence, LAN answers and the transports'
// events, and keeps the channel runner of each open session. Main thread only.
class PairedCameraRunner final : public QObject, public CameraRunner, public CameraRuntime {
    Q_OBJECT
public:
    using Machine = machine::Machine<machine::CameraAction>;

    // A frame counts this long after it was heard, a LAN answer this long after its search.
    static constexpr std::chrono::seconds answerWindow {90};
    static constexpr double searchSeconds = 3;
    static constexpr double loginSeconds = 8;
    static constexpr std::chrono::seconds tickEvery {2};
    static constexpr std::chrono::seconds discoveryEvery {1};
    static constexpr std::chrono::seconds searchAtLeastEvery {30};
    // SSH login probes one search may make: each may take loginSeconds, and a network full of
    // answering hosts must not hold the next search back for minutes.
    static constexpr int loginProbesPerSearch = 4;

    // The domains the runner reads, by index in the camera machine.
    struct Domains {
        int camera = 0;
        int lan = 0;
        int transport = 0;
        int user = 0;
        int link = 0;
        int debt = 0;
        int pairing = 0;
        int connection = 0;
        int phase = 0;
        int userItems = 0;
        int backupItems = 0;
        int backlog = 0;
        int readback = 0;
    };
    struct Answer {
        QString host;
        kit::BootTime::time_point at;
    };

    explicit PairedCameraRunner(CameraRunnerServices services, QObject* parent = nullptr);
    ~PairedCameraRunner() override;
    PairedCameraRunner(const PairedCameraRunner&) = delete;
    PairedCameraRunner& operator=(const PairedCameraRunner&) = delete;

    // The model's view (CameraRuntime).
    void setRunnerModel(CameraRunnerModel* model, QObject* owner) override;
    void start() override;
    void watcherReport(const QUuid& camera, const kit::AdvertisementState& state) override;
    void createGlobal() override;
    bool postGlobal(const QString& word) override;
    void broadcast(const QString& word) override;
    std::optional<QString> globalNode(const QString& domain) const override;
    void stopCurrentWork() override;
    void leaveCameraNetworks() override { m_adapter->leaveCameraNetworks(); }
    void queueChanged(const QUuid& camera) override { checkItems(camera); }
    QList<QUuid> trackedCameras() const override;
    std::optional<QString> nodeID(const QUuid& camera, const QString& domain) const override;
    std::optional<QString> failure(const QUuid& camera) const override;
    void post(const QUuid& camera, const QString& word) override;
    void track(const QUuid& camera) override;
    void remove(const QUuid& camera) override;
    bool inSession() const override;
    void setOnStatesChanged(std::function<void()> changed) override;
    std::shared_ptr<kit::CameraBLE> sharedLink(const QUuid& camera) const override;

    // The app-wide runner's view (CameraRunner).
    void broadcast(std::string_view input) override;
    void post(const QUuid& camera, std::string_view input) override;
    std::vector<ChannelRunner*> channels() override;
    void buildChannel(const QUuid& camera, bool hotspot) override;
    GlobalRunner& global() override;
    DownloadHolds* model() override;

    // Reads.
    const Machine& machine() const { return m_machine; }
    const Domains& domains() const { return m_domains; }
    const std::map<QUuid, machine::MachineState>& states() const { return m_states; }
    const std::map<QUuid, QString>& failures() const { return m_failures; }
    std::optional<std::string> nodeID(const QUuid& camera, int domain) const;
    std::optional<std::string> nodeName(const QUuid& camera, int domain) const;
    const std::map<QUuid, Answer>& answers() const { return m_answers; }
    bool searched() const { return m_searched; }
    // The step line's item for one trace line of the machine: the rule's domain in English and
    // its order; none for a line of another shape.
    std::optional<QString> traceItem(const std::string& line) const;
    // The inputs of the camera's armed machine timers, in the machine's timer order.
    std::vector<std::string> armedTimers(const QUuid& camera) const;
    CameraTransport& adapter() { return *m_adapter; }
    // The channel runner of the camera's open session, ended or not.
    std::shared_ptr<SessionChannelRunner> channelRunner(const QUuid& camera) const;

    // The camera's advertisement, as the watcher reported it.
    void notePresence(const QUuid& camera, const kit::AdvertisementState& state);
    // Tells the machine which of the camera's item sets have emptied and whether its card is
    // backed up; the model calls it after taking items off the queue.
    void checkItems(const QUuid& camera);
    // The session showed activity: the timers that restart on activity start their full length.
    void restartActivityTimers(const QUuid& camera);
    std::optional<kit::Lane> videoLane(std::optional<QUuid> camera) override;
    // One event of the transports.
    void handleEvent(const QUuid& camera, const CameraEvent& event);

    // One tick of presence and LAN answers, and one LAN search; the loops run them.
    void tick(kit::BootTime::time_point now);
    QCoro::Task<> searchLAN();

private:
    struct ArmedTimer {
        kit::Clock* clock = nullptr;
        kit::Clock::TimerID id = 0;
    };
    struct Channel {
        std::shared_ptr<SessionChannelRunner> runner;
    };
    using Actions = Machine::Actions;

    CameraRunnerModel* liveModel() const;
    void enqueue(const QUuid& camera, std::string_view input);
    void step(const QUuid& camera, const std::string& input);
    void logStep(const QUuid& camera, std::string_view input, const machine::MachineState& old,
                 const machine::MachineState& now, const Machine::Trace& trace) const;
    void statesChanged();

    void react(const QUuid& camera, const machine::MachineState& old, const machine::MachineState& now,
               const Actions& actions);
    void perform(const QUuid& camera, machine::CameraAction action);
    // Puts the camera back at the machine's start, keeping its debt, and reacts from the stored
    // state to the fresh one.
    void startOver(const QUuid& camera);
    void releaseChannel(const QUuid& camera);
    void openLink(const QUuid& camera);
    // Posts to the camera's channel run while its runner has not ended.
    void tellChannel(const QUuid& camera, std::string_view input);
    bool isInSession(const machine::MachineState& state) const;
    void announce(const QUuid& camera, std::string_view word);

    void rearmTimers(const QUuid& camera, const machine::MachineState& old, const machine::MachineState& now,
                     const Actions& actions);
    void armTimer(const QUuid& camera, size_t index, const machine::MachineState& state);
    void disarmTimer(const QUuid& camera, size_t index);
    void disarmAll(const QUuid& camera);

    void updateAnswer(const QUuid& camera, kit::BootTime::time_point now);
    // The paired camera an answer belongs to; `probes` counts the login probes of the pass.
    QCoro::Task<std::optional<QUuid>> matchAnswer(kit::LANCamera answer, std::shared_ptr<std::set<QUuid>> matched,
                                                  std::shared_ptr<int> probes);
    // Tells the camera whether the queue read back holds user work for it, then that it is read.
    void tellReadBack(const QUuid& camera);
    static QCoro::Task<> reloadThenReadBack(QPointer<PairedCameraRunner> self);
    static QCoro::Task<> tickerLoop(QPointer<PairedCameraRunner> self, kit::CancellationToken token);
    static QCoro::Task<> discoveryLoop(QPointer<PairedCameraRunner> self, kit::CancellationToken token);
    bool searchWanted() const;

    void startChannel(const QUuid& camera);
    void channelEnded(const QUuid& camera, const SessionChannelRunner* runner, std::int64_t generation);
    std::uint64_t lifeOf(const QUuid& camera) const;

    const Machine& m_machine;
    Domains m_domains;
    CameraRunnerServices m_services;
    std::unique_ptr<CameraTransport> m_adapter;
    CameraRunnerModel* m_model = nullptr;
    // While the first read-back's rebuild of the queue runs: the cameras (and their lives) whose
    // read-back waits for it.
    std::optional<QList<std::pair<QUuid, std::uint64_t>>> m_readBacksWaiting;
    QPointer<QObject> m_modelOwner;
    std::map<QUuid, machine::MachineState> m_states;
    std::map<QUuid, QString> m_failures;
    std::map<QUuid, kit::CameraPresence> m_frames;
    std::map<QUuid, Answer> m_answers;
    bool m_searched = false;
    std::map<QUuid, Channel> m_channels;
    std::map<QUuid, std::map<size_t, ArmedTimer>> m_timers;
    // Counts each camera's removals, so a reaction or a search that outlived the camera's state
    // drops what it would do or found for it.
    std::map<QUuid, std::uint64_t> m_lives;
    std::deque<std::pair<QUuid, std::string>> m_pending;
    bool m_draining = false;
    kit::CancellationSource m_loops;
    std::unique_ptr<GlobalRunner> m_global;
    std::function<void()> m_onStatesChanged;
    std::set<std::string, std::less<>> m_sessionNodes;
    Actions m_emitted;
};

} // namespace app
