/*
 * Reduces each advertisement to one of three frames and gives back the workflow word for the
 * newest one while it is fresh. Recording overwrites the frame and its time together, and a query
 * weighs that pair against the caller's time without changing it, so a stale frame is ignored
 * rather than cleared.
 */
#include "BrimstowKit/CameraLink/CameraPresence.h"

namespace kit {

namespace {

const QString onWord = QStringLiteral("开机");
const QString offWord = QStringLiteral("关机");
const QString wokenWord = QStringLiteral("蓝牙唤醒");

} // namespace

const QString& CameraPresence::awayWord()
{
    static const QString word = QStringLiteral("远离");
    return word;
}

CameraPresence::Frame CameraPresence::frameOf(const AdvertisementState& state)
{
    // Being off wins over the woken flag, and a flag with no value counts as plain on.
    if (!state.poweredOn) {
        return Frame::off;
    }
    return state.wokenOverBluetooth.value_or(false) ? Frame::woken : Frame::on;
}

QString CameraPresence::word(Frame frame)
{
    switch (frame) {
    case Frame::on:
        return onWord;
    case Frame::off:
        return offWord;
    case Frame::woken:
        return wokenWord;
    }
    return {};
}

std::optional<CameraPresence::Frame> CameraPresence::frameOfWord(const QString& word)
{
    if (word == onWord) {
        return Frame::on;
    }
    if (word == offWord) {
        return Frame::off;
    }
    if (word == wokenWord) {
        return Frame::woken;
    }
    return std::nullopt;
}

void CameraPresence::record(const AdvertisementState& state, BootTime::time_point at)
{
    m_latest = frameOf(state);
    m_heard = at;
}

std::optional<QString> CameraPresence::input(BootTime::time_point now, bool connected) const
{
    // Heard at 100 s, a frame still counts at 220 s but not at 221 s, nor at 99 s.
    if (m_latest && m_heard && *m_heard <= now && now - *m_heard <= window) {
        return word(*m_latest);
    }
    if (connected) {
        return std::nullopt;
    }
    return awayWord();
}

} // namespace kit
