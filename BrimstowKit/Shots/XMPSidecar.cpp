#include "BrimstowKit/Shots/XMPSidecar.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kit::XMPSidecar {

namespace {

const QString basicNamespace = QString::fromUtf16(xmpNamespace);

QByteArray newSidecar()
{
    return QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                      "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"/>\n"
                      " </rdf:RDF>\n"
                      "</x:xmpmeta>");
}

VaultFiles::Failure failure(const QString& message)
{
    return VaultFiles::Failure(VaultFiles::Failure::Kind::other, message);
}

// Namespace declarations in scope, innermost last. The sidecar is read without the reader's
// namespace processing so that attributes and declarations keep their written order; the
// prefixes are resolved here.
struct Scope {
    std::vector<std::pair<QString, QString>> bindings; // prefix → namespace
    std::vector<std::size_t> marks;                    // bindings.size() at each open element

    // Opens an element and gives the prefixes it declares itself.
    QStringList open(const QXmlStreamAttributes& attributes)
    {
        marks.push_back(bindings.size());
        QStringList declared;
        for (const QXmlStreamAttribute& a : attributes) {
            const QStringView name = a.qualifiedName();
            if (name == u"xmlns" || name.startsWith(u"xmlns:")) {
                const QString prefix = name.size() > 5 ? name.mid(6).toString() : QString();
                bindings.emplace_back(prefix, a.value().toString());
                declared << prefix;
            }
        }
        return declared;
    }
    void close()
    {
        bindings.resize(marks.back());
        marks.pop_back();
    }
    QString resolve(const QString& prefix) const
    {
        for (auto it = bindings.rbegin(); it != bindings.rend(); ++it)
            if (it->first == prefix)
                return it->second;
        return {};
    }
    // The innermost prefix whose binding to the namespace is in force and that can name an
    // attribute (the reader lets some malformed prefixes through).
    QString prefixFor(const QString& uri) const
    {
        for (auto it = bindings.rbegin(); it != bindings.rend(); ++it)
            if (isName(it->first) && it->second == uri && resolve(it->first) == uri)
                return it->first;
        return {};
    }

    static bool isName(const QString& prefix)
    {
        if (prefix.isEmpty() || !(prefix[0].isLetter() || prefix[0] == u'_'))
            return false;
        return std::all_of(prefix.begin(), prefix.end(),
                           [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'; });
    }
};

// The parse error of a reader, with its place.
ParseError parseError(const QXmlStreamReader& reader)
{
    return ParseError(QStringLiteral("The XMP sidecar is not well-formed XML: %1 (line %2, column %3).")
                          .arg(reader.errorString())
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber()));
}

// Which Description (counted from 0 in document order) first holds a rating, as an attribute or
// as a child element: programs that write one Description per namespace put it in a later one.
// The first one when none does. This pass, with the reader's namespace processing, also refuses
// what is not namespace well-formed (an undeclared prefix), which the order-keeping pass would
// pass on.
int ratingHolder(const QByteArray& input)
{
    QXmlStreamReader reader(input);
    std::vector<int> open; // per open element: its Description number, or -1
    int descriptions = 0;
    int holder = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return 0; // refused by the writing pass
        if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        } else if (token == QXmlStreamReader::StartElement) {
            const bool isRating = reader.name() == u"Rating" && reader.namespaceUri() == basicNamespace;
            if (holder < 0 && isRating && !open.empty() && open.back() >= 0)
                holder = open.back();
            if (reader.name() != u"Description") {
                open.push_back(-1);
                continue;
            }
            const int number = descriptions++;
            open.push_back(number);
            for (const QXmlStreamAttribute& a : reader.attributes())
                if (holder < 0 && a.name() == u"Rating" && a.namespaceUri() == basicNamespace)
                    holder = number;
        }
    }
    if (reader.hasError())
        throw parseError(reader);
    return std::max(holder, 0);
}

// Element text as written: a carriage return goes out as the reference it came in as (parsers
// read a raw one as a line feed), the rest as the writer escapes it.
void writeText(QXmlStreamWriter& writer, const QString& text)
{
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'\r'); at >= 0; from = at + 1, at = text.indexOf(u'\r', from)) {
        if (at > from)
            writer.writeCharacters(text.mid(from, at - from));
        writer.writeEntityReference(QStringLiteral("#13"));
    }
    if (from < text.size())
        writer.writeCharacters(text.mid(from));
}

