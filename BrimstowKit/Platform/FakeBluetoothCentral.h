#pragma once

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

namespace kit {

// A peripheral for tests: it records every request ("connect", "cancel", "discover", "read
// <uuid>", "write <uuid> <hex>", "notify <uuid>", "bond") and answers each on a later turn of the
// main thread, as the platform does, unless the test made that request silent; a test answers
// silent requests, and sends notifications or disconnections, by emitting the signals itself.
// Giving up a bonding is recorded as "cancel bond".
class FakeBluetoothPeripheral : public BluetoothPeripheral {
public:
    FakeBluetoothPeripheral(QUuid identifier, QString name) : m_identifier(identifier), m_name(std::move(name)) {}

    QUuid identifier() const override { return m_identifier; }
    std::optional<QString> name() const override { return m_name; }
    bool isConnected() const override { return connectedNow; }

    void connectToPeripheral() override
    {
        answer(QStringLiteral("connect"), [](FakeBluetoothPeripheral& p) {
            p.connectedNow = true;
            emit p.connected();
        });
    }
    void cancelConnection() override
    {
        requests.append(QStringLiteral("cancel"));
        if (connectedNow) {
            connectedNow = false;
            later([](FakeBluetoothPeripheral& p) { emit p.disconnected(std::nullopt); });
        }
    }
    void discoverServices(const QList<QUuid>&) override
    {
        answer(QStringLiteral("discover"), [](FakeBluetoothPeripheral& p) {
            emit p.servicesDiscovered(std::nullopt, p.services, p.values.keys());
        });
    }
    void readValue(const QUuid& characteristic) override
    {
        answer(QStringLiteral("read ") + text(characteristic), [characteristic](FakeBluetoothPeripheral& p) {
            emit p.valueRead(characteristic, p.values.value(characteristic), std::nullopt);
        });
    }
    void writeValue(const QUuid& characteristic, const QByteArray& value) override
    {
        written.append({characteristic, value});
        answer(QStringLiteral("write ") + text(characteristic) + QLatin1Char(' ') + QString::fromLatin1(value.toHex()),
               [characteristic, value](FakeBluetoothPeripheral& p) {
                   emit p.valueWritten(characteristic, std::nullopt);
                   if (p.onWrite) {
                       p.onWrite(characteristic, value);
                   }
               });
    }
    void enableNotifications(const QUuid& characteristic) override
    {
        answer(QStringLiteral("notify ") + text(characteristic), [characteristic](FakeBluetoothPeripheral& p) {
            emit p.notificationsEnabled(characteristic, std::nullopt);
        });
    }
    void bond() override
    {
        answer(QStringLiteral("bond"), [](FakeBluetoothPeripheral& p) { emit p.bondEnded(std::nullopt); });
    }
    void cancelBond() override { requests.append(QStringLiteral("cancel bond")); }

    static QString text(const QUuid& uuid) { return uuid.toString(QUuid::WithoutBraces).toUpper().mid(4, 4); }

    // Runs `function` on a later turn, while the peripheral still exists.
    template<typename Function>
    void later(Function function)
    {
        postToMain([self = QPointer(this), function] {
            if (self) {
                function(*self);
            }
        });
    }

    QHash<QUuid, QByteArray> values; // the characteristics discovery finds, with their values
    int services = 4;
    QSet<QString> silent; // requests, as recorded, that get no answer
    std::function<void(QUuid, QByteArray)> onWrite;
    QStringList requests;
    QList<std::pair<QUuid, QByteArray>> written;
    bool connectedNow = false;

private:
    template<typename Function>
    void answer(const QString& request, Function function)
    {
        requests.append(request);
        for (const QString& quiet : silent) {
            if (request.startsWith(quiet)) {
                return;
            }
        }
        later(std::move(function));
    }

    QUuid m_identifier;
    QString m_name;
};

// A central for tests: a settable power state, peripherals it knows by identifier, and a count
// of scan holders; advertisements are emitted by the test (or while a scan starts). The
// peripheral it hands out last is `latest`.
class FakeBluetoothCentral : public BluetoothCentral {
public:
    BluetoothPower power() const override { return powerNow; }

    void setPower(BluetoothPower power)
    {
        powerNow = power;
        emit powerChanged(power);
    }

    QCoro::Task<std::unique_ptr<BluetoothPeripheral>> knownPeripheral(QUuid identifier,
                                                                      CancellationToken token) override
    {
        if (lookUpHangs) {
            // Answered only when the test settles `lookUp`, or ended by the token.
            const OneShot<> answered;
            lookUp = answered.completion();
            co_await answered.wait(token);
        }
        if (!known.contains(identifier)) {
            co_return std::unique_ptr<BluetoothPeripheral>();
        }
        co_return make(identifier);
    }

    std::unique_ptr<BluetoothPeripheral> reportedPeripheral(const QUuid& identifier) override
    {
        return make(identifier);
    }

    std::unique_ptr<BluetoothScan> startScan() override
    {
        class Hold final : public BluetoothScan {
        public:
            explicit Hold(int* holders) : m_holders(holders) { ++*m_holders; }
            ~Hold() override { --*m_holders; }

        private:
            int* m_holders;
        };
        auto hold = std::make_unique<Hold>(&scanHolders);
        if (heardOnStart) {
            emit advertised(*heardOnStart);
        }
        return hold;
    }

    BluetoothPower powerNow = BluetoothPower::poweredOn;
    QSet<QUuid> known;
    bool lookUpHangs = false; // knownPeripheral waits for `lookUp`
    std::optional<Completion<>> lookUp;
    QHash<QUuid, QByteArray> values; // what every new peripheral's characteristics hold
    int scanHolders = 0;
    // Reported while a scan starts, as a camera the platform has just heard.
    std::optional<BluetoothAdvertisement> heardOnStart;
    QPointer<FakeBluetoothPeripheral> latest;

private:
    std::unique_ptr<BluetoothPeripheral> make(const QUuid& identifier)
    {
        auto peripheral = std::make_unique<FakeBluetoothPeripheral>(identifier, QStringLiteral("ILCE-7M4"));
        peripheral->values = values;
        latest = peripheral.get();
        return peripheral;
    }
};

} // namespace kit
