#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace app {

// A whole percentage as the views show it: the number in the locale's digits, the sign placed as
// the language writes it ("80%", "80 %").
inline QString percentText(int64_t percent)
{
    //: A percentage; %1 is the number. Write the sign as your language does, with a no-break space
    //: before it where the language puts a space ("80 %").
    return QCoreApplication::translate("PercentText", "%1%").arg(QLocale().toString(percent));
}

} // namespace app
