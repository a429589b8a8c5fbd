#include "QuranFontLoader.h"

#include <QtCore/QFile>
#include <QtGui/QFontDatabase>

QuranFontLoader::QuranFontLoader(QString fontPath, QString family)
    : m_fontPath(std::move(fontPath))
    , m_family(std::move(family))
{
}

void QuranFontLoader::registerFont() const
{
    // Once: each addition lays every text out again, and a second copy adds nothing.
    std::call_once(m_registered, [this] {
        if (QFile::exists(m_fontPath))
            QFontDatabase::addApplicationFont(m_fontPath);
    });
}

bool QuranFontLoader::isAvailable() const
{
    std::call_once(m_probed, [this] { m_available = QFontDatabase::families().contains(m_family); });
    return m_available;
}
