#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <optional>

/// Opens links that come from outside data (calendar events, feeds, clipboard suggestions,
/// server replies): web and mail links only, so such a link can never start another handler.
class LinkOpener
{
public:
    enum class Error {
        notAllowed, ///< a scheme other than http, https or mailto
        invalid,    ///< not a usable address
        failed,     ///< no application took the link
    };

    /// Hands an allowed link to the desktop; true when it was taken.
    using OpenFunction = std::function<bool(const QUrl &)>;

    /// Opens through the desktop's handlers.
    LinkOpener();
    explicit LinkOpener(OpenFunction open);

    /// Whether `url` is a well-formed http or https address with a host, or a mailto address.
    [[nodiscard]] static bool isAllowed(const QUrl &url);
    /// Why `url` may not be opened; none when it may.
    [[nodiscard]] static std::optional<Error> refusal(const QUrl &url);
    /// Opens `url` when it is allowed; none on success, else the reason it was not opened.
    std::optional<Error> open(const QUrl &url) const;

    /// The user-facing English message of an error.
    [[nodiscard]] static QString message(Error error);

private:
    OpenFunction m_open;
};
