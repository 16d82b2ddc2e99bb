#pragma once

#include "Brimstow/Values/VaultProblem.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <vector>

namespace app {

class AppModel;

// The top of the Vault page over the model: where the vault is (the home folder as "~"), the
// glyph of its state (being looked for, checked or repaired; held by another computer; all well),
// "Check and Repair", and the list of its problems with the actions that fit each, a repair's
// progress and, for a moment, its success. The repairs it started are its own state: which run,
// which last failed, which just succeeded (with the count the problem had). Main thread only.
class VaultPanels : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(VaultPanelsModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool hasVault READ hasVault NOTIFY changed)
    Q_PROPERTY(bool onShare READ onShare NOTIFY changed)
    // The location as shown, and in full for its help text.
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(QString fullLocation READ fullLocation NOTIFY changed)
    // "" (none), "spinner", "lock" or "check".
    Q_PROPERTY(QString glyph READ glyph NOTIFY changed)
    Q_PROPERTY(QString lockHelp READ lockHelp NOTIFY changed)
    Q_PROPERTY(bool writable READ writable NOTIFY changed)
    // One map per row: problem (VaultProblem as a number), title, help, repaired, busy,
    // showPhotos, ignore, repairTitle.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    // How long a repaired problem shows its green check.
    static constexpr double repairedShown = 1.5;

    AppModel* model() const;
    void setModel(AppModel* model);
    bool hasVault() const;
    bool onShare() const;
    QString location() const;
    QString fullLocation() const;
    QString glyph() const;
    QString lockHelp() const;
    bool writable() const;
    QVariantList rows() const;
    // The problems shown, in order: the model's, then those that just left it after a repair.
    QList<VaultProblem> shownProblems() const;
    bool isBusy(VaultProblem problem) const { return m_busy.contains(problem); }
    bool isRepaired(VaultProblem problem) const;
    bool isUnrepaired(VaultProblem problem) const { return m_unrepaired.contains(problem); }

    Q_INVOKABLE void checkAndRepair();
    Q_INVOKABLE void repair(int problem);
    Q_INVOKABLE void ignore(int problem);
    Q_INVOKABLE void showPhotos();

    // The location with the home folder written "~" where the text is the home folder or lies
    // inside it, and without a final "/" unless it is that one character.
    static QString shortened(const QString& location, const QString& home);
    // The row's title for a problem, with its count and the last part of the location.
    static QString titleOf(VaultProblem problem, int count, const QString& location);

signals:
    void modelChanged();
    void changed();

private:
    static QCoro::Task<> repaired(QPointer<VaultPanels> self, QPointer<AppModel> model, VaultProblem problem,
                                  int count);
    int countOf(VaultProblem problem) const;

    QPointer<AppModel> m_model;
    std::set<VaultProblem> m_busy;
    std::set<VaultProblem> m_unrepaired;
    // In the order the repairs succeeded.
    std::vector<std::pair<VaultProblem, int>> m_repaired;
};

} // namespace app
