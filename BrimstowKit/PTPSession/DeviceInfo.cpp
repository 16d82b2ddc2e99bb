#include "BrimstowKit/PTPSession/DeviceInfo.h"

#include "BrimstowKit/PTPSession/DatasetCursor.h"

namespace kit {

namespace {

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

DeviceInfo DeviceInfo::parse(const QByteArray& dataset)
{
    DatasetCursor cursor(dataset);
    DeviceInfo info;
    cursor.skip(8);      // standard version, vendor extension id and version
    cursor.readString(); // vendor extension description
    cursor.skip(2);      // functional mode
    for (uint16_t code : cursor.readU16Array())
        info.supported.insert(code);
    cursor.readU16Array(); // events
    info.properties = cursor.readU16Array();
    cursor.readU16Array(); // capture formats
    cursor.readU16Array(); // image formats
    cursor.readString();   // manufacturer
    info.model = cursor.readString();
    cursor.readString(); // device version
    info.serialNumber = trimBlanks(cursor.readString());
    return info;
}

} // namespace kit
