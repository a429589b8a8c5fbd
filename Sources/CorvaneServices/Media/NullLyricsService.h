#pragma once

#include "LyricsService.h"

/// Stands in for the lyrics service where no request may leave (the model's tests): it finds
/// nothing.
class NullLyricsService final : public LyricsService
{
public:
    QCoro::Task<std::optional<QList<LyricLine>>> lyrics(QString, QString) override { co_return QList<LyricLine>(); }
};
