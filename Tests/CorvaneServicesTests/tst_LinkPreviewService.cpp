/*
 * Fetches link previews from a loopback HTTP server and checks the preview that comes back, the
 * picture file it leaves in the cache folder and the requests that reached the server. A typical
 * test registers its answers with route(), builds a service over the current temporary folder,
 * runs the fetch to its end with QCoro::waitFor and then compares. The server is shared by the
 * whole run, while init() clears its request list and makes a fresh folder before each test.
 * Request counts and folder listings therefore describe the current test alone, and a test has to
 * register its routes before it fetches.
 */
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace LinkPreviewServiceTest {

namespace {

// Handed to the service as its clock, so that fetchedAt can be compared for equality instead of
// within a tolerance.
const QDateTime fixedNow = QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);

// Encodes a picture of one colour in memory. The result of save() is not looked at, so a format
// that Qt has no writer for gives empty bytes.
QByteArray encodedImage(int width, int height, const char *format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// The start of a BMP file declaring `width` × `height` pixels, without the pixels.
QByteArray bmpHeader(quint32 width, quint32 height)
{
    // 54 bytes are the 14-byte file header followed by the 40-byte info header. Fields left at
    // zero mean, among other things, uncompressed pixels.
    QByteArray bytes(54, '\0');
    // BMP fields are little-endian on every host, and several lie at unaligned offsets such as 2
    // and 10, so the values are written bytewise through qToLittleEndian.
    auto put32 = [&bytes](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    auto put16 = [&bytes](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file size is worked out in 32 bits. For 10000 × 6000 it is 54 + 180,000,000 =
    // 180,000,054, which fits, and rows of 30,000 bytes need no padding because they divide by
    // four.
    put32(2, 54 + width * height * 3);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    // 24 bits per pixel, which matches the factor of three in the file size above.
    put16(28, 24);
    // The 4096 zero bytes are far fewer than the header promises. A reader can learn the
    // dimensions, but could not fill the picture.
    return bytes + QByteArray(4096, '\0');
}

LoopbackResponse html(const QByteArray &page, int status = 200)
{
    return LoopbackResponse{.status = status, .headers = {{"Content-Type", "text/html; charset=utf-8"}}, .body = page};
}

// The declared type is image/png whatever the bytes are. The tests also send JPEG, BMP and plain
// text through here, so the outcome has to come from the content.
LoopbackResponse picture(const QByteArray &bytes, int status = 200)
{
    return LoopbackResponse{.status = status, .headers = {{"Content-Type", "image/png"}}, .body = bytes};
}

/// The digest name worked out here from the address text, not through the service.
QString digestName(const QString &address)
{
    // SHA-256 gives 32 bytes, so the name is 64 lower-case hex digits plus ".png". Working it out
    // separately means a change to the naming in the service shows up as a failure.
    return QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex())
        + u".png"_s;
}

} // namespace

/// Link previews against a loopback server: which pages give a preview, what happens to the
/// picture, the cache folder and its file names.
class tst_LinkPreviewService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void otherSchemesSendNothing();
    void upperCaseSchemeAccepted();
    void failingPageGivesNothing_data();
    void failingPageGivesNothing();
    void relativePictureStoredAsSmallPng();
    void pictureFailuresDropOnlyThePicture_data();
    void pictureFailuresDropOnlyThePicture();
    void onlyAnUnusablePictureGivesNothing();
    void hugePictureNeverDecoded();
    void readingStopsAfterTheFirstBytes();
    void secondFetchOverwritesTheOneFile();
    void newFolderIsOwnerOnly();
    void storedNamesAreChecked();
    void removingAMissingFileIsSilent();
    void downsamplingGoesThroughTheGivenFunction();
    void destroyedWhileFetching();

private:
    // Each call makes a new service over the same folder, so it can only be used once init() has
    // set m_folder. With no argument the function is empty, and the service does its own
    // downsampling.
    [[nodiscard]] std::unique_ptr<LinkPreviewService> service(LinkPreviewService::Downsample downsample = {}) const
    {
        return std::make_unique<LinkPreviewService>(m_folder->path(), [] { return fixedNow; }, std::move(downsample));
    }
    // Lists plain files directly in the folder, without subfolders or hidden files.
    [[nodiscard]] QStringList storedFiles() const { return QDir(m_folder->path()).entryList(QDir::Files); }

    LoopbackHttpServer m_server;
    // Held by pointer so that init() can replace it. Destroying the old QTemporaryDir deletes its
    // folder and whatever the previous test stored there.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_LinkPreviewService::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, which could not work without a
    // listening server.
    QVERIFY(m_server.listen());
}

void tst_LinkPreviewService::init()
{
    m_server.clearRequests();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void tst_LinkPreviewService::otherSchemesSendNothing()
{
    const auto previews = service();
    for (const QString &address : {u"ftp://127.0.0.1:%1/page"_s, u"file:///etc/hostname"_s, u"qrc:/page"_s}) {
        // Only the ftp address has a place for the port. QString::arg on a text without a
        // placeholder would log a warning, hence the check.
        QVERIFY(!QCoro::waitFor(previews->fetch(QUrl(address.contains(u"%1") ? address.arg(m_server.port()) : address))));
    }
    QVERIFY(m_server.requests().isEmpty());
}

void tst_LinkPreviewService::upperCaseSchemeAccepted()
{
    m_server.route("GET", u"/upper"_s, html("<title>Upper</title>"));
    const auto previews = service();
    // QUrl keeps the scheme in lower case, so scheme() reads "http" here although the address was
    // written in capitals.
    const QUrl address(u"HTTP://127.0.0.1:%1/upper"_s.arg(m_server.port()));
    const std::optional<LinkPreview> preview = QCoro::waitFor(previews->fetch(address));
    QVERIFY(preview);
    QCOMPARE(preview->title.value_or(QString()), u"Upper"_s);
    QCOMPARE(preview->fetchedAt, fixedNow);
    const LoopbackRequest request = m_server.requests().first();
    QCOMPARE(request.header("User-Agent"), QByteArray(LinkPreviewService::userAgent));
    // The line before compares with the service's own constant and would follow any change to it.
    // This one pins the platform part of the text itself.
    QVERIFY(request.header("User-Agent").contains("X11; Linux x86_64"));
    QCOMPARE(request.header("Accept"), QByteArray("text/html"));
}

void tst_LinkPreviewService::failingPageGivesNothing_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    // The error pages carry a title on purpose: with a 200 status that title would be enough for a
    // preview, so only the status can explain the empty result.
    QTest::newRow("404 with a title") << html("<title>Not found</title>", 404);
    QTest::newRow("500 with a title") << html("<title>Broken</title>", 500);
    QTest::newRow("neither title nor picture") << html("<html><body>Hi</body></html>");
    QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
}

void tst_LinkPreviewService::failingPageGivesNothing()
{
    QFETCH(LoopbackResponse, answer);
    m_server.route("GET", u"/failing"_s, answer);
    // The temporary service lives until the end of the full expression, so it is still there while
    // waitFor runs the fetch.
    QVERIFY(!QCoro::waitFor(service()->fetch(m_server.url(u"/failing"))));
    QVERIFY(storedFiles().isEmpty());
}

void tst_LinkPreviewService::relativePictureStoredAsSmallPng()
{
    // The picture address is relative to the page: "../media/wide.jpg" seen from /articles/story
    // is /media/wide.jpg, the second route. The title holds an entity to show that it is decoded.
    m_server.route("GET", u"/articles/story"_s,
                   html("<head><meta property=\"og:title\" content=\"Story &amp; more\">"
                        "<meta property=\"og:image\" content=\"../media/wide.jpg\"></head>"));
    m_server.route("GET", u"/media/wide.jpg"_s, picture(encodedImage(1600, 900, "JPG")));
    const auto previews = service();
    const QUrl page = m_server.url(u"/articles/story");
    const std::optional<LinkPreview> preview = QCoro::waitFor(previews->fetch(page));
    QVERIFY(preview);
    QCOMPARE(preview->title.value_or(QString()), u"Story & more"_s);
    // The file is named after the address of the page, not that of the picture.
    QCOMPARE(preview->imageFile.value_or(QString()), digestName(u"http://127.0.0.1:%1/articles/story"_s.arg(m_server.port())));
    QCOMPARE(storedFiles(), QStringList{*preview->imageFile});

    const std::optional<QUrl> file = previews->imageURL(*preview);
    QVERIFY(file);
    QCOMPARE(file->toLocalFile(), QDir(m_folder->path()).filePath(*preview->imageFile));
    QImageReader reader(file->toLocalFile());
    QCOMPARE(reader.format(), QByteArray("png"));
    // The longer side is brought down to 480 and the shape is kept: 480 / 1600 = 0.3, and 900 ×
    // 0.3 = 270.
    QCOMPARE(reader.size(), QSize(480, 270));
    QCOMPARE(m_server.requests().last().path, u"/media/wide.jpg"_s);
}

void tst_LinkPreviewService::pictureFailuresDropOnlyThePicture_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<bool>("requested");

    // A valid picture behind an error status, so the status alone must cause the refusal.
    QTest::newRow("picture 404") << u"/p.png"_s << picture(encodedImage(20, 20), 404) << true;
    QTest::newRow("picture 500") << u"/p.png"_s << picture(encodedImage(20, 20), 500) << true;
    QTest::newRow("not a picture") << u"/p.png"_s << picture("<html>nope</html>") << true;
    QTest::newRow("over 8 MiB") << u"/p.png"_s << picture(QByteArray(9 * 1024 * 1024, 'x')) << true;
    // 10000 × 6000 is 60 megapixels, while the body is only about 4 KiB. The limit on bytes cannot
    // be what stops this one.
    QTest::newRow("over 50 megapixels declared") << u"/p.png"_s << picture(bmpHeader(10000, 6000)) << true;
    QTest::newRow("file address") << u"file:///etc/hostname"_s << picture({}) << false;
    // The bracket opens an IPv6 host that is never closed, so QUrl finds the address invalid and
    // there is nothing to request.
    QTest::newRow("unparsable address") << u"http://[broken/p.png"_s << picture({}) << false;
    QTest::newRow("closed connection") << u"/p.png"_s
                                       << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close} << true;
}

