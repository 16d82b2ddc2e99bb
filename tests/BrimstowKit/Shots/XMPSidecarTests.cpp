#include "BrimstowKit/Shots/XMPSidecar.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include "MediaFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace kit;

namespace {

const QString xmp = QString::fromUtf16(XMPSidecar::xmpNamespace);

// Every (namespace, local name, value) of the first Description's attributes.
struct Description {
    std::vector<std::tuple<QString, QString, QString>> attributes;
    QStringList childNames;
    QString ratingAttribute() const
    {
        for (const auto& [ns, name, value] : attributes)
            if (ns == xmp && name == u"Rating")
                return value;
        return {};
    }
    int ratingCount() const
    {
        int n = 0;
        for (const auto& [ns, name, value] : attributes)
            n += ns == xmp && name == u"Rating";
        return n;
    }
};

std::vector<Description> descriptions(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    std::vector<Description> found;
    int depth = 0, open = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == open + 1 && open >= 0)
                found.back().childNames << reader.qualifiedName().toString();
            if (reader.name() == u"Description") {
                Description d;
                for (const auto& a : reader.attributes())
                    d.attributes.emplace_back(a.namespaceUri().toString(), a.name().toString(), a.value().toString());
                found.push_back(d);
                open = depth;
            }
        } else if (reader.isEndElement()) {
            if (depth == open)
                open = -1;
            --depth;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << bytes.constData();
    return found;
}

} // namespace

TEST(XMPSidecar, SidecarPaths)
{
    EXPECT_EQ(XMPSidecar::sidecarPath("CAM/DSC01234.ARW"), QStringLiteral("CAM/DSC01234.xmp"));
    EXPECT_EQ(XMPSidecar::sidecarPath("CAM/DSC01234"), QStringLiteral("CAM/DSC01234.xmp"));
}

TEST(XMPSidecar, ANewSidecar)
{
    const QByteArray bytes = XMPSidecar::applyRating(0, std::nullopt);
    EXPECT_EQ(bytes,
              QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                         " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                         "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
                         "xmp:Rating=\"0\"/>\n"
                         " </rdf:RDF>\n"
                         "</x:xmpmeta>\n"));
    EXPECT_EQ(descriptions(XMPSidecar::applyRating(7, std::nullopt)).front().ratingAttribute(), QStringLiteral("7"));
}

TEST(XMPSidecar, ChangesOnlyTheRating)
{
    const QByteArray present = R"(<?xml version="1.0" encoding="UTF-8"?>
<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="Other 1.0">
  <!-- written by another program -->
  <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
    <rdf:Description rdf:about="" xmlns:xap="http://ns.adobe.com/xap/1.0/" xmlns:dc="http://purl.org/dc/elements/1.1/" xap:Rating="2" xap:Label="Red">
      <dc:title><rdf:Alt><rdf:li xml:lang="x-default">Tom &amp; Jerry <![CDATA[<raw>]]></rdf:li></rdf:Alt></dc:title>
      <xap:Rating>1</xap:Rating>
    </rdf:Description>
    <rdf:Description rdf:about="" xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmp:Rating="3"/>
  </rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)";
    const QByteArray out = XMPSidecar::applyRating(5, present);
    const auto found = descriptions(out);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].ratingAttribute(), QStringLiteral("5"));
    EXPECT_EQ(found[0].ratingCount(), 1);
    EXPECT_EQ(found[0].childNames, QStringList {"dc:title"}); // the Rating element is gone
    EXPECT_TRUE(out.contains("xap:Rating=\"5\""));
    EXPECT_TRUE(out.contains("xap:Label=\"Red\""));
    EXPECT_TRUE(out.contains("Tom &amp; Jerry <![CDATA[<raw>]]>"));
    EXPECT_TRUE(out.contains("<!-- written by another program -->"));
    EXPECT_TRUE(out.contains("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"));
    EXPECT_TRUE(out.contains("x:xmptk=\"Other 1.0\""));
    EXPECT_TRUE(out.startsWith("<?xml version=\"1.0\""));
    EXPECT_EQ(found[1].ratingCount(), 0); // a second rating would make the sidecar malformed
}

