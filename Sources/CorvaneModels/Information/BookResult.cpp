#include "BookResult.h"

#include <QtCore/QTextBoundaryFinder>

bool BookResult::isSearchable(const QString &query)
{
    const QString trimmed = query.trimmed();
    // An accented letter typed as two code points is still one character to the reader.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    int characters = 0;
    while (finder.toNextBoundary() != -1 && characters < 2)
        ++characters;
    return characters >= 2;
}

#include "moc_BookResult.cpp"
#include "moc_DictionaryEntry.cpp"
#include "moc_FeedItem.cpp"
#include "moc_LeagueRow.cpp"
#include "moc_StarDictInfo.cpp"
#include "moc_TodoItem.cpp"
#include "moc_TodoList.cpp"
#include "moc_TodoStats.cpp"
#include "moc_TranslationLanguage.cpp"
