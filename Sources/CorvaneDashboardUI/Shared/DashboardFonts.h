#pragma once

#include <QtCore/QObject>
#include <QtGui/QFont>
#include <QtQml/qqmlregistration.h>

/// The Dashboard's text styles, as the QML singleton `DashboardFonts`, in the desktop's
/// family: headings, callout (the body of cards), captions.
class DashboardFonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont body READ body CONSTANT FINAL)
    Q_PROPERTY(QFont headline READ headline CONSTANT FINAL)
    Q_PROPERTY(QFont callout READ callout CONSTANT FINAL)
    Q_PROPERTY(QFont caption READ caption CONSTANT FINAL)
    Q_PROPERTY(QFont caption2 READ caption2 CONSTANT FINAL)
    Q_PROPERTY(QFont subheadline READ subheadline CONSTANT FINAL)
    Q_PROPERTY(QFont title3 READ title3 CONSTANT FINAL)

public:
    using QObject::QObject;

    static constexpr int bodySize = 13;
    static constexpr int headlineSize = 13;
    static constexpr int calloutSize = 12;
    static constexpr int captionSize = 10;
    static constexpr int caption2Size = 10;
    static constexpr int subheadlineSize = 11;
    static constexpr int title3Size = 15;

    [[nodiscard]] static QFont body() { return sized(bodySize); }
    [[nodiscard]] static QFont headline() { return sized(headlineSize, QFont::Bold); }
    [[nodiscard]] static QFont callout() { return sized(calloutSize); }
    [[nodiscard]] static QFont caption() { return sized(captionSize); }
    [[nodiscard]] static QFont caption2() { return sized(caption2Size); }
    [[nodiscard]] static QFont subheadline() { return sized(subheadlineSize); }
    [[nodiscard]] static QFont title3() { return sized(title3Size); }

private:
    [[nodiscard]] static QFont sized(int pixels, QFont::Weight weight = QFont::Normal)
    {
        QFont font;
        font.setPixelSize(pixels);
        font.setWeight(weight);
        return font;
    }
};
