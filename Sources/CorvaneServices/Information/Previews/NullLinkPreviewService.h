#pragma once

#include "LinkPreviewService.h"

/// Stands in for the link preview client where no page may be fetched: it knows none and
/// keeps no pictures.
class NullLinkPreviewService final : public LinkPreviewService
{
public:
    NullLinkPreviewService() : LinkPreviewService(static_cast<QObject *>(nullptr)) {}

    QCoro::Task<std::optional<LinkPreview>> fetch(QUrl) override { co_return std::nullopt; }
};
