#pragma once

#include <QtCore/QString>

/// How the weather shows a forecast's figures, the same on the card, the Overview, the editor
/// section and the lock screen: pure functions of their arguments, safe on any thread.
namespace WeatherDisplay {

/// The symbol name views draw for a condition code; every code has one.
[[nodiscard]] QString symbol(qint64 code);
/// The English condition word for a code ("Partly cloudy"); every code has one.
[[nodiscard]] QString condition(qint64 code);
/// Whole degrees to show for `celsius`, in Fahrenheit when asked, halves away from zero.
/// Not a number gives 0; values past the 64-bit range give its ends.
[[nodiscard]] qint64 displayTemp(double celsius, bool useFahrenheit);

} // namespace WeatherDisplay
