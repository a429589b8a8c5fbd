/*
 * Builds the uptime rows by pairing each watched address with its stored result, and tests typed
 * addresses with the service's own normalisation; a null state gives an empty section.
 */
#include "UptimeEditorTexts.h"

#include "CorvaneServices/Business/UptimeService.h"

UptimeEditorContent UptimeEditorTexts::uptime(UptimeFeatureState *state)
{
    const UptimeState uptime = state ? state->uptime() : UptimeState();
    UptimeEditorContent content;
    for (const QString &address : uptime.sites) {
        UptimeEditorSite site{.address = address, .label = UptimeService::displayName(address)};
        const auto result = uptime.results.constFind(address);
        // An address without a result still gets its row, with hasResult false.
        site.hasResult = result != uptime.results.cend();
        if (site.hasResult) {
            site.up = result->isUp;
            // A failure that carries no error text reads "Down".
            site.text = result->isUp ? tr("Up") : result->error.value_or(tr("Down"));
        }
        content.sites.append(site);
    }
    content.checkEnabled = !uptime.sites.isEmpty() && !uptime.busy;
    return content;
}

bool UptimeEditorTexts::uptimeAccepts(const QString &typed)
{
    return UptimeService::normalized(typed).has_value();
}

#include "moc_UptimeEditorTexts.cpp"
#include "moc_UptimeEditorContent.cpp"
#include "moc_UptimeEditorSite.cpp"
