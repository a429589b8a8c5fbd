/*
 * Makes the icon font available at construction and turns each symbol name into a string of one
 * code point, falling back to the neutral one for names the catalog does not hold.
 */
#include "Symbols.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "SymbolCatalog.h"

#include <QtGui/QFontDatabase>

CORVANE_LOGGING_CATEGORY(lcSymbols, "Symbols")

Symbols::Symbols(QObject *parent)
    : QObject(parent)
    , m_family(QString::fromLatin1(fontFamily))
{
    if (QFontDatabase::hasFamily(m_family))
        return;
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontPath));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A failed registration returns id -1, which has no families, so this check covers it;
    // m_family then keeps its default.
    if (families.isEmpty()) {
        qCWarning(lcSymbols) << "the symbol font is missing:" << fontPath;
        return;
    }
    m_family = families.constFirst();
}

QString Symbols::glyph(const QString &name)
{
    auto codepoint = SymbolCatalog::codepoint(name);
    if (!codepoint) {
        if (!m_warned.contains(name)) {
            m_warned.insert(name);
            qCWarning(lcSymbols) << "no glyph for the symbol" << name;
        }
        codepoint = SymbolCatalog::neutralCodepoint;
    }
    const char32_t text[] = {*codepoint};
    return QString::fromUcs4(text, 1);
}

#include "moc_Symbols.cpp"
