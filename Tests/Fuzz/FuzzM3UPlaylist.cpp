// Playlists come from any web address or file the user names: any bytes give channels the
// list may name (no local file chosen by a remote list, logos only over https or from a local
// list), each with a name and an absolute address, or a clear failure.

#include "CorvaneServices/Media/M3ULoader.h"
#include "CorvaneServices/Media/M3UParser.h"
#include "FuzzTarget.h"

using namespace Qt::StringLiterals;

namespace {

void checkChannels(QByteArrayView bytes, const QUrl &source)
{
    const M3ULoader::Result result = M3ULoader::channels(bytes, source);
    if (!result)
        return;
    FuzzTarget::check(!result->isEmpty(), "a playlist read as no channels without a failure");
    const bool local = source.isLocalFile();
    for (const M3UChannel &channel : *result) {
        FuzzTarget::check(!channel.name.isEmpty(), "a channel without a name");
        FuzzTarget::check(channel.url.isValid() && !channel.url.isRelative(), "a channel address that is not absolute");
        if (!local) {
            FuzzTarget::check(!channel.url.isLocalFile(), "a remote list chose a local file");
            if (channel.logo)
                FuzzTarget::check(channel.logo->scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0,
                                  "a remote list's logo not over https");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    static const QUrl remote(u"https://lists.example.com/tv/all.m3u8"_s);
    static const QUrl local = QUrl::fromLocalFile(u"/home/ada/Music/list.m3u"_s);
    checkChannels(bytes, remote);
    checkChannels(bytes, local);

    // A playlist without an address of its own: relative entries have nothing to resolve against.
    const QString text = QString::fromUtf8(bytes);
    for (const M3UChannel &channel : M3UParser::parse(text, std::nullopt))
        FuzzTarget::check(!channel.name.isEmpty(), "a channel without a name");
    Q_UNUSED(M3UParser::isHLSStream(text));
    Q_UNUSED(M3UParser::nameFromAddress(QUrl(text, QUrl::TolerantMode)));
    return 0;
}