std::pair<QString, QString> splitName(QStringView qualified)
{
    const qsizetype colon = qualified.indexOf(u':');
    if (colon < 0)
        return {QString(), qualified.toString()};
    return {qualified.left(colon).toString(), qualified.mid(colon + 1).toString()};
}

} // namespace

QString sidecarPath(const QString& mediaPath)
{
    return deletingPathExtension(mediaPath) + QStringLiteral(".xmp");
}

QByteArray applyRating(int64_t rating, const std::optional<QByteArray>& present)
{
    if (present && present->size() > maxSidecarBytes)
        throw failure(QStringLiteral("The XMP sidecar is larger than %1 bytes.").arg(maxSidecarBytes));
    const QByteArray input = present ? *present : newSidecar();
    const int target = ratingHolder(input);
    QXmlStreamReader reader(input);
    reader.setNamespaceProcessing(false);

    QByteArray output;
    QXmlStreamWriter writer(&output);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);

    Scope scope;
    int descriptions = 0; // Descriptions started so far
    bool descriptionSeen = false;
    const QString ratingText = QString::number(rating);
    // White space between elements is the old layout, which the indented output replaces; white
    // space next to an element's text, or that is its whole content, is part of its value. So
    // white space waits for the next token: text or the end of an element without child
    // elements writes it.
    std::vector<bool> hasChild;      // per open element written
    std::vector<bool> isDescription; // per open element written
    QString space;

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const bool isSpace = token == QXmlStreamReader::Characters && reader.isWhitespace() && !reader.isCDATA();
        if (isSpace) {
            space += reader.text();
            continue;
        }
        if (!space.isEmpty()) {
            if (token == QXmlStreamReader::Characters
                || (token == QXmlStreamReader::EndElement && !hasChild.empty() && !hasChild.back()))
                writeText(writer, space);
            space.clear();
        }
        switch (token) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty()) {
                if (reader.isStandaloneDocument())
                    writer.writeStartDocument(reader.documentVersion().toString(), true);
                else
                    writer.writeStartDocument(reader.documentVersion().toString());
            }
            break;
        case QXmlStreamReader::DTD:
            // A document type declaration is never loaded: it could pull in external entities
            // or expand internal ones without bound.
            throw ParseError(
                QStringLiteral("The XMP sidecar has a document type declaration (line %1).").arg(reader.lineNumber()));
        case QXmlStreamReader::StartElement: {
            const auto [elementPrefix, localName] = splitName(reader.qualifiedName());
            const QXmlStreamAttributes attributes = reader.attributes();
            const QStringList declared = scope.open(attributes);
            if (!isDescription.empty() && isDescription.back() && localName == u"Rating"
                && scope.resolve(elementPrefix) == basicNamespace) {
                // A rating written as an element, by another program or in any Description but
                // the one that gets the new rating, goes: a second rating makes the sidecar
                // malformed.
                reader.skipCurrentElement();
                hasChild.back() = true;
                scope.close();
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            if (!hasChild.empty())
                hasChild.back() = true;
            hasChild.push_back(false);
            isDescription.push_back(localName == u"Description");
            const bool isTarget = isDescription.back() && descriptions++ == target;
            const QString prefix = isTarget ? scope.prefixFor(basicNamespace) : QString();
            const QString ratingName = prefix + QStringLiteral(":Rating");
            for (const QXmlStreamAttribute& a : attributes) {
                // Every old rating goes, in every Description and under whichever prefix names
                // the namespace (two prefixes may): a second Rating makes the sidecar malformed.
                if (isDescription.back()) {
                    const auto [attributePrefix, attributeName] = splitName(a.qualifiedName());
                    if (!attributePrefix.isEmpty() && attributeName == u"Rating"
                        && scope.resolve(attributePrefix) == basicNamespace)
                        continue;
                }
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            }
            if (isTarget) {
                descriptionSeen = true;
                if (!prefix.isEmpty()) {
                    writer.writeAttribute(ratingName, ratingText);
                } else {
                    // A prefix bound to nothing here, neither on this element nor above it:
                    // rebinding one in use would move the other program's names into this
                    // namespace (and could double an attribute).
                    QString added = QStringLiteral("xmp");
                    for (int n = 1; declared.contains(added) || !scope.resolve(added).isEmpty(); ++n)
                        added = QStringLiteral("xmp%1").arg(n);
                    writer.writeAttribute(QStringLiteral("xmlns:") + added, basicNamespace);
                    writer.writeAttribute(added + QStringLiteral(":Rating"), ratingText);
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            scope.close();
            hasChild.pop_back();
            isDescription.pop_back();
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writeText(writer, reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                              reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::EntityReference:
            writer.writeEntityReference(reader.name().toString());
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::NoToken:
        case QXmlStreamReader::Invalid:
            break;
        }
    }
    if (reader.hasError())
        throw parseError(reader);
    if (!descriptionSeen)
        throw failure(QStringLiteral("The XMP sidecar has no rdf:Description."));
    // Without an XML declaration the writer starts its indented output with a line break.
    if (output.startsWith('\n'))
        output.remove(0, 1);
    return output;
}

namespace {

// One writer per sidecar at a time: writes of one file (same folder, same name) take the same
// lock; unrelated sidecars rarely share one.
std::mutex& lockFor(const struct ::stat& folder, const QString& name)
{
    static std::array<std::mutex, 64> locks;
    const std::size_t hash = std::hash<std::string> {}(std::to_string(folder.st_dev) + ':'
                                                       + std::to_string(folder.st_ino) + ':' + name.toStdString());
    return locks[hash % locks.size()];
}

std::optional<QByteArray> readSidecar(int folder, const QString& name)
{
    const QByteArray encoded = QFile::encodeName(name);
    const FileDescriptor file(::openat(folder, encoded.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!file.isOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        throw failure(QStringLiteral("Cannot read ") + name + QStringLiteral(": ") + systemErrorText(errno) + u'.');
    }
    struct ::stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw failure(name + QStringLiteral(" is not a plain file."));
    if (status.st_size > maxSidecarBytes)
        throw failure(name + QStringLiteral(" is larger than %1 bytes; it is left unchanged.").arg(maxSidecarBytes));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw failure(QStringLiteral("Cannot read ") + name + QStringLiteral(": ") + systemErrorText(errno) + u'.');
        if (got == 0)
            break;
        if (bytes.size() + got > maxSidecarBytes)
            throw failure(name
                          + QStringLiteral(" is larger than %1 bytes; it is left unchanged.").arg(maxSidecarBytes));
        bytes.append(buffer, got);
    }
    return bytes;
}

} // namespace

void writeRating(int64_t rating, const QString& mediaPath, const QString& root)
{
    assertMayBlock();
    const QString sidecar = sidecarPath(mediaPath);
    const VaultFiles::Anchor anchor = VaultFiles::anchor(sidecar, root, false);
    struct ::stat folderStatus {};
    if (::fstat(anchor.folder(), &folderStatus) != 0)
        throw failure(QStringLiteral("Cannot write ") + sidecar + QStringLiteral(": ") + systemErrorText(errno) + u'.');
    const std::lock_guard guard(lockFor(folderStatus, anchor.name()));

    const QByteArray bytes = applyRating(rating, readSidecar(anchor.folder(), anchor.name()));

    // One temporary name per sidecar: the lock keeps this process's writes of it apart and the
    // vault's lease other computers' writes, so a file under that name is a left-over of an
    // interrupted write.
    const QByteArray temporary = QFile::encodeName(u'.' + UnfinishedMark::sideName(anchor.name()));
    ::unlinkat(anchor.folder(), temporary.constData(), 0);
    const DurableWrite::Outcome outcome =
        DurableWrite::write(anchor.folder(), QFile::encodeName(anchor.name()), temporary, bytes, true, 0644);
    if (!outcome.ok())
        throw failure(QStringLiteral("Cannot write ") + sidecar + QStringLiteral(": ") + systemErrorText(outcome.error)
                      + u'.');
}

} // namespace kit::XMPSidecar
