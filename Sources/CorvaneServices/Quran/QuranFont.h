#pragma once

#include <QtCore/QString>

class QuranFontLoader;

/// The typeface the Quran's Arabic text is drawn in (Amiri Quran, carried in the resources).
/// The views draw with it when `isAvailable()`, else with the system font, and pass the text
/// through `displayText()` first.
namespace QuranFont {

inline constexpr QStringView family = u"Amiri Quran";
inline constexpr QStringView resourcePath = u":/corvane/Quran/AmiriQuran.ttf";

/// Makes the typeface usable by this process only; once, however often it is called. The
/// application calls it after the notch's first frame, from the GUI thread.
void registerFont();
/// Whether the typeface is usable: registers it first when that has not happened yet, then
/// decides once and never asks again. From the GUI thread.
[[nodiscard]] bool isAvailable();
/// `text` with the marks swapped that the typeface draws differently (sukun drawn as the
/// small dotless khah head, the small rounded zero as sukun); only for drawing, never stored.
[[nodiscard]] QString displayText(QStringView text);

/// The application's loader, behind the functions above.
[[nodiscard]] const QuranFontLoader &loader();

} // namespace QuranFont
