#pragma once

// One of the application's catalogues (translations/brimstow_<language>.ts) read by source text,
// so that a road reads the window in a language as its texts stand in the catalogue today: a
// changed translation changes what the road looks for, not whether it passes. A source missing
// from the catalogue, or translated differently in two places, fails the test that asks for it.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace road {

class Catalogue {
public:
    explicit Catalogue(const QString& language) : m_language(language)
    {
        QFile file(QStringLiteral(TRANSLATIONS_DIR "/brimstow_") + language + QStringLiteral(".ts"));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            return;
        }
        QXmlStreamReader xml(&file);
        QString source;
        QStringList forms;
        bool numerus = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                forms.clear();
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == QLatin1String(numerus ? "numerusform" : "translation")) {
                // An empty translation is shown as its source.
                const QString text = xml.readElementText();
                if (numerus || !text.isEmpty())
                    forms.append(text);
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                m_forms[source].append(forms.isEmpty() ? QStringList {source} : forms);
        }
        if (xml.hasError())
            ADD_FAILURE() << file.fileName().toStdString() << ": " << xml.errorString().toStdString();
    }

    const QString& language() const { return m_language; }

    // The translation of a text without a count.
    QString text(const QString& source) const
    {
        const QStringList found = forms(source);
        return found.value(0, source);
    }
    // The form of a text with a count for `count`, the count written in it. Both languages the roads
    // read have a form for one and a form for every other count.
    QString count(const QString& source, int count) const
    {
        const QStringList found = forms(source);
        if (found.size() != 2) {
            ADD_FAILURE() << m_language.toStdString() << ": \"" << source.toStdString() << "\" has " << found.size()
                          << " forms, not one for 1 and one for other counts";
            return source;
        }
        QString text = found.value(count == 1 ? 0 : 1);
        return text.replace(QLatin1String("%Ln"), QString::number(count))
            .replace(QLatin1String("%n"), QString::number(count));
    }
    // The count in a text shown when it is a form of the source (its arguments anything), else none.
    std::optional<int> countIn(const QString& source, const QString& shown) const
    {
        static const QRegularExpression placeholder(QStringLiteral("%L?n|%\\d"));
        for (const QString& form : forms(source)) {
            QString expression;
            qsizetype at = 0;
            for (QRegularExpressionMatchIterator each = placeholder.globalMatch(form); each.hasNext();) {
                const QRegularExpressionMatch found = each.next();
                expression += QRegularExpression::escape(form.mid(at, found.capturedStart() - at));
                expression += found.captured().endsWith(u'n') ? QStringLiteral("(\\d+)") : QStringLiteral(".*");
                at = found.capturedEnd();
            }
            expression += QRegularExpression::escape(form.mid(at));
            const QRegularExpressionMatch match = QRegularExpression(u'^' + expression + u'$').match(shown);
            if (match.hasMatch())
                return match.captured(1).toInt();
        }
        return std::nullopt;
    }

private:
    // The translation's forms of the source, the same wherever the source stands.
    QStringList forms(const QString& source) const
    {
        const auto found = m_forms.find(source);
        if (found == m_forms.end()) {
            ADD_FAILURE() << m_language.toStdString() << ": no \"" << source.toStdString() << "\" in the catalogue";
            return {};
        }
        for (const QStringList& forms : found->second)
            if (forms != found->second.front())
                ADD_FAILURE() << m_language.toStdString() << ": \"" << source.toStdString()
                              << "\" is translated in two ways: " << forms.join(u'|').toStdString() << " and "
                              << found->second.front().join(u'|').toStdString();
        return found->second.front();
    }

    QString m_language;
    // Each source's translations, one list of forms for each place it stands.
    std::map<QString, QList<QStringList>> m_forms;
};

} // namespace road
