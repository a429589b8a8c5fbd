/*
 * Reads a picked text digit by digit into one number that becomes a colour, and chooses the header
 * label from the confirmation flag and the picks.
 */
#include "ColorPickerCardLogic.h"

QColor ColorPickerCardLogic::color(const QString &hex)
{
    QStringView digits = QStringView(hex).mid(1);
    if (digits.startsWith(u'+'))
        digits = digits.mid(1);
    quint32 value = 0;
    // An empty text or a lone "#" leaves no digits, so it counts as unreadable.
    bool readable = !digits.isEmpty();
    for (const QChar c : digits) {
        const int digit = c >= u'0' && c <= u'9'   ? c.unicode() - u'0'
                          : c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                   : -1;
        // Eight digits at most fit in 32 bits; leading zeros do not count.
        if (digit < 0 || (value >> 28) != 0) {
            readable = false;
            break;
        }
        value = value << 4 | quint32(digit);
    }
    if (!readable)
        value = 0;
    // Bits above the low 24 are ignored: "#FF8000" and "#80FF8000" both give 255, 128, 0.
    return QColor::fromRgb(int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff));
}

QString ColorPickerCardLogic::headerText(bool copied, ColorPickerState *colorPicker)
{
    // A null state acts as an empty list, so only "COPIED" can still show.
    return headerText(copied, colorPicker ? colorPicker->pickedColors() : QStringList());
}

QString ColorPickerCardLogic::headerText(bool copied, const QStringList &picks)
{
    if (copied)
        return QStringLiteral("COPIED");
    return picks.isEmpty() ? QString() : picks.constFirst();
}

#include "moc_ColorPickerCardLogic.cpp"
