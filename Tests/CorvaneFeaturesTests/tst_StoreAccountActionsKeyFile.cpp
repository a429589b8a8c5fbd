/*
 * Checks how a key file picked in the open panel reaches the keyring through a store card's form.
 * KeyFilePanel replaces the real panel with a prepared answer; chooseStoreKeyFile then leaves
 * either the file's name or a problem text in the state, and submitStoreAccount uses the held key
 * when its secret field is blank. The order matters: the panel's answer must be set before the
 * choice, and the choice must have finished before the form is submitted.
 */
#include "StoresFeatureHarness.h"

#include "CorvaneServices/Stores/StoreClients.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreAccountActionsKeyFileTest {

namespace {

// The directory comes from a macro set by the build, which must expand to a string literal for
// QStringLiteral to accept it.
QString keyFileFixture(const QString &name)
{
    return QStringLiteral(CORVANE_TEST_DATA_DIR) + u"/StoreKeyFiles/"_s + name;
}

// Trimmed because the result is compared with the stored secret, which has no surrounding blanks
// or line breaks. A missing fixture aborts the whole run, as an empty text would only lead to
// confusing failures later.
QString keyFileText(const QString &name)
{
    QFile file(keyFileFixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing key file fixture");
    return QString::fromUtf8(file.readAll()).trimmed();
}

/// The open panel answers with the file it was given.
struct KeyFilePanel {
    // Read when the panel is opened, not when this object is built, so a test may set it after
    // construction.
    QUrl answer;
    // Every panel requested, in order, for checks on how often it was opened and which file types
    // it offered.
    QList<FilePanel> shown;

    KeyFilePanel()
    {
        // The runner is shared by the whole process and keeps a pointer to this object, so the
        // object must stay where it was built and remain alive as long as a panel may open.
        ImageConverterService::setPanelRunner([this](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            shown.append(panel);
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        });
    }
    // Takes the runner away again; otherwise the next test could call into a destroyed panel.
    ~KeyFilePanel() { ImageConverterService::setPanelRunner({}); }
};

// These sentences are compared word for word, so a change to the text shown in the app has to be
// repeated here.
const QString keyFileUnreadable = u"That file couldn't be read. Choose the key file you downloaded."_s;
const QString keyFileNotGoogle =
    u"That file isn't a Google service-account key (JSON with client_email and private_key)."_s;

} // namespace

/// The account cards' key file: chosen in the open panel, read once, its key handed to the
/// keyring by the next submission with an empty secret field and never to the settings; a
/// file that cannot serve is named in a sentence and keeps nothing.
class tst_StoreAccountActionsKeyFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chosenFile_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("file"); // in the fixtures; "missing" and "large" are made here
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("problem"); // empty: the key is used

