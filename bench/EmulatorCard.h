#pragma once

// The gigabyte card the transfer benchmarks download, and the camera emulator serving it on
// loopback.

#include "tests/support/PeerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

namespace benchcard {

// Files of 128 MiB, as videos are, so that every download passes one 64 MiB checkpoint.
constexpr int fileCount = 8;
constexpr qint64 fileSize = 128ll << 20; // 8 × 128 MiB = 1 GiB
constexpr uint32_t chunk = 8u << 20;     // the download engine's chunk

struct Card {
    QTemporaryDir folder;
    QStringList paths;

    Card()
    {
        QDir().mkpath(folder.filePath("DCIM/100MSDCF"));
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < fileCount; ++i) {
            const QString path = folder.filePath(QString("DCIM/100MSDCF/C%1.MP4").arg(i, 4, 10, QChar('0')));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            for (qint64 written = 0; written < fileSize; written += block.size()) {
                for (int k = 0; k < block.size(); k += 64)
                    block[k] = char(i + written / block.size() + k);
                file.write(block);
            }
            paths.append(path);
        }
    }
};

inline Card& card()
{
    static Card instance;
    return instance;
}

// The emulator in the source tree above the build folder that holds this program.
inline QString emulatorScript()
{
    for (QDir dir(QCoreApplication::applicationDirPath()); !dir.isRoot(); dir.cdUp()) {
        if (dir.exists("tests/peers/camera_emulator.py"))
            return dir.filePath("tests/peers/camera_emulator.py");
    }
    return {};
}

class Emulator {
public:
    Emulator()
    {
        m_process.start("/usr/bin/python3", {emulatorScript(), "--port", "0", "--card", card().folder.path()});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.waitForStarted();
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10'000)) {}
        m_port = uint16_t(m_process.readLine().trimmed().mid(5).toUInt());
    }
    uint16_t port() const { return m_port; }

private:
    testsupport::PeerProcess m_process;
    uint16_t m_port = 0;
};

} // namespace benchcard