TEST(XMPSidecar, AValueOfWhiteSpaceStays)
{
    // White space between elements is layout; white space that is an element's whole content
    // is another program's value.
    const QByteArray present = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n  <rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n    <rdf:Description "
                               "rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n      "
                               "<dc:source> </dc:source>\n      <dc:format>a <![CDATA[b]]>  </dc:format>\n    "
                               "</rdf:Description>\n  </rdf:RDF>\n</x:xmpmeta>";
    const QByteArray out = XMPSidecar::applyRating(1, present);
    EXPECT_TRUE(out.contains("<dc:source> </dc:source>")) << out.constData();
    EXPECT_TRUE(out.contains("<dc:format>a <![CDATA[b]]>  </dc:format>")) << out.constData();
    EXPECT_EQ(XMPSidecar::applyRating(1, out), out); // the layout does not grow
}

TEST(XMPSidecar, CarriageReturnsStayCharacterReferences)
{
    // A raw carriage return would be read back as a line feed; written as a reference it stays
    // what it was, in element text and in attribute values.
    const QByteArray present = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                               "rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:source=\"a&#13;b\">"
                               "<dc:format>line&#13;&#10;next&#13;</dc:format></rdf:Description></rdf:RDF></x:xmpmeta>";
    const QByteArray out = XMPSidecar::applyRating(2, present);
    EXPECT_FALSE(out.contains('\r')) << out.constData();
    QXmlStreamReader reader(out);
    QStringList values;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"Description")
            values << reader.attributes().value("http://purl.org/dc/elements/1.1/", "source").toString();
        if (reader.isStartElement() && reader.name() == u"format")
            values << reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError());
    EXPECT_EQ(values, (QStringList {"a\rb", "line\r\nnext\r"}));
    EXPECT_EQ(XMPSidecar::applyRating(2, out), out);
}

TEST(XMPSidecar, DescriptionWithoutTheNamespaceGainsIt)
{
    const QByteArray present = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                               "rdf:about=\"\" xmlns:xmp=\"urn:other\" xmp:Rating=\"x\"/></rdf:RDF></x:xmpmeta>";
    const QByteArray out = XMPSidecar::applyRating(4, present);
    const auto found = descriptions(out);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].ratingAttribute(), QStringLiteral("4"));
    // The other program's own xmp: prefix and attribute stay as they were.
    EXPECT_TRUE(out.contains("xmp:Rating=\"x\""));
}

TEST(XMPSidecar, ARatingUnderAnotherPrefixOfTheNamespaceIsReplacedToo)
{
    // xmp and xap both name the XMP basic namespace; the old rating under either gives way.
    const QByteArray present = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
                               "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                               "rdf:about=\"\" xmlns:xap=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"1\" "
                               "xmp:Label=\"Red\"/></rdf:RDF></x:xmpmeta>";
    const QByteArray out = XMPSidecar::applyRating(4, present);
    const auto found = descriptions(out);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].ratingCount(), 1);
    EXPECT_EQ(found[0].ratingAttribute(), QStringLiteral("4"));
    EXPECT_TRUE(out.contains("xmp:Label=\"Red\""));
}

TEST(XMPSidecar, APrefixBoundHigherUpToAnotherNamespaceIsNotRebound)
{
    // xmp is bound to another namespace on an ancestor and used on the Description and below:
    // binding it anew on the Description would double xmp:Rating and move xmp:Mode.
    const QByteArray present = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\" xmlns:xmp=\"urn:other\"><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                               "rdf:about=\"\" xmp:Rating=\"x\"><xmp:Mode>a</xmp:Mode></rdf:Description>"
                               "</rdf:RDF></x:xmpmeta>";
    const QByteArray out = XMPSidecar::applyRating(4, present);
    const auto found = descriptions(out);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].ratingAttribute(), QStringLiteral("4"));
    EXPECT_TRUE(std::count(found[0].attributes.begin(), found[0].attributes.end(),
                           std::tuple<QString, QString, QString> {"urn:other", "Rating", "x"})
                == 1);
    QXmlStreamReader reader(out);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Mode") {
            EXPECT_EQ(reader.namespaceUri(), QStringLiteral("urn:other"));
        }
    }
    EXPECT_FALSE(reader.hasError());
}

