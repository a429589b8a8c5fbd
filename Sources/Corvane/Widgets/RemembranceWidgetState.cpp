#include "RemembranceWidgetState.h"

#include "UthmaniFont.h"

void RemembranceWidgetState::show(const Remembrance &item)
{
    m_arabic = item.arabic;
    m_transliteration = item.transliteration;
    m_meaning = item.meaning;
    m_source = item.source.value_or(QString());
    emit itemChanged();
}

int RemembranceWidgetState::arabicSize() const
{
    switch (family()) {
    case Small:
        return 34;
    case Large:
        return 64;
    case Medium:
        break;
    }
    return 46;
}

QString RemembranceWidgetState::arabicFamily() const
{
    return UthmaniFont::isAvailable() ? QString(UthmaniFont::familyName) : QString();
}
