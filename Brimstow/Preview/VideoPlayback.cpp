/*
 * Plays one video at a time through a chain of loader, device and media player. Starting a video
 * first tears down the previous one, then builds the chain and lets a coroutine prime the device
 * before the player receives it. The held device doubles as the state: its presence means active,
 * and its identity tells a resumed coroutine whether its video is still the current one. The
 * player is kept from one video to the next.
 */
#include "Brimstow/Preview/VideoPlayback.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Video/VideoDevice.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <algorithm>

#include <utility>

namespace app {

void VideoPlayback::chooseBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

VideoPlayback::VideoPlayback(QObject* parent) : QObject(parent)
{
}

QMediaPlayer& VideoPlayback::ensurePlayer()
{
    if (m_player)
        return *m_player;
    m_player = std::make_unique<QMediaPlayer>();
    // Without an audio device the FFmpeg backend crashes on a file with sound when given an
    // output; the video plays silently then.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = std::make_unique<QAudioOutput>();
        m_player->setAudioOutput(m_audio.get());
    }
    // An output set before the player existed was only remembered, and is applied here.
    m_player->setVideoOutput(m_output.data());
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &VideoPlayback::playingChanged);
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, &VideoPlayback::positionChanged);
    connect(m_player.get(), &QMediaPlayer::durationChanged, this, &VideoPlayback::durationChanged);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        if (error != QMediaPlayer::NoError && m_device)
            fail(text.isEmpty() ? tr("The video cannot be played.") : text);
    });
    return *m_player;
}

// Member destruction alone would begin with the player, whose demuxer thread may still be waiting
// in a read; stop() interrupts that read first.
VideoPlayback::~VideoPlayback()
{
    stop();
}

void VideoPlayback::setVideoOutput(QObject* output)
{
    if (m_output == output)
        return;
    m_output = output;
    if (m_player)
        m_player->setVideoOutput(output);
    emit videoOutputChanged();
}

bool VideoPlayback::playing() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

qint64 VideoPlayback::position() const
{
    return m_player ? m_player->position() : 0;
}

qint64 VideoPlayback::duration() const
{
    return m_player ? m_player->duration() : 0;
}

void VideoPlayback::play(std::unique_ptr<kit::VideoLoader> loader)
{
    stop();
    ensurePlayer();
    m_loader = std::move(loader);
    // The device is built on a reference to the loader, so the loader is stored first and released
    // last.
    m_device = std::make_unique<kit::VideoDevice>(*m_loader);
    connect(m_device.get(), &kit::VideoDevice::failed, this, &VideoPlayback::fail);
    m_device->open(QIODevice::ReadOnly);
    kit::spawn(start, QPointer(this), QPointer(m_device.get()));
    emit activeChanged();
}

QCoro::Task<> VideoPlayback::start(QPointer<VideoPlayback> self, QPointer<kit::VideoDevice> device)
{
    try {
        co_await kit::VideoDevice::prime(device);
    } catch (const std::exception& error) {
        // A failure counts only for the current video: if B replaced A while A was priming, A's
        // error is dropped.
        if (self && device && self->m_device.get() == device)
            self->fail(kit::errorText(error));
        co_return;
    }
    // Another video may have taken its place meanwhile.
    if (!self || !device || self->m_device.get() != device)
        co_return;
    self->m_player->setSourceDevice(device, kit::VideoLoader::makeUrl());
    self->m_player->play();
}

void VideoPlayback::stop()
{
    // Remembered now because the signal goes out after the reset, when active() already answers
    // false.
    const bool wasActive = m_device != nullptr;
    // A demuxer thread waiting in a read gives up before the player, which waits for it, stops;
    // the device closes once the player has let it go.
    if (m_device)
        m_device->interrupt();
    if (m_player) {
        m_player->stop();
        m_player->setSourceDevice(nullptr);
    }
    if (m_device)
        m_device->close();
    m_device.reset();
    m_loader.reset();
    // Cleared so that the next video can report its own failure, since fail() keeps only the first
    // reason.
    if (!m_failure.isEmpty()) {
        m_failure.clear();
        emit failureChanged();
    }
    if (wasActive)
        emit activeChanged();
}

void VideoPlayback::toggle()
{
    // A held device implies a player, because play() makes the player first.
    if (!m_device)
        return;
    if (playing())
        m_player->pause();
    else
        m_player->play();
}

void VideoPlayback::seek(qint64 milliseconds)
{
    if (!m_device)
        return;
    const kit::VideoDevice::Yield yield(*m_device);
    // With a duration of 8000, a seek to 9500 lands on 8000 and one to -200 on 0. While the
    // duration is still 0, any seek goes to 0; the inner max keeps the upper bound from falling
    // below the lower one.
    m_player->setPosition(std::clamp<qint64>(milliseconds, 0, std::max<qint64>(duration(), 0)));
}

// Reached from priming, the device and the player, which may all report the same trouble. The
// video is paused but stays loaded, so active() remains true until stop().
void VideoPlayback::fail(const QString& reason)
{
    if (!m_failure.isEmpty())
        return;
    kit::appLog("The video stopped:", reason);
    if (m_player)
        m_player->pause();
    m_failure = reason;
    emit failureChanged();
}

} // namespace app
