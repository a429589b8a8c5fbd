/*
 * Holds the remembrance texts and works out which one is due at a given instant. The lists and
 * single items are function-local statics, built on first use and handed out by reference for the
 * rest of the process. rotating() depends on nothing but the date and the slot length:
 * slotNumber() counts periods, rotatingIndex() wraps that count to the list and rotating() looks
 * the item up.
 */
#include "Remembrance.h"

using namespace Qt::StringLiterals;

// The Arabic is written for the Uthmani script: alef wasla (U+0671), the small high head of
// khah (U+06E1) as sukun and small yeh (U+06E6), exactly as the font expects them.

const QList<Remembrance> &Remembrance::adhkar()
{
    static const QList<Remembrance> items{
        {u"سُبۡحَانَ ٱللَّهِ"_s, u"SubhanAllah"_s, u"Glory be to Allah"_s, std::nullopt},
        {u"ٱلۡحَمۡدُ لِلَّهِ"_s, u"Alhamdulillah"_s, u"All praise is due to Allah"_s, std::nullopt},
        {u"ٱللَّهُ أَكۡبَرُ"_s, u"Allahu Akbar"_s, u"Allah is the Greatest"_s, std::nullopt},
        {u"لَآ إِلَٰهَ إِلَّا ٱللَّهُ"_s, u"La ilaha illallah"_s, u"There is no god but Allah"_s, std::nullopt},
        {u"أَسۡتَغۡفِرُ ٱللَّهَ"_s, u"Astaghfirullah"_s, u"I seek Allah's forgiveness"_s, std::nullopt},
        {u"سُبۡحَانَ ٱللَّهِ وَبِحَمۡدِهِۦ"_s, u"SubhanAllahi wa bihamdihi"_s, u"Glory be to Allah and praise Him"_s, std::nullopt},
        {u"لَا حَوۡلَ وَلَا قُوَّةَ إِلَّا بِٱللَّهِ"_s, u"La hawla wa la quwwata illa billah"_s, u"There is no power and no strength except with Allah"_s, std::nullopt},
    };
    return items;
}

const QList<Remembrance> &Remembrance::quotes()
{
    static const QList<Remembrance> items;
    return items;
}

const QList<Remembrance> &Remembrance::rotatingList()
{
    static const QList<Remembrance> items = adhkar() + quotes();
    return items;
}

const Remembrance &Remembrance::bismillah()
{
    static const Remembrance item{u"بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"_s, u"Bismillāh ir-Raḥmān ir-Raḥīm"_s, u"In the name of Allah, the Most Gracious, the Most Merciful"_s, std::nullopt};
    return item;
}

const Remembrance &Remembrance::salam()
{
    static const Remembrance item{u"ٱلسَّلَامُ عَلَيۡكُمۡ"_s, u"Assalamualaikum"_s, u"Peace be upon you"_s, std::nullopt};
    return item;
}

qint64 Remembrance::slotNumber(const QDateTime &date, qint64 slot)
{
    // Rounded down, so a date before 1970 is in a negative slot.
    const qint64 seconds = date.toSecsSinceEpoch();
    qint64 number = seconds / slot;
    // Division truncates towards zero, so a negative time inside a slot needs one step down: with
    // 1800-second slots, -1 gives 0 and becomes -1, while -1800 divides evenly and stays -1.
    if (seconds % slot != 0 && seconds < 0)
        --number;
    return number;
}

qsizetype Remembrance::rotatingIndex(const QDateTime &date, qint64 slot)
{
    const qsizetype count = rotatingList().size();
    if (slot <= 0)
        return 0;
    // The list holds at least the seven phrases, so the modulo never divides by zero.
    const qint64 index = slotNumber(date, slot) % count;
    // The remainder keeps the sign of the slot number: with seven items, slot -1 gives -1 and
    // becomes 6, the last item.
    return index < 0 ? index + count : index;
}

const Remembrance &Remembrance::rotating(const QDateTime &date, qint64 slot)
{
    return rotatingList().at(rotatingIndex(date, slot));
}
