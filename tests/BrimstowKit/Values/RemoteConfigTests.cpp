/*
 * Checks that a RemoteConfig is stored as five JSON strings, and which of its fields make up the
 * account text.
 */
#include "BrimstowKit/Values/RemoteConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace kit;

TEST(RemoteConfigCoding, FiveStringMembers)
{
    const RemoteConfig config {"smb", "nas", "Photos", "Vault/2025", "anna"};
    const nlohmann::json json = config;
    EXPECT_EQ(
        json,
        nlohmann::json::parse(R"({"kind":"smb","host":"nas","share":"Photos","path":"Vault/2025","user":"anna"})"));
    EXPECT_EQ(json.get<RemoteConfig>(), config);

    // An unknown member is ignored, while a missing member or one of the wrong type throws.
    nlohmann::json extra = json;
    extra["port"] = 445;
    EXPECT_EQ(extra.get<RemoteConfig>(), config);

    nlohmann::json withoutPath = json;
    withoutPath.erase("path");
    EXPECT_THROW(withoutPath.get<RemoteConfig>(), nlohmann::json::exception);
    nlohmann::json numberUser = json;
    numberUser["user"] = 5;
    EXPECT_THROW(numberUser.get<RemoteConfig>(), nlohmann::json::exception);
}

TEST(RemoteConfigCoding, AccountAndEqualityAreExactText)
{
    const RemoteConfig config {"smb", "nas", "Photos", "", "anna"};
    RemoteConfig upper = config;
    upper.host = "NAS";
    EXPECT_EQ(config.account(), "smb://anna@nas");
    EXPECT_NE(config, upper);
    EXPECT_NE(config.account(), upper.account());
    RemoteConfig otherShare = config;
    otherShare.share = "Other";
    EXPECT_EQ(config.account(), otherShare.account());
}
