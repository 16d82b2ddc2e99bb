#pragma once

#include <QString>

namespace app {

class AppModel;

// The camera runtime, as the model sees it: the camera runner with its app-wide run.
class CameraRuntime {
public:
    virtual ~CameraRuntime() = default;

    // The model the runner works for; it keeps it weakly.
    virtual void setModel(AppModel* model) = 0;
    // Starts the camera machine of every paired camera.
    virtual void startCameraSessions() = 0;
    // Starts the presence ticker and the discovery task.
    virtual void start() = 0;
    // Makes the advertisement watcher, when there is none.
    virtual void startWatcher() = 0;
    // Creates the app-wide run.
    virtual void createGlobal() = 0;
    // Posts a word to the app-wide run; false when it has stopped or is not made yet.
    virtual bool postGlobal(const QString& word) = 0;
    // Posts a word to the machine of every tracked camera.
    virtual void broadcast(const QString& word) = 0;
};

} // namespace app
