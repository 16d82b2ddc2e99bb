/*
 * Answers the upload engine's questions about a vault session from plain fields that a test sets,
 * with no lease, find or state machine behind them. Place, working copy and store have to be
 * filled in before the engine asks for them. What the engine reports back leaves a trace in the
 * same fields: posted words are listed and refused sign-ins counted, for the test to read
 * afterwards.
 */
#pragma once

// The session of a vault on a share as the upload engine sees it, made writable or not by the
// test; used by the tests and by the uploader they kill.
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudEngine.h"

#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <QStringList>

#include <memory>

namespace cloudtest {

// The session of the vault as the engine sees it.
struct ShareArchive : app::Archive {
    // Must hold a Cloud before locationText(), cacheFolder() or config() is called; isOnShare()
    // and place() work with a folder too.
    kit::AppDatabase::Place where;
    std::shared_ptr<kit::VaultLibrary> copy;
    // Serves remoteStore(), location() and shareStore() alike, so all three are null while it is
    // unset.
    std::shared_ptr<kit::RemoteStore> store;
    bool writable = true;
    QStringList posted;
    int refusedSignIns = 0;

    void install(Hooks) override {}
    std::shared_ptr<kit::VaultLibrary> library() const override { return copy; }
    bool leaseIsOther() const override { return false; }
    QString holderName() const override { return {}; }
    std::optional<QString> failure() const override { return std::nullopt; }
    bool isWritable() const override { return writable; }
    bool isOnShare() const override { return std::holds_alternative<kit::AppDatabase::Cloud>(where); }
    const kit::AppDatabase::Place& place() const override { return where; }
    void setPlace(kit::AppDatabase::Place place) override { where = std::move(place); }
    std::shared_ptr<kit::RemoteStore> remoteStore() const override { return store; }
    bool reachable() const override { return true; }
    bool finding() const override { return false; }
    bool missed() const override { return false; }
    bool opening() const override { return false; }
    // One refusal is enough, and nothing here lowers the count: the answer stays true until the
    // test sets refusedSignIns back to 0.
    bool needsPassword() const override { return refusedSignIns > 0; }
    void refuseSignIn() override { ++refusedSignIns; }
    QString locationText() const override { return config().host + u'/' + config().share + u'/' + config().path; }
    std::optional<QString> url() const override { return std::nullopt; }
    std::optional<QString> cacheFolder() const override { return app::CloudEngine::cacheFolder(config()); }
    std::shared_ptr<const kit::LeaseGrant> writeGrant() const override { return nullptr; }
    std::shared_ptr<kit::VaultLocation> location() const override { return store; }
    std::shared_ptr<kit::VaultStore> shareStore() const override { return store; }
    // Accepts any word but acts on none: writable stays as the test set it.
    bool post(const QString& word) override
    {
        posted.append(word);
        return true;
    }
    Health health() const override { return Health::consistent; }
    void wake() override {}
    void setWaitOnLeave(bool) override {}

    // Throws std::bad_variant_access when the place is not a Cloud. The reference points into
    // where, so it does not outlive a setPlace().
    const kit::RemoteConfig& config() const { return std::get<kit::AppDatabase::Cloud>(where).config; }
};

} // namespace cloudtest
