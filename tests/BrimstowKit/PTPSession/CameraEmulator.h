#pragma once

// Starts the camera emulator (tests/peers/camera_emulator.py) on a free loopback port for one
// test, over fixture folders the test fills, and reads back what the camera was asked.

#include "tests/support/PeerProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace testsupport {

inline QString emulatorScript()
{
    return QStringLiteral(TEST_SOURCE_DIR "/../../peers/camera_emulator.py");
}

// A card folder: files with chosen sizes and modification times (the camera's capture times).
class CardFolder {
public:
    CardFolder() { EXPECT_TRUE(m_dir.isValid()); }

    QString path() const { return m_dir.path(); }

    // Writes `size` bytes of a pattern that differs per file, dated `seconds` after 1970.
    QByteArray add(const QString& relative, qint64 size, qint64 seconds)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        const size_t seed = qHash(relative);
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + qint64(seed)) >> 3);
        return add(relative, std::move(bytes), seconds);
    }

    // Writes these bytes (a real picture, say), dated `seconds` after 1970.
    QByteArray add(const QString& relative, QByteArray bytes, qint64 seconds)
    {
        const QString full = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const utimbuf times {seconds, seconds};
        ::utime(QFile::encodeName(full).constData(), &times);
        return bytes;
    }

private:
    QTemporaryDir m_dir;
};

class CameraEmulator {
public:
    CameraEmulator(const QStringList& cards, const QStringList& misbehaviours = {})
    {
        QStringList arguments {emulatorScript(), QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"),
                               logPath()};
        for (const QString& card : cards)
            arguments << QStringLiteral("--card") << card;
        for (const QString& misbehaviour : misbehaviours)
            arguments << QStringLiteral("--misbehave") << misbehaviour;
        m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
        EXPECT_TRUE(m_process.waitForStarted(10'000));
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10'000)) {}
        const QByteArray line = m_process.readLine().trimmed();
        EXPECT_TRUE(line.startsWith("PORT ")) << line.toStdString();
        m_port = uint16_t(line.mid(5).toUInt());
    }

    uint16_t port() const { return m_port; }

    // Every request the camera logged, in order (one JSON object each).
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> entries;
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return entries;
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (!line.isEmpty())
                entries.append(QJsonDocument::fromJson(line).object());
        }
        return entries;
    }

    // The operations the camera received, as "0x1001" texts, and their parameters.
    QList<QJsonObject> operations(const QString& opcode = {}) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& entry : requests()) {
            if (entry.contains(QStringLiteral("op")) && (opcode.isEmpty() || entry[QStringLiteral("op")] == opcode))
                found.append(entry);
        }
        return found;
    }

    // The connections whose end the camera has seen ("command", "event"), in order.
    QStringList ended() const
    {
        QStringList roles;
        for (const QJsonObject& entry : requests()) {
            if (entry.contains(QStringLiteral("ended")))
                roles.append(entry[QStringLiteral("ended")].toString());
        }
        return roles;
    }

    static QList<qint64> parameters(const QJsonObject& operation)
    {
        QList<qint64> values;
        for (const QJsonValue& value : operation[QStringLiteral("params")].toArray())
            values.append(value.toInteger());
        return values;
    }

private:
    QString logPath() const { return m_logDir.filePath(QStringLiteral("requests.jsonl")); }

    QTemporaryDir m_logDir;
    PeerProcess m_process;
    uint16_t m_port = 0;
};

} // namespace testsupport
