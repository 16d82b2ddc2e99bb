/*
 * Pins the texts in which remotes and queue sources are kept. A RemoteConfig goes to JSON and back
 * and is then compared as a whole, while its account text is built from kind, user and host. Queue
 * sources are checked from value to raw text, back again, and to a rank.
 */
#include "BrimstowKit/Remote/RemoteConfig.h"
#include "BrimstowKit/Transfer/QueueSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace kit;

TEST(RemoteConfigCoding, FiveStringMembers)
{
    const RemoteConfig config{"smb", "nas", "Photos", "Vault/2025", "anna"};
    const nlohmann::json json = config;
    EXPECT_EQ(json, nlohmann::json::parse(
                        R"({"kind":"smb","host":"nas","share":"Photos","path":"Vault/2025","user":"anna"})"));
    EXPECT_EQ(json.get<RemoteConfig>(), config);

    // Unknown members are ignored on reading, but a missing or non-string one throws.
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
    // The empty path is a valid value, unlike an absent one.
    const RemoteConfig config{"smb", "nas", "Photos", "", "anna"};
    RemoteConfig upper = config;
    upper.host = "NAS";
    EXPECT_EQ(config.account(), "smb://anna@nas");
    EXPECT_NE(config, upper);
    EXPECT_NE(config.account(), upper.account());
    RemoteConfig otherShare = config;
    otherShare.share = "Other";
    EXPECT_EQ(config.account(), otherShare.account());
}

TEST(QueueSourceText, RawValuesAndRanks)
{
    // Ranks need not be unique: automatic and backup both give 4.
    const std::tuple<QueueSource, const char16_t*, int> cases[] = {
        {QueueSource::now, u"now", 2},
        {QueueSource::manual, u"manual", 3},
        {QueueSource::automatic, u"auto", 4},
        {QueueSource::backup, u"backup", 4},
    };
    for (const auto& [source, text, sourceRank] : cases) {
        EXPECT_EQ(rawValue(source), QString::fromUtf16(text));
        EXPECT_EQ(queueSourceFromRaw(text), source);
        EXPECT_EQ(rank(source), sourceRank);
    }
    EXPECT_EQ(queueSourceFromRaw(u"Now"), std::nullopt);
    // The enumerator's name is no raw value; its text is "auto".
    EXPECT_EQ(queueSourceFromRaw(u"automatic"), std::nullopt);
}
