#pragma once

// One language's catalogue, read as its user reads the window: the compiled catalogue the
// application embeds gives a text of the application in the language, and the catalogue's source
// (translations/brimstow_<locale>.ts) gives the contexts a source stands in, the forms of a text
// with a count, and the English texts the window must not show in this language. A text is
// looked up by its source, and by its context too where the source reads differently in two
// contexts; a text the catalogue has no translation for fails the test that asks for it.
#include "tests/support/AccessibleTree.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace testsupport {

class Catalogue {
public:
    // The catalogue of a locale as the application names its catalogues ("de", "zh_CN", "en").
    explicit Catalogue(const QString& locale) : m_language(locale), m_locale(locale)
    {
        const QString name = QStringLiteral("brimstow_") + locale;
        if (!m_translator.load(QStringLiteral(":/i18n/") + name + QStringLiteral(".qm")))
            fail(QStringLiteral("the application embeds no catalogue ") + name);
        QFile source(QStringLiteral(TRANSLATIONS_DIR "/") + name + QStringLiteral(".ts"));
        if (!source.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read ") + source.fileName());
        else
            read(source);
    }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Empty when the catalogue was read, else what went wrong.
    QString failure() const { return m_failure; }
    // The locale's name, as given.
    const QString& language() const { return m_language; }

    // The text of `source` in `context`, in the language, with the count written in as the
    // application writes it (a text with a count has a form for each of the language's plural
    // cases). Fails the test, and gives the source, when the catalogue does not translate it.
    QString text(const char* context, const char* source, int count = -1) const
    {
        return text(QString::fromUtf8(source), count, QString::fromUtf8(context));
    }
    // The same, the context found from the source: fails the test when the source stands in
    // contexts that translate it differently, where the context must be given.
    QString text(const QString& source, int count = -1, const QString& context = {}) const
    {
        QStringList contexts {context};
        if (context.isEmpty()) {
            const auto found = m_contexts.find(source);
            if (found == m_contexts.end()) {
                ADD_FAILURE() << m_language.toStdString() << ": no \"" << source.toStdString() << "\" in the catalogue";
                return source;
            }
            contexts = found->second;
        }
        QStringList texts;
        for (const QString& each : contexts) {
            QString text =
                m_translator.translate(each.toUtf8().constData(), source.toUtf8().constData(), nullptr, count);
            if (text.isEmpty()) {
                ADD_FAILURE() << m_language.toStdString() << ": \"" << source.toStdString() << "\" in "
                              << each.toStdString() << " has no translation";
                return source;
            }
            if (count >= 0)
                text.replace(QStringLiteral("%Ln"), m_locale.toString(count))
                    .replace(QStringLiteral("%n"), QString::number(count));
            if (!texts.contains(text))
                texts.append(text);
        }
        if (texts.size() > 1)
            ADD_FAILURE() << m_language.toStdString() << ": \"" << source.toStdString() << "\" reads "
                          << texts.join(QStringLiteral(" | ")).toStdString() << " in "
                          << contexts.join(u' ').toStdString() << ": name its context";
        return texts.value(0, source);
    }

    // The count in a shown text when it is a form of the source in the language (its other
    // arguments anything), else none.
    std::optional<int> countIn(const QString& source, const QString& shown) const
    {
        static const QRegularExpression placeholder(QStringLiteral("%L?n|%\\d"));
        const auto found = m_forms.find(source);
        if (found == m_forms.end()) {
            ADD_FAILURE() << m_language.toStdString() << ": no \"" << source.toStdString() << "\" with a count";
            return std::nullopt;
        }
        for (const QString& form : found->second) {
            QString expression;
            qsizetype at = 0;
            for (QRegularExpressionMatchIterator each = placeholder.globalMatch(form); each.hasNext();) {
                const QRegularExpressionMatch match = each.next();
                expression += QRegularExpression::escape(form.mid(at, match.capturedStart() - at));
                expression += match.captured().endsWith(u'n') ? QStringLiteral("(\\d+)") : QStringLiteral(".*");
                at = match.capturedEnd();
            }
            expression += QRegularExpression::escape(form.mid(at));
            if (const QRegularExpressionMatch match = QRegularExpression(u'^' + expression + u'$').match(shown);
                match.hasMatch())
                return match.captured(1).toInt();
        }
        return std::nullopt;
    }

    // Whether a text is an English one that the catalogue has, or should have, in the language,
    // and that is not also one of the language's own texts.
    bool english(const QString& text) const
    {
        return !m_translations.contains(text)
            && std::any_of(m_english.begin(), m_english.end(),
                           [&text](const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); });
    }

    // The showing items whose name or text is such an English text, as "role \"text\"".
    QStringList englishIn(const QList<AccessibleElement>& showing) const
    {
        QStringList found;
        for (const AccessibleElement& element : showing)
            for (const QString& text : {element.name, element.text}) {
                const QString item = element.role + QStringLiteral(" \"") + text + QLatin1Char('"');
                if (english(text) && !found.contains(item))
                    found.append(item);
            }
        return found;
    }

private:
    // Keeps the first failure: the one to mend, which a later one may follow from.
    void fail(const QString& text)
    {
        if (m_failure.isEmpty())
            m_failure = text;
    }

    // Collects each source's contexts, each text with a count's forms, the language's texts, and
    // the English texts that must not show in the language: those the catalogue translates and
    // those it has not translated yet, not those it keeps as they are somewhere (a name, an
    // abbreviation). A text with arguments or a count is matched with anything in their places,
    // when the rest of it holds an English word.
    void read(QFile& file)
    {
        QSet<QString> sources;
        QSet<QString> kept;
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        bool numerus = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("message")) {
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                sources.insert(source);
                QStringList& contexts = m_contexts[source];
                if (!contexts.contains(context))
                    contexts.append(context);
            } else if (xml.name() == QLatin1String("translation") && !numerus) {
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString translation = xml.readElementText();
                if (translation == source && finished)
                    kept.insert(source);
                if (!translation.isEmpty())
                    m_translations.insert(translation);
            } else if (xml.name() == QLatin1String("numerusform")) {
                const QString form = xml.readElementText();
                m_forms[source].append(form);
                m_translations.insert(form);
            }
        }
        if (xml.hasError() || sources.isEmpty())
            fail(file.fileName() + QStringLiteral(" holds no texts: ") + xml.errorString());
        static const QRegularExpression argument(QStringLiteral("%L?(\\d+|n)"));
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        for (const QString& english : sources - kept) {
            const QStringList parts = english.split(argument);
            if (parts.size() > 1 && !word.match(parts.join(QLatin1Char(' '))).hasMatch())
                continue;
            QStringList escaped;
            for (const QString& part : parts)
                escaped.append(QRegularExpression::escape(part));
            m_english.append(
                QRegularExpression(QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".+")))));
        }
    }

    QString m_language;
    QTranslator m_translator;
    QLocale m_locale;
    std::map<QString, QStringList> m_contexts;
    std::map<QString, QStringList> m_forms;
    QSet<QString> m_translations;
    QList<QRegularExpression> m_english;
    QString m_failure;
};

} // namespace testsupport
