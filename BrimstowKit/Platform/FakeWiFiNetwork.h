#pragma once

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Platform/WiFiNetwork.h"

#include <QStringList>

#include <chrono>

namespace kit {

// A Wi-Fi network service for tests: the network it is on, the networks it sees, how long a join
// takes and how joins fail, and a record of every join and leave.
class FakeWiFiNetwork : public WiFiNetwork {
public:
    std::optional<QString> interface = QStringLiteral("wlan0");
    std::optional<QString> current;
    QStringList visible;    // the SSIDs a join can find
    QStringList remembered; // the SSIDs of saved connections
    // The network the system joins by itself once the current network has been asked this many
    // more times (0: never).
    std::optional<QString> systemJoins;
    int systemJoinAfter = 0;
    std::optional<QString> refusal; // the text every join fails with
    int refusals = 0;               // how many joins fail with it before joins succeed (0: all)
    std::chrono::milliseconds joinTime {0};
    bool primary = false;
    WiFiApprovalAnswer approvalAnswer;

    QStringList calls; // "join SSID", "leave ACTIVE"

    // Each answer is a copy: QCoro moves from a member named in co_return.
    QCoro::Task<std::optional<QString>> wifiInterface() override
    {
        std::optional<QString> answer = interface;
        co_return answer;
    }
    QCoro::Task<bool> isWiFiPrimary() override { co_return primary; }
    QCoro::Task<WiFiApprovalAnswer> approval() override
    {
        WiFiApprovalAnswer answer = approvalAnswer;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> currentSSID() override
    {
        if (systemJoinAfter > 0 && --systemJoinAfter == 0)
            current = systemJoins;
        std::optional<QString> answer = current;
        co_return answer;
    }

    QCoro::Task<bool> remembers(QString ssid) override { co_return remembered.contains(ssid); }

    QCoro::Task<std::optional<WiFiJoin>> join(QString ssid, QString password, CancellationToken token = {}) override
    {
        Q_UNUSED(password);
        Q_UNUSED(token);
        calls.append(QStringLiteral("join ") + ssid);
        co_await sleepFor(joinTime);
        if (refusal && (refusals == 0 || m_refused++ < refusals))
            throw ProtocolError(*refusal);
        if (!visible.contains(ssid))
            co_return std::nullopt;
        WiFiJoin joined;
        joined.active = QStringLiteral("/active/%1").arg(calls.size());
        if (current)
            joined.previous = *current;
        current = ssid;
        co_return joined;
    }

    QCoro::Task<> leave(WiFiJoin joined) override
    {
        calls.append(QStringLiteral("leave ") + joined.active);
        current = joined.previous.isEmpty() ? std::nullopt : std::optional<QString>(joined.previous);
        co_return;
    }

private:
    int m_refused = 0;
};

} // namespace kit
