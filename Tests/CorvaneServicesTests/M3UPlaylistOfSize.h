#pragma once

#include <QtCore/QByteArray>

/// The largest playlist the loader accepts, in bytes.
inline constexpr qint64 m3uSizeLimit = 20'971'520;

/// A playlist of exactly `size` bytes: two channels, then one comment line filling the rest.
inline QByteArray playlistOfSize(qint64 size)
{
    QByteArray text = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",First\nhttps://s.example.com/1.m3u8\n"
                      "https://s.example.com/2.m3u8\n";
    const qint64 rest = size - text.size();
    Q_ASSERT(rest >= 2);
    text += '#' + QByteArray(rest - 2, 'x') + '\n';
    Q_ASSERT(text.size() == size);
    return text;
}