void tst_LinkPreviewService::pictureFailuresDropOnlyThePicture()
{
    QFETCH(QString, image);
    QFETCH(LoopbackResponse, answer);
    QFETCH(bool, requested);
    m_server.route("GET", u"/p.png"_s, answer);
    // The address goes into the attribute unescaped, so a row must not contain a double quote. The
    // title is in every page, which is why a preview must survive each picture failure.
    m_server.route("GET", u"/titled"_s,
                   html("<title>Titled</title><meta property=\"og:image\" content=\"" + image.toUtf8() + "\">"));
    const std::optional<LinkPreview> preview = QCoro::waitFor(service()->fetch(m_server.url(u"/titled")));
    QVERIFY(preview);
    QCOMPARE(preview->title.value_or(QString()), u"Titled"_s);
    QVERIFY(!preview->imageFile);
    QVERIFY(storedFiles().isEmpty());
    // Kept in a variable so that both iterators below belong to the same list.
    const QList<LoopbackRequest> requests = m_server.requests();
    const bool pictureAsked = std::any_of(requests.cbegin(), requests.cend(),
                                          [](const LoopbackRequest &request) { return request.path == "/p.png"_L1; });
    QCOMPARE(pictureAsked, requested);
}

// Counterpart of the table above: without a title, losing the picture leaves nothing to show, so
// there is no preview at all.
void tst_LinkPreviewService::onlyAnUnusablePictureGivesNothing()
{
    m_server.route("GET", u"/bad.png"_s, picture("not an image"));
    m_server.route("GET", u"/untitled"_s, html("<meta property=\"og:image\" content=\"/bad.png\">"));
    QVERIFY(!QCoro::waitFor(service()->fetch(m_server.url(u"/untitled"))));
}