TEST(XMPSidecar, RefusedSidecars)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"not XML", QByteArray("this is not xml")},
        {"truncated", QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF")},
        {"external entity",
         QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                    "<x>&e;</x>")},
        {"entity expansion",
         QByteArray("<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><x>&b;</x>")},
        {"undeclared entity", QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">&nope;</x:xmpmeta>")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(XMPSidecar::applyRating(1, bytes), XMPSidecar::ParseError) << name;
    try {
        XMPSidecar::applyRating(1, QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>"));
        FAIL();
    } catch (const VaultFiles::Failure& f) {
        EXPECT_EQ(f.message(), QStringLiteral("The XMP sidecar has no rdf:Description."));
    }
    EXPECT_THROW(XMPSidecar::applyRating(1, QByteArray(XMPSidecar::maxSidecarBytes + 1, ' ')), VaultFiles::Failure);
}

class SidecarFiles : public ::testing::Test {
protected:
    void SetUp() override { QDir(dir.path()).mkpath("vault/CAM"); }
    QString vault() const { return dir.filePath("vault"); }
    QByteArray sidecar() const { return fixture::readFile(vault() + "/CAM/DSC01234.xmp"); }
    QTemporaryDir dir;
};

TEST_F(SidecarFiles, WritesAndUpdatesBesideTheMediaFile)
{
    XMPSidecar::writeRating(3, "CAM/DSC01234.ARW", vault());
    EXPECT_EQ(descriptions(sidecar()).front().ratingAttribute(), QStringLiteral("3"));
    XMPSidecar::writeRating(5, "CAM/DSC01234.JPG", vault()); // the still shares the raw's sidecar
    EXPECT_EQ(descriptions(sidecar()).front().ratingAttribute(), QStringLiteral("5"));
    EXPECT_EQ(descriptions(sidecar()).front().ratingCount(), 1);
    EXPECT_EQ(QDir(vault() + "/CAM").entryList(QDir::Files | QDir::Hidden), QStringList {"DSC01234.xmp"});
}

TEST_F(SidecarFiles, ALeftOverTemporaryFileDoesNotStopAWrite)
{
    // The sidecar's one temporary name is replaced; the write looks at no other name in the
    // folder, so other files (even ones named like temporaries) stay as they are.
    fixture::writeFile(vault() + "/CAM/.DSC01234.xmp.brimstow-part", "half");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), vault() + "/CAM/.DSC01235.xmp.brimstow-part"));
    fixture::writeFile(vault() + "/CAM/.DSC01234.xmp.1f2e.brimstow-part", "other");
    XMPSidecar::writeRating(2, "CAM/DSC01234.ARW", vault());
    EXPECT_EQ(descriptions(sidecar()).front().ratingAttribute(), QStringLiteral("2"));
    EXPECT_EQ(QDir(vault() + "/CAM").entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList {".DSC01234.xmp.1f2e.brimstow-part", ".DSC01235.xmp.brimstow-part", "DSC01234.xmp"}));

    // A link under the temporary name is removed itself, never followed.
    fixture::writeFile(dir.filePath("target"), "keep");
    ASSERT_TRUE(QFile::link(dir.filePath("target"), vault() + "/CAM/.DSC01234.xmp.brimstow-part"));
    XMPSidecar::writeRating(3, "CAM/DSC01234.ARW", vault());
    EXPECT_EQ(descriptions(sidecar()).front().ratingAttribute(), QStringLiteral("3"));
    EXPECT_EQ(fixture::readFile(dir.filePath("target")), QByteArray("keep"));
    struct ::stat status {};
    EXPECT_NE(::lstat(QFile::encodeName(vault() + "/CAM/.DSC01234.xmp.brimstow-part").constData(), &status), 0);
}

