#include "KeyText.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace KeyText {

namespace {

constexpr quint32 firstFunctionKey = 0xffbe; // F1
constexpr int functionKeys = 35;

} // namespace

Expected<quint32, QString> keysym(const QString &name)
{
    static const QHash<QString, quint32> named{
        {u"ctrl"_s, 0xffe3},   {u"control"_s, 0xffe3}, {u"shift"_s, 0xffe1},     {u"alt"_s, 0xffe9},
        {u"option"_s, 0xffe9}, {u"super"_s, 0xffeb},   {u"meta"_s, 0xffeb},      {u"cmd"_s, 0xffe3},
        {u"command"_s, 0xffe3}, {u"return"_s, 0xff0d}, {u"enter"_s, 0xff0d},     {u"tab"_s, 0xff09},
        {u"escape"_s, 0xff1b}, {u"esc"_s, 0xff1b},     {u"backspace"_s, 0xff08}, {u"delete"_s, 0xffff},
        {u"space"_s, 0x20},    {u"home"_s, 0xff50},    {u"left"_s, 0xff51},      {u"up"_s, 0xff52},
        {u"right"_s, 0xff53},  {u"down"_s, 0xff54},    {u"pageup"_s, 0xff55},    {u"pagedown"_s, 0xff56},
        {u"end"_s, 0xff57},    {u"insert"_s, 0xff63}};
    const QString lower = name.toLower().remove(u'_');
    if (const auto found = named.constFind(lower); found != named.constEnd())
        return *found;
    // Past F35 the keysyms are Shift, Control, Caps Lock, Meta, Alt, Super and Hyper: a number
    // that reached them would press a modifier under a function key's name.
    static const QRegularExpression functionKey(u"^f([1-9][0-9]*)$"_s);
    if (const QRegularExpressionMatch match = functionKey.match(lower); match.hasMatch()) {
        const int number = match.captured(1).size() <= 2 ? match.captured(1).toInt() : 0;
        if (number < 1 || number > functionKeys)
            return u"There is no function key "_s + name + u": function keys run from F1 to F35."_s;
        return firstFunctionKey + quint32(number - 1);
    }
    if (lower.size() > 1 && lower.startsWith(u'f') && lower.at(1) != u'f'
        && QStringView(lower).mid(1).toInt() != 0)
        return u"The key "_s + name + u" is not written as a function key is: F and its number, without leading "
                                      u"zeros or signs."_s;
    if (name.size() == 1 && name.at(0).unicode() >= 0x20 && name.at(0).unicode() <= 0x7e)
        return quint32(name.at(0).toLower().unicode());
    return u"No key is named \""_s + name + u"\"."_s;
}

Expected<QList<quint32>, QString> keysyms(const QStringList &names)
{
    QList<quint32> result;
    for (const QString &name : names) {
        const Expected<quint32, QString> one = keysym(name);
        if (!one)
            return one.error();
        result.append(one.value());
    }
    return result;
}

bool isControl(quint32 keysym)
{
    return keysym == 0xffe3 || keysym == 0xffe4;
}

bool isAlt(quint32 keysym)
{
    return keysym == 0xffe9 || keysym == 0xffea || keysym == 0xfe03;
}

bool isSuper(quint32 keysym)
{
    // Meta_L/R, Super_L/R, Hyper_L/R
    return keysym >= 0xffe7 && keysym <= 0xffee && keysym != 0xffe9 && keysym != 0xffea;
}

bool isFunctionKey(quint32 keysym)
{
    return keysym >= firstFunctionKey && keysym < firstFunctionKey + functionKeys;
}

bool isLineKey(quint32 keysym)
{
    return keysym == 0xff0d || keysym == 0xff8d || keysym == 0xff0a;
}

bool isConsoleKey(quint32 keysym)
{
    // XF86Switch_VT_1 to _12, Terminate_Server
    return (keysym >= 0x1008fe01 && keysym <= 0x1008fe0c) || keysym == 0xfed5;
}

} // namespace KeyText
