@doc The feed band: the followed feed's address, title and items, the model's sentence and
@doc whether a fetch runs, and the band's feed actions and the link opener.

rssFeedURL
rssItems
rssFeedTitle
rssStatus
rssBusy

@action setRSSFeed(const QString &text)
@action refreshRSS()
@action openWebPage(const QString &text)
