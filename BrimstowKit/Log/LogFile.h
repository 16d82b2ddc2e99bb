#pragma once

#include <QDateTime>
#include <QString>

#include <mutex>

namespace kit {

// An append-only, time-stamped log file, opened at its first line. A file larger than sizeLimit
// is started afresh when it is opened, and again whenever it passes the limit while the process
// runs (so one long run cannot grow it without bound). If the open fails, lines are dropped for
// the rest of the object's life. Every line is one write under one lock; callable from any thread.
class LogFile {
public:
    static constexpr qint64 sizeLimit = 5'000'000;

    explicit LogFile(QString path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Writes timeStamp(now) + " " + escaped(text) + line feed. A failing write loses that line only.
    void append(const QString& text);

    const QString& path() const { return m_path; }

    // ISO 8601 in the time's own zone, with milliseconds and the offset without a colon, "Z" for
    // a zero offset: 2025-03-04T05:06:07.089+0100.
    static QString timeStamp(const QDateTime& time);

    // The text as it goes into one line of the log, so that a name with a line break cannot forge
    // a line: a line feed as \n, a carriage return as \r, every other control character (C0,
    // DEL, C1) and the line and paragraph separators as \u{XX} in upper-case hexadecimal. A tab
    // stays. A backslash is doubled only where it would otherwise read as the start of one of
    // these: before n, r, u, another backslash or an escaped character.
    static QString escaped(const QString& text);

private:
    void open();

    const QString m_path;
    std::mutex m_lock;
    bool m_opened = false;
    int m_descriptor = -1;
};

} // namespace kit
