#pragma once

#include <QByteArray>

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// A second process for tests of what two processes do to the same files at the same time. The
// work runs in a forked child that talks to the test in lines over two pipes and ends with _exit.
// The child has none of the parent's threads and no event loop: it makes blocking calls only.
class ChildProcess {
public:
    // Runs work(child) in the child; its result is the child's exit status.
    template<typename Work>
    explicit ChildProcess(Work work)
    {
        int down[2];
        int up[2];
        if (::pipe2(down, O_CLOEXEC) != 0 || ::pipe2(up, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            m_in = down[0];
            m_out = up[1];
            ::_exit(work(*this));
        }
        ::close(down[0]);
        ::close(up[1]);
        m_in = up[0];
        m_out = down[1];
        EXPECT_GT(m_pid, 0) << "fork failed";
    }
    ~ChildProcess()
    {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
        ::close(m_in);
        ::close(m_out);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line to the other side.
    void send(const QByteArray& line) const
    {
        const QByteArray bytes = line + '\n';
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t wrote = ::write(m_out, bytes.constData() + done, size_t(bytes.size() - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return;
            done += wrote;
        }
    }

    // The next line from the other side, or "<none>" when it ends or is silent for 30 seconds.
    QByteArray receive()
    {
        for (;;) {
            if (const qsizetype end = m_buffer.indexOf('\n'); end >= 0) {
                const QByteArray line = m_buffer.left(end);
                m_buffer.remove(0, end + 1);
                return line;
            }
            pollfd ready {m_in, POLLIN, 0};
            if (::poll(&ready, 1, 30000) <= 0)
                return "<none>";
            char chunk[256];
            const ssize_t got = ::read(m_in, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return "<none>";
            m_buffer.append(chunk, got);
        }
    }

    // The child's exit status, or -1 when it did not exit normally.
    int wait()
    {
        int status = 0;
        m_ended = true;
        while (::waitpid(m_pid, &status, 0) < 0) {
            if (errno != EINTR)
                return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_in = -1;
    int m_out = -1;
    QByteArray m_buffer;
};
