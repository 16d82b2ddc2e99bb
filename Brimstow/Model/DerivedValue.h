#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <initializer_list>
#include <optional>
#include <utility>

namespace app {

// A value an object derives from several of its fields for the views that show it: one member
// function computes it, and whenever one of the signals of the fields it reads fires, it is
// computed again and its own signal fires, only when the result differs from the last one
// announced. The inputs are named once, where the value is followed. A reader calls the computing
// function itself and so always gets the value afresh: some of what it reads (the camera runner's
// nodes, the cloud engine's progress) changes before its signal runs. Main thread only.
template<class Owner, class T>
class DerivedValue {
public:
    using Compute = T (Owner::*)() const;
    using Signal = void (Owner::*)();

    DerivedValue(Compute compute, Signal changed) : m_compute(compute), m_changed(changed) {}
    DerivedValue(const DerivedValue&) = delete;
    DerivedValue& operator=(const DerivedValue&) = delete;
    // The connections go first, so that nothing the owner destroys after this member reaches it.
    ~DerivedValue()
    {
        for (const QMetaObject::Connection& connection : m_connections)
            QObject::disconnect(connection);
    }

    // Follows the owner's signals of the fields the value reads from now on; the value as it is now
    // is the one later results are compared with.
    void follow(Owner* owner, std::initializer_list<Signal> inputs)
    {
        m_owner = owner;
        m_last = (owner->*m_compute)();
        for (Signal input : inputs)
            m_connections.append(QObject::connect(owner, input, owner, [this] { update(); }));
    }

    // Computes the value again and announces it when it differs from the last one announced.
    void update()
    {
        T now = (m_owner->*m_compute)();
        if (m_last == now)
            return;
        m_last = std::move(now);
        emit(m_owner->*m_changed)();
    }

private:
    Compute m_compute;
    Signal m_changed;
    Owner* m_owner = nullptr;
    std::optional<T> m_last;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace app
