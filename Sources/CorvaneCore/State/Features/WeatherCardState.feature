@doc The weather card's share of the place settings, which stay with prayer times: whether a
@doc place counts as set up. The forecast and the card's actions are the weather feature's.

city
useCurrentLocation