void tst_LinkPreviewService::hugePictureNeverDecoded()
{
    const QByteArray huge = bmpHeader(10000, 6000);
    QBuffer probe;
    probe.setData(huge);
    QVERIFY(probe.open(QIODevice::ReadOnly));
    // Confirms that Qt reads the handmade header as 10000 × 6000. Were it unreadable, the picture
    // would be dropped for that reason and the zero calls below would prove nothing about the size
    // limit.
    QCOMPARE(QImageReader(&probe).size(), QSize(10000, 6000));

    int calls = 0;
    // Counts and then passes on to the real function, so behaviour is unchanged if it is called.
    // The counter is captured by reference and is declared before the service, so it outlives it.
    auto counting = [&calls](QByteArray bytes, int maxPixel) {
        ++calls;
        return LinkPreviewService::downsampleInBackground(std::move(bytes), maxPixel);
    };
    m_server.route("GET", u"/huge.bmp"_s, picture(huge));
    m_server.route("GET", u"/huge"_s, html("<title>Huge</title><meta property=\"og:image\" content=\"/huge.bmp\">"));
    const auto previews = service(counting);
    const std::optional<LinkPreview> preview = QCoro::waitFor(previews->fetch(m_server.url(u"/huge")));
    QVERIFY(preview);
    QVERIFY(!preview->imageFile);
    QCOMPARE(calls, 0);
}

