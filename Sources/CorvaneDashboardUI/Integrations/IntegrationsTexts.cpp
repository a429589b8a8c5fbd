/*
 * Decides what credential rows and the delivery form say, copy and accept, from their arguments
 * alone, with no state kept between calls. Validity is delegated to DeliveryService's parsers, and
 * each field's caption is chosen by the same test that judges the field, so text and verdict
 * cannot disagree. A token row's indicator is picked by comparing the check's outcome with fixed
 * words, then by whether a credential is stored.
 */
#include "IntegrationsTexts.h"

#include "CorvaneFeatures/Kit/CredentialCheckWords.h"
#include "CorvaneFeatures/Kit/SecretClipboard.h"
#include "CorvaneServices/Business/DeliveryService.h"

using namespace Qt::StringLiterals;

QString IntegrationsTexts::copyValue(const QString &text, const QString &stored)
{
    return text.isEmpty() ? stored : text;
}

void IntegrationsTexts::copySecret(const QString &text)
{
    // An empty text leaves the clipboard as it was instead of clearing it.
    if (!text.isEmpty())
        SecretClipboard::copy(text);
}

// The outcome is tested first, so "Invalid" with a stored credential gives the triangle in the
// warning tone, not "Saved". Outcomes other than "Connected", "Invalid" and the unreachable words
// get the triangle in the secondary tone.
TokenIndicator IntegrationsTexts::tokenIndicator(const QString &status, bool configured)
{
    // Every outcome a feature writes has words; no check leaves none.
    if (!status.isEmpty()) {
        // Exact words only: "connected" in lower case is any other text.
        const bool connected = status == "Connected"_L1;
        // Unreached says nothing of the token: no warning, only that the check did not happen.
        const bool unreached = status == CredentialCheckWords::outcome(CredentialCheck::unreachable);
        return {.visible = true,
                .text = status,
                .symbol = connected   ? u"checkmark.seal.fill"_s
                          : unreached ? u"wifi.exclamationmark"_s
                                      : u"exclamationmark.triangle.fill"_s,
                .tone = connected ? TokenTone::Positive : status == "Invalid"_L1 ? TokenTone::Warning : TokenTone::Secondary};
    }
    if (configured)
        return {.visible = true, .text = tr("Saved"), .symbol = u"key.fill"_s, .tone = TokenTone::Secondary};
    return {.visible = false, .tone = TokenTone::Secondary};
}

bool IntegrationsTexts::repositorySavable(const QString &text)
{
    // Empty is let through before parsing, so the field can be cleared and saved.
    return text.isEmpty() || DeliveryService::githubRepository(text).has_value();
}

QString IntegrationsTexts::repositoryCaption(const QString &text)
{
    return repositorySavable(text) ? tr("Follow Actions runs for one repository. Your token needs access to its Actions.")
                                   : tr("Use owner/repository, without a URL, query, or extra path.");
}

bool IntegrationsTexts::gitLabHostValid(const QString &text)
{
    // Unlike the repository field, an empty host gets no exemption here; the parser alone decides.
    return DeliveryService::gitlabBaseURL(text).has_value();
}

QString IntegrationsTexts::gitLabHostCaption(const QString &text)
{
    return gitLabHostValid(text) ? tr("gitlab.com or self-managed. Save the host and its token together below.")
                                 : tr("Enter an HTTPS host without a path, username, or query.");
}

QString IntegrationsTexts::deliveryHeader(const QString &only)
{
    return only.isEmpty() ? tr("Connect your delivery accounts") : tr("Account");
}

QString IntegrationsTexts::deliveryFootnote()
{
    return tr("Read-only activity from your accounts, stored securely in your system keyring. GitHub: classic token "
              "with repo and notifications access. GitLab: read_api on your configured host. Jira Cloud: email, API "
              "token, and your https://name.atlassian.net workspace.");
}

#include "moc_IntegrationsTexts.cpp"