        QTest::newRow("App Store .p8") << u"asc"_s << u"AuthKey_FIXTURE.p8"_s << u"application/pkcs8"_s << QString();
        QTest::newRow("Play service account") << u"gp"_s << u"service-account.json"_s << u"application/json"_s << QString();
        QTest::newRow("Firebase service account") << u"fb"_s << u"service-account.json"_s << u"application/json"_s << QString();
        QTest::newRow("a .p8 that holds no key")
            << u"asc"_s << u"notes.p8"_s << u"application/pkcs8"_s
            << u"That file isn't an App Store Connect private key (.p8)."_s;
        QTest::newRow("bytes that are no text")
            << u"asc"_s << u"binary.p8"_s << u"application/pkcs8"_s << u"That file isn't a text key file."_s;
        QTest::newRow("JSON without a private key")
            << u"gp"_s << u"no-private-key.json"_s << u"application/json"_s << keyFileNotGoogle;
        // The file holds a real kind of key but the wrong one for Firebase: what counts is the
        // content the store needs.
        QTest::newRow("a .p8 where the Play key belongs")
            << u"fb"_s << u"AuthKey_FIXTURE.p8"_s << u"application/json"_s << keyFileNotGoogle;
        QTest::newRow("a file gone before it was read")
            << u"gp"_s << u"missing"_s << u"application/json"_s << keyFileUnreadable;
        QTest::newRow("a file far larger than any key")
            << u"fb"_s << u"large"_s << u"application/json"_s << keyFileUnreadable;
    }

    void chosenFile()
    {
        QFETCH(QString, store);
        QFETCH(QString, file);
        QFETCH(QString, type);
        QFETCH(QString, problem);
        // Declared before the harness and therefore destroyed after it, as is the panel, so the
        // folder and the runner outlast the model that uses them.
        QTemporaryDir folder;
        KeyFilePanel panel;
        if (file == u"missing"_s) {
            // The path is never created, which stands for a file deleted between the choice and
            // the reading.
            panel.answer = QUrl::fromLocalFile(folder.filePath(u"key.json"_s));
        } else if (file == u"large"_s) {
            QFile large(folder.filePath(u"large.json"_s));
            QVERIFY(large.open(QIODevice::WriteOnly));
            // One MiB of blanks (1024 * 1024 bytes) precedes a valid key. Trimmed, the content
            // would be accepted, so only the size can be the reason for the refusal.
            large.write(QByteArray(1024 * 1024, ' '));
            large.write(keyFileText(u"service-account.json"_s).toUtf8());
            large.close();
            panel.answer = QUrl::fromLocalFile(large.fileName());
        } else {
            panel.answer = QUrl::fromLocalFile(keyFileFixture(file));
        }
        StoresHarness fixture;
        StoresFeature &model = fixture.stores();
        StoresFeature *cards = &model;

        cards->chooseStoreKeyFile(store);
        // Reading ends in exactly one of two ways, a file name or a problem, so waiting for either
        // covers good and bad rows alike.
        QTRY_VERIFY(!cards->state()->storeKeyFile().isEmpty() || !cards->state()->storeKeyFileProblem().isEmpty());

        QCOMPARE(panel.shown.size(), 1);
        QCOMPARE(panel.shown.constFirst().mimeTypes, QStringList{type});
        // Both texts carry the store code in front, for example "asc:AuthKey_FIXTURE.p8" for a
        // held file.
        QCOMPARE(cards->state()->storeKeyFileProblem(), problem.isEmpty() ? QString() : store + u':' + problem);
        QCOMPARE(cards->state()->storeKeyFile(), problem.isEmpty() ? store + u':' + file : QString());

        // The form's submission with its secret field left empty.
        cards->submitStoreAccount(store, QString(), u"Keyed"_s, u"issuer-7"_s, u"KEY7"_s, u"  \n"_s);
        QTRY_VERIFY(model.state()->storeAccountSubmission().endsWith(u"accepted"_s)
                    || model.state()->storeAccountSubmission().endsWith(u"refused"_s));
        QCOMPARE(model.state()->storeAccountSubmission(), store + (problem.isEmpty() ? u":accepted"_s : u":refused"_s));
        if (problem.isEmpty()) {
            // No AppGallery case is needed: that store takes a typed client secret, and no row
            // chooses a file for it.
            const QString service = store == u"asc"_s ? SecretSlots::appStoreConnect.service.toString()
                : store == u"gp"_s                    ? SecretSlots::googlePlay.service.toString()
                                                      : SecretSlots::firebase.service.toString();
            const QUuid id = store == u"asc"_s ? model.state()->ascAccounts().constFirst().id
                : store == u"gp"_s             ? model.state()->gpAccounts().constFirst().id
                                               : model.state()->fbAccounts().constFirst().id;
            const std::optional<QByteArray> secret =
                fixture.context->secrets.item({service, u"secret-"_s + storeFixtureUUID(id)});
            QCOMPARE(secret, std::optional(keyFileText(file).toUtf8()));
            // Used once: the next form starts without it.
            QCOMPARE(cards->state()->storeKeyFile(), QString());
        }
        // Nothing of a key in the settings.
        for (const QString &key : fixture.defaults().keys())
            QVERIFY2(!fixture.defaults().data(key).value_or(QByteArray()).contains("PRIVATE KEY"), qPrintable(key));
    }

    // A typed secret wins over the file; a closed form forgets the file, and another
    // store's form never sees it.
    void typedSecretAndClosedForm()
    {
        // The file is a valid Play key throughout, so each refusal below comes from the file not
        // being used, not from its content.
        KeyFilePanel panel;
        panel.answer = QUrl::fromLocalFile(keyFileFixture(u"service-account.json"_s));
        StoresHarness fixture;
        StoresFeature &model = fixture.stores();
        StoresFeature *cards = &model;
        cards->chooseStoreKeyFile(u"gp"_s);
        QTRY_COMPARE(cards->state()->storeKeyFile(), u"gp:service-account.json"_s);

        // Closing the Firebase form must not drop a file chosen for Play; only the matching store
        // code forgets it.
        cards->forgetStoreKeyFile(u"fb"_s);
        QCOMPARE(cards->state()->storeKeyFile(), u"gp:service-account.json"_s);
        // The project ID is new and the held JSON would suit Firebase, so the refusal shows that
        // the file is bound to the store it was chosen for.
        cards->submitStoreAccount(u"fb"_s, QString(), u"Other"_s, u"proj-9"_s, QString(), QString());
        QTRY_COMPARE(model.state()->storeAccountSubmission(), u"fb:refused"_s);

        // The typed text is taken although it is no key. Had the file been used instead, the
        // account would have been added.
        cards->submitStoreAccount(u"gp"_s, QString(), u"Typed"_s, QString(), QString(), u"not a key"_s);
        QTRY_COMPARE(model.state()->storeAccountSubmission(), u"gp:refused"_s);
        QVERIFY(model.state()->gpAccounts().isEmpty());

        cards->forgetStoreKeyFile(u"gp"_s);
        QCOMPARE(cards->state()->storeKeyFile(), QString());
        // With the file forgotten, an empty secret field has nothing to fall back on.
        cards->submitStoreAccount(u"gp"_s, QString(), u"Typed"_s, QString(), QString(), QString());
        QTRY_COMPARE(model.state()->storeAccountSubmission(), u"gp:refused"_s);
        QVERIFY(model.state()->gpAccounts().isEmpty());

        // A file read for another store's form replaces the one no card names any more.
        cards->chooseStoreKeyFile(u"gp"_s);
        QTRY_COMPARE(cards->state()->storeKeyFile(), u"gp:service-account.json"_s);
        // One file is held at a time, so choosing for Firebase replaces the Play file, and the
        // Play form submitted next finds no key.
        cards->chooseStoreKeyFile(u"fb"_s);
        QTRY_COMPARE(cards->state()->storeKeyFile(), u"fb:service-account.json"_s);
        cards->submitStoreAccount(u"gp"_s, QString(), u"Hidden"_s, QString(), QString(), QString());
        QTRY_COMPARE(model.state()->storeAccountSubmission(), u"gp:refused"_s);
        QVERIFY(model.state()->gpAccounts().isEmpty());
    }
};

} // namespace StoreAccountActionsKeyFileTest

QTEST_GUILESS_MAIN(StoreAccountActionsKeyFileTest::tst_StoreAccountActionsKeyFile)
#include "tst_StoreAccountActionsKeyFile.moc"
