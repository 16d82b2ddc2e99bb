#pragma once

#include <QUuid>

namespace kit::SonyUUID {

// The camera's four vendor services, in the order discovery asks for them.
const QUuid& serviceCC();
const QUuid& serviceEE();
const QUuid& serviceBB();
const QUuid& serviceDD();

// A characteristic's UUID: its four hexadecimal digits on the Bluetooth base UUID,
// 0000XXXX-0000-1000-8000-00805F9B34FB. An invalid code gives the null UUID.
QUuid characteristic(QStringView code);

// The characteristics in use, each made once on first use.
const QUuid& CC02();
const QUuid& CC06();
const QUuid& CC07();
const QUuid& CC08();
const QUuid& CC09();
const QUuid& CC0A();
const QUuid& CC0B();
const QUuid& CC10();
const QUuid& CC17();
const QUuid& CC71();
const QUuid& CC72();
const QUuid& CC73();
const QUuid& CC74();
const QUuid& CC75();
const QUuid& CC76();
const QUuid& CC77();
const QUuid& CCA8();
const QUuid& CCA9();
const QUuid& EE01();
const QUuid& EE03();
const QUuid& BB01();
const QUuid& BB03();
const QUuid& BB04();
const QUuid& BB08();
const QUuid& BB21();
const QUuid& BB23();
const QUuid& DD01();
const QUuid& DD21();
const QUuid& DD30();
const QUuid& DD31();
const QUuid& DD32();
const QUuid& DD33();

} // namespace kit::SonyUUID
