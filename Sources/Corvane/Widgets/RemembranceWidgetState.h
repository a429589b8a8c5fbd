#pragma once

#include "DesktopWidgetState.h"
#include "Remembrance.h"

/// A remembrance widget: one Arabic text with its transliteration, meaning and source, and
/// the type sizes of the widget's family.
class RemembranceWidgetState : public DesktopWidgetState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString arabic MEMBER m_arabic NOTIFY itemChanged FINAL)
    Q_PROPERTY(QString transliteration MEMBER m_transliteration NOTIFY itemChanged FINAL)
    Q_PROPERTY(QString meaning MEMBER m_meaning NOTIFY itemChanged FINAL)
    /// Empty when the item has no source.
    Q_PROPERTY(QString source MEMBER m_source NOTIFY itemChanged FINAL)
    Q_PROPERTY(int arabicSize READ arabicSize NOTIFY familyChanged FINAL)
    Q_PROPERTY(double arabicLineSpacing READ arabicLineSpacing NOTIFY familyChanged FINAL)
    Q_PROPERTY(int transliterationSize READ transliterationSize NOTIFY familyChanged FINAL)
    Q_PROPERTY(int spacing READ spacing NOTIFY familyChanged FINAL)
    Q_PROPERTY(bool showsMeaning READ showsMeaning NOTIFY familyChanged FINAL)
    /// The Quran font's family when it is available, else the application's font family.
    Q_PROPERTY(QString arabicFamily READ arabicFamily CONSTANT FINAL)

public:
    using DesktopWidgetState::DesktopWidgetState;

    void show(const Remembrance &item);

    [[nodiscard]] int arabicSize() const;
    [[nodiscard]] double arabicLineSpacing() const { return arabicSize() * 0.15; }
    [[nodiscard]] int transliterationSize() const { return family() == Small ? 11 : 13; }
    [[nodiscard]] int spacing() const { return family() == Small ? 6 : 10; }
    [[nodiscard]] bool showsMeaning() const { return family() != Small; }
    [[nodiscard]] QString arabicFamily() const;
    /// The largest size, from arabicSize() down to 40 % of it, at which `text` in `fontFamily`
    /// (empty for the application's font) wraps into at most two lines of `width` that fit
    /// `height`; 40 % when none does (the view then cuts the second line).
    Q_INVOKABLE [[nodiscard]] int fittedArabicSize(const QString &text, const QString &fontFamily, qreal width,
                                                   qreal height) const;

signals:
    void itemChanged();

private:
    QString m_arabic;
    QString m_transliteration;
    QString m_meaning;
    QString m_source;
};
