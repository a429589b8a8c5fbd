/*
 * Shares one loader across the process and adapts Quran text for drawing in its typeface.
 */
#include "QuranFont.h"

#include "QuranFontLoader.h"

namespace QuranFont {

const QuranFontLoader &loader()
{
    static const QuranFontLoader shared(resourcePath.toString(), family.toString());
    return shared;
}

void registerFont()
{
    loader().registerFont();
}

bool isAvailable()
{
    // Registration must come first, because the loader keeps its first answer about the family.
    loader().registerFont();
    return loader().isAvailable();
}

QString displayText(QStringView text)
{
    QString shown = text.toString();
    // A single pass with else-if keeps the swap from undoing itself: a U+06DF turned into U+0652
    // is not turned again.
    for (QChar &c : shown) {
        if (c == u'\u0652')
            c = u'\u06E1';
        else if (c == u'\u06DF')
            c = u'\u0652';
    }
    return shown;
}

} // namespace QuranFont
