/*
 * Checks a link's form and scheme, and hands it to an injected opener only after it passes.
 * isAllowed() and open() both decide through refusal(), so the answer given beforehand matches
 * what opening does. An error leaves as a value, which message() turns into a localized sentence.
 */
#include "LinkOpener.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtGui/QDesktopServices>

#include <utility>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcLinkOpener, "LinkOpener")

LinkOpener::LinkOpener() : LinkOpener(&QDesktopServices::openUrl) { }

LinkOpener::LinkOpener(OpenFunction open) : m_open(std::move(open)) { }

std::optional<LinkOpener::Error> LinkOpener::refusal(const QUrl &url)
{
    // A relative address such as "example.org/page" can parse as valid but has no scheme, so it
    // ends here as invalid, not as notAllowed.
    if (url.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return Error::invalid;
    // QUrl keeps schemes in lower case, so "HTTPS:" is read as "https".
    const QString scheme = url.scheme();
    if (scheme == "http"_L1 || scheme == "https"_L1) {
        if (url.host().isEmpty())
            return Error::invalid;
        return std::nullopt;
    }
    if (scheme == "mailto"_L1) {
        // The recipient has to stand in the path: "mailto:" and "mailto:?subject=x" both have an
        // empty path and are refused.
        if (url.path().isEmpty())
            return Error::invalid;
        return std::nullopt;
    }
    return Error::notAllowed;
}

bool LinkOpener::isAllowed(const QUrl &url)
{
    return !refusal(url);
}

std::optional<LinkOpener::Error> LinkOpener::open(const QUrl &url) const
{
    if (const std::optional<Error> refused = refusal(url)) {
        // The scheme only: the rest of an address may carry tokens.
        qCInfo(lcLinkOpener) << "refused a link with the scheme" << url.scheme();
        return refused;
    }
    // An empty function counts as a failure; calling it would throw std::bad_function_call.
    if (!m_open || !m_open(url)) {
        qCWarning(lcLinkOpener) << "no application opened a" << url.scheme() << "link";
        return Error::failed;
    }
    return std::nullopt;
}

QString LinkOpener::message(Error error)
{
    switch (error) {
    case Error::notAllowed:
        return localized(CORVANE_TR_NOOP("Corvane only opens web and mail links."));
    case Error::invalid:
        return localized(CORVANE_TR_NOOP("This link is not a valid web or mail address."));
    case Error::failed:
        return localized(CORVANE_TR_NOOP("No application could open this link."));
    }
    return {};
}
