#pragma once

#include "BrimstowKit/Storage/SQLite.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace kit::test {

// The message of the ProtocolError that `action` throws, or "(no error)".
template<class Action>
QString errorOf(Action&& action)
{
    try {
        action();
    } catch (const ProtocolError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// A temporary folder that holds the test's database files.
class TempFolder {
public:
    TempFolder() { EXPECT_TRUE(m_dir.isValid()); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace kit::test
