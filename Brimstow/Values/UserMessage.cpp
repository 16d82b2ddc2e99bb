/*
 * Turns a caught error into one translated sentence by testing its dynamic type against a fixed
 * sequence of error classes. The exception_ptr overload rethrows its error to reach the object
 * behind it, then hands that object to the reference overload, where the choice is made. Vault
 * failures carry a kind, which a helper maps to a sentence. Whatever matches no class ends at the
 * general sentence, and nothing is kept between calls.
 */
#include "Brimstow/Values/UserMessage.h"

#include "Brimstow/Values/UserError.h"

#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Remote/SMBBrowser.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QCoreApplication>

namespace app {

namespace {

QString generic()
{
    return QCoreApplication::translate("UserMessage", "The operation could not be completed.");
}

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a kind added later. Until it gets a case, such a kind falls through to the general sentence
// after the switch.
QString vaultText(kit::VaultFiles::Failure::Kind kind)
{
    using Kind = kit::VaultFiles::Failure::Kind;
    switch (kind) {
    case Kind::notAVaultMarker:
        return QCoreApplication::translate("UserMessage",
                                           "The vault’s identifying file in this folder cannot be read.");
    case Kind::keychain:
        return QCoreApplication::translate("UserMessage", "The password could not be saved in the keyring.");
    case Kind::notOnRemote:
        return QCoreApplication::translate("UserMessage", "The file could not be found on the remote.");
    case Kind::insideAppData:
        return QCoreApplication::translate("UserMessage",
                                           "This folder is part of Brimstow’s own data and cannot hold a vault.");
    case Kind::insideVault:
        return QCoreApplication::translate(
            "UserMessage", "This folder is inside another vault. Choose that vault’s folder, or a folder outside it.");
    case Kind::libraryChanged:
    case Kind::other:
        break;
    }
    return generic();
}

} // namespace

QString userMessage(const std::exception& error)
{
    if (const auto* vault = dynamic_cast<const kit::VaultFiles::Failure*>(&error))
        return vaultText(vault->kind());
    if (const auto* signIn = dynamic_cast<const kit::SMBBrowser::SignInFailure*>(&error)) {
        // The order decides: a failure with both flags set reads as a wrong user name or password.
        // With neither set, the sentence below names no cause.
        if (signIn->refused)
            return QCoreApplication::translate("UserMessage", "The user name or password is incorrect.");
        if (signIn->unreachable)
            return QCoreApplication::translate(
                "UserMessage",
                "The server did not respond. Make sure it is turned on and on the same network as this "
                "computer.");
        return QCoreApplication::translate("UserMessage", "Unable to sign in to this server.");
    }
    if (dynamic_cast<const kit::Rclone::Failure*>(&error))
        return QCoreApplication::translate("UserMessage", "Unable to reach the remote.");
    // The application's own errors carry the text written for the user; of the system's, the user
    // reads the system's own description of its error number, not the kit's English sentence around it.
    if (const auto* own = dynamic_cast<const UserError*>(&error))
        return own->message();
    if (const auto* system = dynamic_cast<const kit::SystemError*>(&error))
        return kit::systemErrorText(system->code());
    return generic();
}

QString userMessage(const std::exception_ptr& error)
{
    // std::rethrow_exception must not be given a null pointer, so an empty error skips the throw
    // and reaches the general sentence at the end.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return userMessage(caught);
    } catch (...) {
        // An exception that is no standard error carries no text: the user reads the general one.
    }
    return generic();
}

} // namespace app