TEST_F(SidecarFiles, Refusals)
{
    fixture::writeFile(dir.filePath("target.xmp"), "<x/>");
    ASSERT_TRUE(QFile::link(dir.filePath("target.xmp"), vault() + "/CAM/LINKED.xmp"));
    try {
        XMPSidecar::writeRating(1, "CAM/LINKED.ARW", vault());
        FAIL();
    } catch (const VaultFiles::Failure& f) {
        EXPECT_TRUE(f.message().startsWith("Cannot read LINKED.xmp: ")) << f.what();
    }
    EXPECT_EQ(fixture::readFile(dir.filePath("target.xmp")), QByteArray("<x/>"));

    QDir(vault()).mkpath("CAM/FOLDER.xmp");
    try {
        XMPSidecar::writeRating(1, "CAM/FOLDER.ARW", vault());
        FAIL();
    } catch (const VaultFiles::Failure& f) {
        EXPECT_EQ(f.message(), QStringLiteral("FOLDER.xmp is not a plain file."));
    }

    fixture::writeFile(vault() + "/CAM/BROKEN.xmp", "not xml at all");
    EXPECT_THROW(XMPSidecar::writeRating(1, "CAM/BROKEN.ARW", vault()), XMPSidecar::ParseError);
    EXPECT_EQ(fixture::readFile(vault() + "/CAM/BROKEN.xmp"), QByteArray("not xml at all"));

    EXPECT_THROW(XMPSidecar::writeRating(1, "../escape.ARW", vault()), VaultFiles::Failure);
    // A NUL would end the folder's name at "..": the sidecar would land beside the vault.
    EXPECT_THROW(XMPSidecar::writeRating(1, QString("..") + QChar(u'\0') + "/escape.ARW", vault()),
                 VaultFiles::Failure);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escape.xmp")));
    EXPECT_THROW(XMPSidecar::writeRating(1, "MISSING/A.ARW", vault()), VaultFiles::FolderError);
}

TEST_F(SidecarFiles, ConcurrentWritesOfOneSidecarKeepItWhole)
{
    std::vector<std::thread> writers;
    std::atomic<int> failures = 0;
    for (int i = 0; i < 8; ++i)
        writers.emplace_back([&, i] {
            for (int round = 0; round < 10; ++round) {
                try {
                    XMPSidecar::writeRating(i % 6, "CAM/DSC01234.ARW", vault());
                } catch (...) {
                    ++failures;
                }
            }
        });
    for (auto& w : writers)
        w.join();
    EXPECT_EQ(failures, 0);
    const auto found = descriptions(sidecar());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().ratingCount(), 1);
    EXPECT_EQ(QDir(vault() + "/CAM").entryList(QDir::Files | QDir::Hidden), QStringList {"DSC01234.xmp"});
}

