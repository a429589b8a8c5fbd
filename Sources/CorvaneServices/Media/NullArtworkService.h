#pragma once

#include "ArtworkService.h"

/// Stands in for the artwork service where no request may leave (the model's tests): it finds
/// nothing.
class NullArtworkService final : public ArtworkService
{
public:
    QCoro::Task<QImage> artwork(MediaSnapshot) override { co_return QImage(); }
    QCoro::Task<std::optional<QByteArray>> fullResolutionData(MediaSnapshot) override { co_return std::nullopt; }
};
