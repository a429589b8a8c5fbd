#pragma once

/// Titles and preview pictures of the saved links.
/// The model owns one for the whole run; what it offers comes with its feature.
class LinkPreviewService
{
public:
    virtual ~LinkPreviewService() = default;

protected:
    LinkPreviewService() = default;
    LinkPreviewService(const LinkPreviewService &) = default;
    LinkPreviewService &operator=(const LinkPreviewService &) = default;
};