namespace {

// The properties a reading tool reports, one "key=value" per line of its output: the key is
// the regular expression's first group (and its second, after a colon, when it has three).
QStringList properties(const QByteArray& output, const QRegularExpression& line)
{
    QStringList found;
    for (const QString& text : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            found << text;
        else if (line.captureCount() == 3)
            found << m.captured(1) + u':' + m.captured(2) + u'=' + m.captured(3);
        else
            found << m.captured(1) + u'=' + m.captured(2);
    }
    return found;
}

// The sidecar's properties as exiv2 and as exiftool read them, or nothing when a tool refuses
// the file.
struct ReadBack {
    std::optional<QStringList> exiv2, exiftool;
};

ReadBack readBack(const QString& file)
{
    // "Xmp.xmp.Rating   XmpText   1  3" and "[XMP-xmp]   Rating   : 3".
    static const QRegularExpression exiv2Line(QStringLiteral("^(\\S+)\\s+\\S+\\s+\\d+ {0,2}(.*)$"));
    static const QRegularExpression exiftoolLine(QStringLiteral("^\\[([^\\]]+)\\]\\s+(\\S+)\\s*: (.*)$"));
    ReadBack result;
    if (const auto out = fixture::runTool("exiv2", {"-px", file}))
        result.exiv2 = properties(*out, exiv2Line);
    // -a lists a property as often as the file holds it; -Warning adds exiftool's complaints.
    if (const auto out = fixture::runTool("exiftool", {"-a", "-s", "-G1", "-XMP:All", "-Warning", file}))
        result.exiftool = properties(*out, exiftoolLine);
    return result;
}

// The lines with the key, and the others sorted, as readable text.
std::string withRating(const QStringList& lines, const QString& ratingKey)
{
    return lines.filter(QRegularExpression(u'^' + QRegularExpression::escape(ratingKey) + u'='))
        .join(u'\n')
        .toStdString();
}
std::string withoutRating(QStringList lines, const QString& ratingKey)
{
    lines.removeIf([&](const QString& l) { return l.startsWith(ratingKey + u'='); });
    lines.sort();
    return lines.join(u'\n').toStdString();
}

} // namespace

TEST(XMPSidecar, OtherProgramsLayoutsReadBackWithTheNewRatingAndAllElse)
{
    // Sidecars as exiftool (one Description per namespace, the rating an element in a later
    // one), exiv2, darktable, digiKam and Lightroom write them. After the write, exiv2 and
    // exiftool both read the file, find the one new rating, and every other property unchanged.
    REQUIRE_TOOL("exiv2");
    REQUIRE_TOOL("exiftool");
    const char* layouts[] = {"exiftool.xmp",  "exiftool-unrated.xmp", "exiv2.xmp",
                             "darktable.xmp", "digikam.xmp",          "lightroom.xmp"};
    QTemporaryDir dir;
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        const QByteArray present = fixture::readFile(QStringLiteral(TEST_SOURCE_DIR "/sidecars/") + layout);
        ASSERT_FALSE(present.isEmpty());
        const QString before = dir.filePath(QStringLiteral("before-") + layout);
        const QString after = dir.filePath(QStringLiteral("after-") + layout);
        fixture::writeFile(before, present);
        fixture::writeFile(after, XMPSidecar::applyRating(5, present));

        const ReadBack old = readBack(before), now = readBack(after);
        ASSERT_TRUE(old.exiv2 && old.exiftool) << "the fixture itself does not read";
        ASSERT_TRUE(now.exiv2) << "exiv2 refuses the written sidecar:\n" << fixture::readFile(after).constData();
        ASSERT_TRUE(now.exiftool);
        EXPECT_EQ(withRating(*now.exiv2, "Xmp.xmp.Rating"), "Xmp.xmp.Rating=5");
        EXPECT_EQ(withRating(*now.exiftool, "XMP-xmp:Rating"), "XMP-xmp:Rating=5");
        EXPECT_EQ(withoutRating(*now.exiv2, "Xmp.xmp.Rating"), withoutRating(*old.exiv2, "Xmp.xmp.Rating"));
        EXPECT_EQ(withoutRating(*now.exiftool, "XMP-xmp:Rating"), withoutRating(*old.exiftool, "XMP-xmp:Rating"));
    }
}