void tst_LinkPreviewService::readingStopsAfterTheFirstBytes()
{
    // A 4 MiB page whose only meta title lies past the first 256 KiB: the title element
    // before it is what the preview gets, and the rest is never waited for.
    QByteArray page = "<html><head><title>Early</title><!--";
    // 307,200 spaces inside an HTML comment push the meta title beyond the first 262,144 bytes.
    // What is read thus ends within an open comment, and "Late" in the result would mean that
    // reading went on past the limit.
    page += QByteArray(300 * 1024, ' ');
    page += "--><meta property=\"og:title\" content=\"Late\"></head><body>";
    page += QByteArray(4 * 1024 * 1024, 'x');
    m_server.route("GET", u"/long"_s, html(page));
    const std::optional<LinkPreview> preview = QCoro::waitFor(service()->fetch(m_server.url(u"/long")));
    QVERIFY(preview);
    QCOMPARE(preview->title.value_or(QString()), u"Early"_s);
}

void tst_LinkPreviewService::secondFetchOverwritesTheOneFile()
{
    m_server.route("GET", u"/again"_s, html("<meta property=\"og:image\" content=\"/pic.png\">"));
    m_server.route("GET", u"/pic.png"_s, picture(encodedImage(100, 50)));
    const auto previews = service();
    const std::optional<LinkPreview> first = QCoro::waitFor(previews->fetch(m_server.url(u"/again")));
    QVERIFY(first);
    QVERIFY(!first->title);
    // Registering the path again replaces its answer. Both pictures are smaller than 480 on each
    // side, so they are stored at their own size and the dimensions tell which one is on disk.
    m_server.route("GET", u"/pic.png"_s, picture(encodedImage(40, 80)));
    const std::optional<LinkPreview> second = QCoro::waitFor(previews->fetch(m_server.url(u"/again")));
    QVERIFY(second);
    QCOMPARE(second->imageFile, first->imageFile);
    QCOMPARE(storedFiles(), QStringList{*first->imageFile});
    QCOMPARE(QImageReader(previews->imageURL(*second)->toLocalFile()).size(), QSize(40, 80));
}

void tst_LinkPreviewService::newFolderIsOwnerOnly()
{
    const QString folder = m_folder->filePath(u"Corvane/LinkPreviews"_s);
    LinkPreviewService previews(folder, [] { return fixedNow; });
    m_server.route("GET", u"/made"_s, html("<meta property=\"og:image\" content=\"/pic.png\">"));
    m_server.route("GET", u"/pic.png"_s, picture(encodedImage(10, 10)));
    // Constructing the service does not create the folder; the fetch that stores a picture does,
    // including the parent level.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QCoro::waitFor(previews.fetch(m_server.url(u"/made"))));
    const QFile::Permissions permissions = QFile::permissions(folder);
    QVERIFY(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Together with the line above this asks for mode 0700: everything for the owner and nothing
    // for group or others, whatever the umask is.
    QVERIFY(!(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                             | QFile::WriteOther | QFile::ExeOther)));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
}

