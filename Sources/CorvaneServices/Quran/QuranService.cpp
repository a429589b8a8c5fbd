#include "QuranService.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Replies of the text service; only the keys read here matter.
struct SurahListReply {
    QList<QuranSurah> data;
    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &SurahListReply::data)}; }
};

struct SurahReply {
    QuranSurahDetail data;
    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &SurahReply::data)}; }
};

struct TranslatedAyah {
    qint64 number = 0;
    std::optional<qint64> numberInSurah;
    QString text;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("number", &TranslatedAyah::number),
                          Json::field("numberInSurah", &TranslatedAyah::numberInSurah),
                          Json::field("text", &TranslatedAyah::text)};
    }
};

struct TranslatedSurah {
    QList<TranslatedAyah> ayahs;
    static constexpr auto jsonFields() { return std::tuple{Json::field("ayahs", &TranslatedSurah::ayahs)}; }
};

struct TranslationReply {
    TranslatedSurah data;
    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &TranslationReply::data)}; }
};

QuranResult<QList<QuranSurah>> unwrap(SurahListReply reply)
{
    return std::move(reply.data);
}

QuranResult<QuranSurahDetail> unwrap(SurahReply reply)
{
    return std::move(reply.data);
}

QuranResult<QuranTranslationText> unwrap(TranslationReply reply)
{
    QuranTranslationText translation;
    for (TranslatedAyah &ayah : reply.data.ayahs) {
        const qint64 key = ayah.numberInSurah.value_or(ayah.number);
        if (!translation.texts.contains(key))
            translation.texts.insert(key, std::move(ayah.text));
    }
    return translation;
}

bool isHttps(const QUrl &address)
{
    return address.isValid() && address.scheme() == u"https" && !address.host().isEmpty();
}

/// GETs `url` and reads the accepted body as a Reply on a worker thread. Takes everything by
/// value: it outlives the service that started it.
template <typename Reply>
auto fetch(QUrl url) -> QCoro::Task<decltype(unwrap(std::declval<Reply>()))>
{
    using Result = decltype(unwrap(std::declval<Reply>()));
    if (!url.isValid())
        co_return QuranServiceError::badAddress;
    WebRequest request{.url = url};
    request.limits = NetShared::Limits{.request = 60s, .resource = 60s, .maxBodyBytes = QuranService::maxBodyBytes};
    QCoro::Task<NetResult<QByteArray>> sending = WebClient::jsonBody(std::move(request), QByteArrayLiteral("GET"), {});
    const NetResult<QByteArray> body = co_await std::move(sending);
    if (!body)
        co_return QuranServiceErrors::from(body.error());
    QByteArray bytes = *body;
    QFuture<Result> decoding = QtConcurrent::run(ApplicationPool::current(), [bytes = std::move(bytes)]() -> Result {
        NetResult<Reply> reply = WebClient::decodeBody<Reply>(bytes);
        if (!reply)
            return QuranServiceErrors::from(reply.error());
        return unwrap(std::move(reply).value());
    });
    Result decoded = co_await decoding;
    co_return decoded;
}

} // namespace

QUrl QuranService::defaultTextAddress()
{
    return QUrl(u"https://api.alquran.cloud"_s);
}

QUrl QuranService::defaultAudioAddress()
{
    return QUrl(u"https://cdn.islamic.network"_s);
}

QuranService::QuranService(QUrl textAddress, QUrl audioAddress)
    : m_textAddress(std::move(textAddress))
    , m_audioAddress(std::move(audioAddress))
{
}

QuranService::~QuranService() = default;

QCoro::Task<QuranResult<QList<QuranSurah>>> QuranService::surahs() const
{
    const QUrl url = isHttps(m_textAddress) ? WebClient::endpoint(m_textAddress, u"/v1/surah") : QUrl();
    return fetch<SurahListReply>(url);
}

QCoro::Task<QuranResult<QuranSurahDetail>> QuranService::surah(qint64 number) const
{
    const QUrl url = isHttps(m_textAddress)
        ? WebClient::endpoint(m_textAddress, u"/v1/surah/%1/%2"_s.arg(number).arg(uthmaniEdition))
        : QUrl();
    return fetch<SurahReply>(url);
}

QCoro::Task<QuranResult<QuranTranslationText>> QuranService::translation(qint64 number, QString edition) const
{
    // The edition is one path segment whatever it holds, so it cannot reach another path.
    const QUrl url = isHttps(m_textAddress) && !edition.isEmpty()
        ? WebClient::endpoint(m_textAddress, u"/v1/surah/%1/%2"_s.arg(number).arg(WebClient::pathSegment(edition)))
        : QUrl();
    return fetch<TranslationReply>(url);
}

std::optional<QUrl> QuranService::recitationURL(qint64 globalAyah, QuranReciter reciter) const
{
    if (globalAyah < 1 || globalAyah > 6236 || !isHttps(m_audioAddress))
        return std::nullopt;
    const QUrl url = WebClient::endpoint(
        m_audioAddress, u"/quran/audio/128/%1/%2.mp3"_s.arg(toRaw(reciter)).arg(globalAyah));
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QString arabicIndicNumerals(qint64 number)
{
    if (number < 0)
        return {};
    QString digits = QString::number(number);
    for (QChar &digit : digits)
        digit = QChar(u'\u0660' + (digit.unicode() - u'0'));
    return digits;
}
