@doc The weather card: the forecast and when it was fetched, the temperature unit, the places
@doc that count as set up, and the card's refresh and set-up actions.

weather
weatherUpdatedAt
weatherUsesFahrenheit
weatherCity
city
useCurrentLocation

@action refreshWeather()
@action openDashboardPage(const QString &section)
