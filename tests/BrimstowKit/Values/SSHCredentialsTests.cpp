/*
 * Checks the two ways SSHCredentials are read: from a binary login record and from JSON text. Both
 * give nullopt for input they refuse, and the tests expect no partly filled result.
 */
#include "BrimstowKit/Values/SSHCredentials.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kit;

namespace {

TEST(SSHLoginRecord, ParsesThreeNonEmptyStringsAndRefusesTheRest)
{
    // Builds a record: one byte given by first, three zero bytes, then the strings.
    const auto record = [](QByteArray strings, int first = 0) {
        return QByteArray(1, char(first)) + QByteArray(3, '\0') + strings;
    };
    // Each string is preceded by its length in one byte, so "camera" becomes a 6 and six letters.
    const auto text = [](const QByteArray& value) { return QByteArray(1, char(value.size())) + value; };
    const QByteArray three = text("camera") + text("s3cret") + text("abcd");
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<SSHCredentials> expected;
    } cases[] = {
        {"three strings", record(three), SSHCredentials {"camera", "s3cret", "abcd"}},
        {"extra bytes after them", record(three + "tail"), SSHCredentials {"camera", "s3cret", "abcd"}},
        {"a string past the end", record(text("camera") + text("s3cret") + QByteArray(1, char(9)) + "abc"),
         std::nullopt},
        {"two strings", record(text("camera") + text("s3cret")), std::nullopt},
        {"an empty string", record(text("camera") + text("") + text("abcd")), std::nullopt},
        {"three bytes", QByteArray(3, '\0'), std::nullopt},
        {"first byte not below the length", record(three, 100), std::nullopt},
    };
    // The full record is 4 + 7 + 7 + 5 = 23 bytes, so a first byte of 100 is not below its length.
    // In the third row the last string claims 9 bytes where 3 follow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseSSHLogin(c.bytes), c.expected);
    }
}

TEST(SSHCredentialsJson, HasExactlyItsThreeStrings)
{
    const SSHCredentials credentials {"camera", "s3cret", "abcd="};
    EXPECT_EQ(SSHCredentials::fromJson(credentials.toJson()), credentials);
    EXPECT_EQ(SSHCredentials::fromJson(R"({"user":"a","password":"b"})"), std::nullopt);
    EXPECT_EQ(SSHCredentials::fromJson(R"({"user":"a","password":"b","fingerprint":3})"), std::nullopt);
    // The key set is exact: a fourth member is refused even when the three needed ones are good.
    EXPECT_EQ(SSHCredentials::fromJson(R"({"user":"a","password":"b","fingerprint":"c","x":"d"})"), std::nullopt);
}

} // namespace
