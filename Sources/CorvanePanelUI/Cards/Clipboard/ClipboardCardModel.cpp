#include "ClipboardCardModel.h"

void ClipboardCardModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    refresh();
}

void ClipboardCardModel::recompute()
{
    const ClipboardState *state = m_state.get();
    m_history = state ? state->clipboardClips() : QList<ClipboardClip>();
    m_clips = filtered(m_history, m_query);
}

QString ClipboardCardModel::firstID() const
{
    return m_history.isEmpty() ? QString() : QmlValue::toQml(m_history.constFirst().id);
}

QList<ClipboardClip> ClipboardCardModel::filtered(const QList<ClipboardClip> &clips, const QString &query)
{
    // Only spaces and tabs are trimmed: a line break typed into the query is part of it.
    qsizetype first = 0;
    qsizetype last = query.size();
    while (first < last && (query[first] == u' ' || query[first] == u'\t'))
        ++first;
    while (last > first && (query[last - 1] == u' ' || query[last - 1] == u'\t'))
        --last;
    const QStringView needle = QStringView(query).sliced(first, last - first);
    QList<ClipboardClip> rows;
    for (const ClipboardClip &clip : clips)
        if (needle.isEmpty() || clip.text.contains(needle, Qt::CaseInsensitive))
            rows.append(clip);
    return rows;
}

#include "moc_ClipboardCardModel.cpp"
