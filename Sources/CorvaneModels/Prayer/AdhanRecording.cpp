#include "AdhanRecording.h"

using namespace Qt::StringLiterals;

namespace {

QList<AdhanRecording> makeRecordings()
{
    const QString sunni = u"https://praytimes.org/audio/sunni/"_s;
    const QString aladhan = u"https://cdn.aladhan.com/audio/adhans/"_s;
    const auto recording = [](QString id, QString name, const QString &url) {
        return AdhanRecording{std::move(id), std::move(name), QUrl(url, QUrl::StrictMode)};
    };
    return {
        recording(u"abdul-basit"_s, u"Abdul Basit"_s, sunni + u"Abdul-Basit.mp3"_s),
        recording(u"adhan-madinah"_s, u"Adhan Madinah"_s, sunni + u"Adhan-Madinah.mp3"_s),
        recording(u"adhan-makkah"_s, u"Adhan Makkah"_s, sunni + u"Adhan-Makkah.mp3"_s),
        recording(u"adhan-egypt"_s, u"Adhan Egypt"_s, sunni + u"Adhan-Egypt.mp3"_s),
        recording(u"aladhan-mishary-rashid-alafasy"_s, u"Mishary Rashid Alafasy"_s, aladhan + u"a1.mp3"_s),
        recording(u"aladhan-ozcan-turkey"_s, u"Hafiz Mustafa Özcan (Turkey)"_s, aladhan + u"a2.mp3"_s),
        recording(u"aladhan-karl-jenkins"_s, u"Karl Jenkins — The Armed Man"_s, aladhan + u"a3.mp3"_s),
        recording(u"aladhan-mansour-dubai"_s, u"Mansour Al-Zahrani (Dubai)"_s, aladhan + u"a4.mp3"_s),
        recording(u"aladhan-mansour-2"_s, u"Mansour Al-Zahrani (2)"_s, aladhan + u"a7.mp3"_s),
        recording(u"aladhan-mansour-1"_s, u"Mansour Al-Zahrani (1)"_s, aladhan + u"a9.mp3"_s),
        recording(u"aladhan-nasser"_s, u"Nasser Al-Qatami"_s, aladhan + u"a11-nasser-al-qatami.mp3"_s),
    };
}

} // namespace

const QList<AdhanRecording> &AdhanRecording::prayTimes()
{
    static const QList<AdhanRecording> recordings = makeRecordings();
    return recordings;
}

size_t qHash(const AdhanRecording &recording, size_t seed) noexcept
{
    return qHashMulti(seed, recording.id, recording.name, recording.url);
}
