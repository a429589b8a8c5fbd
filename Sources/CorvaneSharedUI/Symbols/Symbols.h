#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The symbol font for QML, as the singleton `Symbols`: the font family and the glyph text of
/// a symbol name. The `Symbol` view draws with it.
class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    /// Where Debian's fonts-material-design-icons-iconfont puts the font.
    static constexpr auto fontPath = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    static constexpr auto fontFamily = "Material Icons";

    /// Makes sure the font is known to the application, once.
    explicit Symbols(QObject *parent = nullptr);

    [[nodiscard]] QString family() const { return m_family; }
    /// The text that draws `name` in `family`; the neutral glyph, with one warning per name,
    /// for a name without a glyph.
    Q_INVOKABLE [[nodiscard]] QString glyph(const QString &name);

private:
    QString m_family;
    QSet<QString> m_warned;
};