void tst_LinkPreviewService::storedNamesAreChecked()
{
    // A settings file edited to point outside the cache folder opens and deletes nothing.
    const QString outside = m_folder->filePath(u"victim.png"_s);
    // The cache sits one level below the victim, so "../victim.png" from there names a file that
    // really exists.
    const QString inside = m_folder->filePath(u"cache"_s);
    QVERIFY(QDir().mkpath(inside));
    QFile victim(outside);
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write("keep me");
    victim.close();
    LinkPreviewService previews(inside);
    // The names climb to the parent, climb further, give an absolute path, and lastly stay inside
    // the folder but do not have the form of a digest name.
    for (const QString &name : {u"../victim.png"_s, u"../../x"_s, outside, u"VICTIM.PNG"_s}) {
        const LinkPreview tampered{u"T"_s, name, fixedNow};
        QVERIFY(!previews.imageURL(tampered));
        previews.removePreview(tampered);
    }
    QVERIFY(QFile::exists(outside));
    QVERIFY(!previews.imageURL(LinkPreview{u"T"_s, std::nullopt, fixedNow}));
}

void tst_LinkPreviewService::removingAMissingFileIsSilent()
{
    LinkPreviewService previews(m_folder->path());
    // The name has to come from cacheName(), because removePreview() ignores names of another form
    // and the deletion at the end would then not happen.
    const QString name = LinkPreviewService::cacheName(QUrl(u"https://example.com/"_s));
    const LinkPreview preview{u"T"_s, name, fixedNow};
    previews.removePreview(preview); // nothing there yet
    QFile file(QDir(m_folder->path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    previews.removePreview(preview);
    QVERIFY(!file.exists());
}

void tst_LinkPreviewService::downsamplingGoesThroughTheGivenFunction()
{
    int calls = 0;
    int askedPixels = 0;
    // This lambda is a coroutine and reaches its captures through the closure object, so the
    // closure and both counters must live until the task has ended.
    auto downsample = [&calls, &askedPixels](QByteArray, int maxPixel) -> QCoro::Task<std::optional<QImage>> {
        ++calls;
        askedPixels = maxPixel;
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        co_return image;
    };
    m_server.route("GET", u"/seam"_s, html("<meta property=\"og:image\" content=\"/pic.png\">"));
    m_server.route("GET", u"/pic.png"_s, picture(encodedImage(800, 800)));
    const auto previews = service(downsample);
    const std::optional<LinkPreview> preview = QCoro::waitFor(previews->fetch(m_server.url(u"/seam")));
    QVERIFY(preview);
    QCOMPARE(calls, 1);
    QCOMPARE(askedPixels, 480);
    // 3 × 2 is neither the size served nor a scaled form of 800 × 800, so the stored file must be
    // the image that the given function returned.
    QCOMPARE(QImageReader(previews->imageURL(*preview)->toLocalFile()).size(), QSize(3, 2));
}

void tst_LinkPreviewService::destroyedWhileFetching()
{
    m_server.route("GET", u"/hang"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    auto previews = service();
    QCoro::Task<std::optional<LinkPreview>> pending = previews->fetch(m_server.url(u"/hang"));
    // Waits until the request has arrived, so that the service is destroyed with a reply
    // outstanding and not before anything was sent.
    QTRY_COMPARE(m_server.requests().size(), 1);
    previews.reset();
    // The test owns the task, which outlives the service. It must finish with an empty result; if
    // it stayed suspended, waitFor would not return.
    QVERIFY(!QCoro::waitFor(std::move(pending)));
}

} // namespace LinkPreviewServiceTest

// Provides a QCoreApplication, whose event loop the network replies and coroutines need. QImage
// works without a GUI application.
QTEST_GUILESS_MAIN(LinkPreviewServiceTest::tst_LinkPreviewService)
#include "tst_LinkPreviewService.moc"
