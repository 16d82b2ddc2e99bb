/*
 * Publishes two SMB services through an Avahi peer and checks that a ServiceBrowser lists them and
 * that resolve() turns each entry into an address. The browser is built before anything is
 * published, so the entries have to arrive while it runs. The test waits until both names are
 * listed and then resolves them one by one.
 */
#include "BrimstowKit/Platform/ServiceBrowser.h"

#include "support/AvahiPeer.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"
#include "support/WaitUntil.h"

#include <QNetworkInterface>

#include <gtest/gtest.h>

using kit::ServiceBrowser;

TEST(ServiceBrowser, FindsPublishedServicesAndResolvesThemToReachableAddresses)
{
    testsupport::AvahiPeer avahi;
    if (!avahi.start())
        SKIP_UNLESS_CI(avahi.why());
    ASSERT_TRUE(avahi.moveIn());
    ServiceBrowser browser("_smb._tcp");

    // A link-local address is no use without its interface: it comes with the zone.
    const struct {
        const char* name;
        const char* host;
        const char* address;
        // A QString because the zone is joined on at run time: fe80::1:2 becomes fe80::1:2%
        // followed by the device's name.
        QString resolved;
    } cases[] = {
        {"Studio", "studio-test.local", "127.0.0.1", "127.0.0.1"},
        {"Cellar", "cellar-test.local", "fe80::1:2", QStringLiteral("fe80::1:2%") + testsupport::AvahiPeer::device},
    };
    for (const auto& [name, host, address, resolved] : cases)
        ASSERT_TRUE(avahi.publish(name, host, address)) << name;
    // A service is listed once for each protocol it is seen over: IPv4 always, IPv6 too when the
    // link-local address was ready as it was announced.
    const auto seen = [&](const char* name) {
        return std::find_if(browser.services().cbegin(), browser.services().cend(),
                            [&](const ServiceBrowser::Service& service) { return service.name == name; });
    };
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return seen("Studio") != browser.services().cend() && seen("Cellar") != browser.services().cend(); },
        std::chrono::seconds(20)));
    // Two services over two protocols make four entries at most.
    EXPECT_LE(browser.services().size(), 4);
    for (const auto& [name, host, address, resolved] : cases) {
        const auto found = seen(name);
        EXPECT_EQ(found->type, "_smb._tcp") << name;
        EXPECT_EQ(found->domain, "local") << name;
        EXPECT_EQ(QNetworkInterface::interfaceNameFromIndex(found->interface), testsupport::AvahiPeer::device) << name;
        EXPECT_EQ(runTask([&] { return ServiceBrowser::resolve(*found, 4); }), resolved) << name;
    }
    // The wait above ended with entries in the list, so first() has one to copy. Only the copy's
    // name changes, and a name nobody publishes gives nullopt.
    ServiceBrowser::Service gone = browser.services().first();
    gone.name = "Nobody";
    EXPECT_EQ(runTask([&] { return ServiceBrowser::resolve(gone, 2); }), std::nullopt);
}
