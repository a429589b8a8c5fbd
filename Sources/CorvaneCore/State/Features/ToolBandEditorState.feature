@doc The tool band sections of the module editor: translation, AirDrop staging and the feed, with
@doc the tools' actions.

translateSource
translateTarget
translateResult
airDropCount
airDropPending
rssFeedURL
rssFeedTitle
rssItems
rssBusy

@action openAirDropPicker()
@action typeRSSFeed(const QString &text)
@action refreshRSS()
@action openPrivacySettings(const QString &anchor)
