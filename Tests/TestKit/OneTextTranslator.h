#pragma once

#include <QtCore/QTranslator>

/// Answers one key of the application's lookup context, as an installed translation would.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(const char *key, QString text) : m_key(key), m_text(std::move(text)) { }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Corvane") == 0 && qstrcmp(sourceText, m_key) == 0)
            return m_text;
        return {};
    }
    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    const char *m_key;
    QString m_text;
};
