#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace app {

// Tells of every press in a window (mouse, touch or pen) before the window's items see it, and
// leaves the press to them: the video player ends its waiting single click at any press in its
// window, also one that a control takes. Main thread only.
class WindowPresses : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit WindowPresses(QObject* parent = nullptr);
    ~WindowPresses() override;

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

signals:
    void windowChanged();
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
};

} // namespace app
