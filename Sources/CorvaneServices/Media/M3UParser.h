#pragma once

#include "CorvaneModels/Media/M3UChannel.h"

#include <QtCore/QList>
#include <QtCore/QStringView>
#include <QtCore/QUrl>

#include <optional>

/// Reading the decoded text of an M3U or M3U8 playlist. Pure; any thread.
namespace M3UParser {

/// True when `text` is one HLS stream (it holds a segment or variant tag anywhere) rather
/// than a list of channels.
[[nodiscard]] bool isHLSStream(QStringView text);

/// The entries of `text` in line order. Relative entries and logos resolve against `base`,
/// the playlist's own address. Entries with a scheme other than http, https and file are
/// skipped, their #EXTINF data passing to the next entry; so are file entries unless the
/// playlist is itself a local file, since a remote list must not choose local paths. Logos
/// are kept only over https, or as files of a local playlist. Lines it cannot use are skipped;
/// it never fails.
[[nodiscard]] QList<M3UChannel> parse(QStringView text, const std::optional<QUrl> &base);

/// The name of a channel at `url` without a title: its last path segment without extension,
/// else its host as written, else empty.
[[nodiscard]] QString nameFromAddress(const QUrl &url);

} // namespace M3UParser
