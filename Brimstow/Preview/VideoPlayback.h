#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>

namespace kit {
class VideoDevice;
class VideoLoader;
} // namespace kit

namespace app {

// The player of the preview's video, behind VideoPlayerView.qml: a QMediaPlayer reading a
// VideoDevice over a VideoLoader, so that a file on this computer, a file of a share and one on
// the camera's card play the same way. What the loader cannot read (a share gone, a file shorter
// than announced) stops the player with the reason. Main thread only.
class VideoPlayback : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoPlaybackModel)
    QML_UNCREATABLE("The preview's view model owns its player.")

    // The VideoOutput item (or a QVideoSink) the frames go to.
    Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    // A video is loaded.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // Milliseconds.
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    // Why the video stopped, empty while it plays or waits; logged, and the view says only that
    // the video cannot be played.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

public:
    explicit VideoPlayback(QObject* parent = nullptr);
    ~VideoPlayback() override;

    // Makes Qt Multimedia's FFmpeg backend the process's unless QT_MEDIA_BACKEND names one: it
    // reads the device on its demuxer thread, where a read waits for bytes that arrive later
    // than the player asks for them (the camera's card, a share). The GStreamer backend reads it
    // on the main thread, where a read cannot wait, and ends such a video early as an invalid
    // file. Call before the first player is made.
    static void chooseBackend();

    QObject* videoOutput() const { return m_output; }
    void setVideoOutput(QObject* output);
    bool active() const { return m_device != nullptr; }
    bool playing() const;
    qint64 position() const;
    qint64 duration() const;
    QString failure() const { return m_failure; }

    // Plays the loader's video from its start, replacing what played.
    void play(std::unique_ptr<kit::VideoLoader> loader);
    // Pauses and lets the video go.
    void stop();

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void seek(qint64 milliseconds);

signals:
    void videoOutputChanged();
    void activeChanged();
    void playingChanged();
    void positionChanged();
    void durationChanged();
    void failureChanged();

private:
    // Reads what the player's opening needs, then gives it the device and plays.
    static QCoro::Task<> start(QPointer<VideoPlayback> self, QPointer<kit::VideoDevice> device);
    void fail(const QString& reason);
    // The player and its audio output are made at the first video: making them opens the sound
    // server's connection, which a window that never plays a video does not need.
    QMediaPlayer& ensurePlayer();

    QPointer<QObject> m_output;
    // Declared before the player: the player lets go of the device before it goes.
    std::unique_ptr<kit::VideoLoader> m_loader;
    std::unique_ptr<kit::VideoDevice> m_device;
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QMediaPlayer> m_player;
    QString m_failure;
};

} // namespace app