TEST(XMPSidecar, TheRatingIsReplacedInTheDescriptionThatHoldsIt)
{
    // An attribute in a later Description, an element in a later Description, none at all (the
    // first Description gains it), and a rating in two Descriptions, as this program's earlier
    // writes left it and exiv2 refuses: the rating stays in the first that held it, under
    // whichever prefix, and every other one goes. exiv2 and exiftool read each result back with
    // the one new rating and all else unchanged.
    REQUIRE_TOOL("exiv2");
    REQUIRE_TOOL("exiftool");
    const QByteArray head = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                            "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">";
    const QByteArray tail = "</rdf:RDF></x:xmpmeta>";
    const QByteArray format = "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                              "dc:format=\"image/x-sony-arw\"/>";
    const QByteArray label = "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
                             "xmp:Label=\"Red\"/>";
    struct Case {
        const char* name;
        std::vector<QByteArray> descriptions;
        std::size_t holder;
    };
    const Case cases[] = {
        {"an attribute in a later Description",
         {format, "<rdf:Description rdf:about=\"\" xmlns:xap=\"http://ns.adobe.com/xap/1.0/\" xap:Rating=\"2\"/>"},
         1},
        {"an element in a later Description",
         {format,
          "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"><xmp:Rating>2</xmp:Rating>"
          "</rdf:Description>"},
         1},
        {"no rating", {format, label}, 0},
        {"a rating in two Descriptions",
         {format,
          "<rdf:Description rdf:about=\"\" xmlns:xap=\"http://ns.adobe.com/xap/1.0/\" xap:Rating=\"2\" "
          "xap:Label=\"Red\"/>",
          "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
          "xmlns:xap=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"3\"><xap:Rating>1</xap:Rating>"
          "<xmp:Nickname>n</xmp:Nickname></rdf:Description>"},
         1},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray present = head;
        for (const QByteArray& d : c.descriptions)
            present += d;
        present += tail;
        const QByteArray out = XMPSidecar::applyRating(4, present);
        const auto found = descriptions(out);
        ASSERT_EQ(found.size(), c.descriptions.size()) << out.constData();
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].ratingCount(), i == c.holder ? 1 : 0) << out.constData();
            EXPECT_LT(found[i].childNames.indexOf(QRegularExpression(":Rating$")), 0) << out.constData();
        }
        EXPECT_EQ(found[c.holder].ratingAttribute(), QStringLiteral("4"));

        const QString before = dir.filePath("before.xmp"), after = dir.filePath("after.xmp");
        fixture::writeFile(before, present);
        fixture::writeFile(after, out);
        const ReadBack old = readBack(before), now = readBack(after);
        ASSERT_TRUE(old.exiv2 && old.exiftool);
        ASSERT_TRUE(now.exiv2) << "exiv2 refuses the written sidecar:\n" << out.constData();
        ASSERT_TRUE(now.exiftool);
        EXPECT_EQ(withRating(*now.exiv2, "Xmp.xmp.Rating"), "Xmp.xmp.Rating=4");
        EXPECT_EQ(withRating(*now.exiftool, "XMP-xmp:Rating"), "XMP-xmp:Rating=4");
        EXPECT_EQ(withoutRating(*now.exiftool, "XMP-xmp:Rating"), withoutRating(*old.exiftool, "XMP-xmp:Rating"));
        // exiv2 reads nothing of a sidecar with two ratings.
        if (!old.exiv2->isEmpty()) {
            EXPECT_EQ(withoutRating(*now.exiv2, "Xmp.xmp.Rating"), withoutRating(*old.exiv2, "Xmp.xmp.Rating"));
        }
    }
}

TEST(XMPSidecar, UndeclaredPrefixesAreRefused)
{
    // Found by fuzzing: a sidecar whose rdf prefix is never declared would otherwise be passed on
    // as it came, a file other programs cannot read.
    const QByteArray present = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlno:rdf=\"urn:r\">"
                               "<rdf:Description/></rdf:RDF></x:xmpmeta>";
    EXPECT_THROW(XMPSidecar::applyRating(3, present), XMPSidecar::ParseError);
}

TEST(XMPSidecar, APrefixThatCannotNameAnAttributeIsNotUsed)
{
    // Found by fuzzing: the reader accepts the declaration xmlns:2ap, but 2ap:Rating would make
    // the written sidecar unreadable.
    const QByteArray present = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"urn:r\"><rdf:Description "
                               "xmlns:2ap=\"http://ns.adobe.com/xap/1.0/\"/></rdf:RDF></x:xmpmeta>";
    const QByteArray out = XMPSidecar::applyRating(3, present);
    EXPECT_EQ(descriptions(out).front().ratingAttribute(), QStringLiteral("3"));
}
