/*
 * Checks how desktop entry files turn into DesktopEntry values, and how an Exec line and a
 * relative path turn into a command name and an identifier. Parsing is tested on bytes in memory;
 * a separate test puts files in a temporary folder to cover size limits and unreadable paths. The
 * remaining tables are plain text in, text out.
 */
#include "CorvaneServices/Desktop/DesktopEntryReader.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DesktopEntryReaderTest {

class tst_DesktopEntryReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("file");
        // No value means that the file has no entry group at all. A group without known keys still
        // gives an entry, with empty fields.
        QTest::addColumn<std::optional<DesktopEntry>>("expected");

        using E = std::optional<DesktopEntry>;
        // The expected fields run in the order name, icon, Exec line, window class and hidden;
        // later rows add categories and terminal.
        QTest::newRow("the keys read")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Files\nIcon=org.example.Files\n"
                          "Exec=files --new-window %U\nStartupWMClass=files-app\n")
            << E({u"Files"_s, u"org.example.Files"_s, u"files --new-window %U"_s, u"files-app"_s, false});
        // The action's StartupWMClass must not leak in even though the entry has none of its own.
        QTest::newRow("an action's keys do not override the entry's")
            << QByteArray("[Desktop Entry]\nName=Editor\nIcon=editor\n\n[Desktop Action new]\nName=New window\n"
                          "Icon=wrong\nStartupWMClass=wrong\n")
            << E({u"Editor"_s, u"editor"_s, {}, {}, false});
        QTest::newRow("a second entry group does not count either")
            << QByteArray("[Desktop Entry]\nName=First\n[Desktop Entry]\nName=Second\nHidden=true\n")
            << E({u"First"_s, {}, {}, {}, false});
        QTest::newRow("keys before the group do not count")
            << QByteArray("Name=Stray\n[Desktop Entry]\nIcon=app\n") << E({{}, u"app"_s, {}, {}, false});
        QTest::newRow("the entry group after another group")
            << QByteArray("# made by hand\n[Other]\nName=Other\n[Desktop Entry]\nName=Real\n")
            << E({u"Real"_s, {}, {}, {}, false});
        // Name[de] counts as a different key from Name, and blanks around the key and the value
        // are trimmed.
        QTest::newRow("translations, comments and blanks are not the keys")
            << QByteArray("[Desktop Entry]\n# Name=Comment\nName[de]=Dateien\n  Name = Files  \n\n")
            << E({u"Files"_s, {}, {}, {}, false});
        // Holds for flags too: Hidden=true comes first, so the later false changes nothing.
        QTest::newRow("the first of a repeated key counts")
            << QByteArray("[Desktop Entry]\nIcon=first\nIcon=second\nHidden=true\nHidden=false\n")
            << E({{}, u"first"_s, {}, {}, true});
        // In the file the value reads Two\sWords\tTabbed\\Slash\q. The first three escapes become
        // a space, a tab and one backslash, while the unknown \q keeps its backslash.
        QTest::newRow("escapes resolved")
            << QByteArray("[Desktop Entry]\nName=Two\\sWords\\tTabbed\\\\Slash\\q\n")
            << E({u"Two Words\tTabbed\\Slash\\q"_s, {}, {}, {}, false});
        // Hidden matters here: with the carriage return left on, the value would not be exactly
        // "true".
        QTest::newRow("Windows line ends") << QByteArray("[Desktop Entry]\r\nName=Files\r\nHidden=true\r\n")
                                           << E({u"Files"_s, {}, {}, {}, true});
        QTest::newRow("hidden only when exactly true")
            << QByteArray("[Desktop Entry]\nHidden=yes\n") << E({{}, {}, {}, {}, false});
        QTest::newRow("UTF-8 name") << QByteArray("[Desktop Entry]\nName=Caf\xc3\xa9\n")
                                    << E({u"Caf\u00e9"_s, {}, {}, {}, false});
        // The empty part between the two semicolons and the one after the last are dropped. Of the
        // two Terminal lines the first counts.
        QTest::newRow("categories and a terminal")
            << QByteArray("[Desktop Entry]\nName=Top\nCategories=System;;Monitor;\nTerminal=true\nTerminal=false\n")
            << E({u"Top"_s, {}, {}, {}, false, {u"System"_s, u"Monitor"_s}, true});
        QTest::newRow("no terminal unless exactly true")
            << QByteArray("[Desktop Entry]\nTerminal=True\n") << E({{}, {}, {}, {}, false, {}, false});
        // Another group's Name does not make an entry, so the result is no value instead of an
        // empty entry.
        QTest::newRow("no entry group") << QByteArray("[Desktop Action x]\nName=Only an action\n") << E();
        QTest::newRow("empty file") << QByteArray() << E();
    }

    void parse()
    {
        QFETCH(QByteArray, file);
        QFETCH(std::optional<DesktopEntry>, expected);
        QCOMPARE(DesktopEntryReader::parse(file), expected);
    }

    void readFiles()
    {
        QTemporaryDir folder;
        // The file closes when the lambda returns, so its bytes are on disk before the reader
        // opens it.
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(u"app.desktop"_s, "[Desktop Entry]\nName=App\n");
        QCOMPARE(DesktopEntryReader::read(folder.filePath(u"app.desktop"_s)),
                 (DesktopEntry{u"App"_s, {}, {}, {}, false}));

        // A file larger than any desktop entry is not read at all.
        write(u"huge.desktop"_s, "[Desktop Entry]\nName=Huge\n#" + QByteArray(DesktopEntryReader::maxFileSize, 'x'));
        // The content starts with a valid entry, so only its size can cause the refusal: the
        // filler alone is maxFileSize bytes, and the header lines push the total over the limit.
        QCOMPARE(DesktopEntryReader::read(folder.filePath(u"huge.desktop"_s)), std::nullopt);
        QCOMPARE(DesktopEntryReader::read(folder.filePath(u"missing.desktop"_s)), std::nullopt);
        // A folder is refused in the same way as a missing file, by returning no value.
        QCOMPARE(DesktopEntryReader::read(folder.path()), std::nullopt);
    }

    void commandName_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("command");

        QTest::newRow("plain") << u"files --new-window"_s << u"files"_s;
        QTest::newRow("with its folder and a field code") << u"/usr/bin/exeditor %F"_s << u"exeditor"_s;
        QTest::newRow("quoted") << u"\"/opt/vendor/tool\" --start"_s << u"tool"_s;
        // The quotes keep the blank inside the path. Cutting at the first blank would leave
        // /opt/Sky and give "Sky".
        QTest::newRow("quoted, a space in its folder") << u"\"/opt/Sky Reader/bin/sky\" %U"_s << u"sky"_s;
        // The Exec text is "/opt/a\"b/run" x. Ending at the escaped quote would cut the path
        // inside the folder name, so the command would not be "run".
        QTest::newRow("escaped quote inside quotes") << u"\"/opt/a\\\"b/run\" x"_s << u"run"_s;
        QTest::newRow("leading blanks") << u"   tool"_s << u"tool"_s;
        QTest::newRow("nothing") << QString() << QString();
        // Blank input gives an empty name, just like an empty Exec line.
        QTest::newRow("only blanks") << u"   "_s << QString();
    }

    void commandName()
    {
        QFETCH(QString, exec);
        QFETCH(QString, command);
        QCOMPARE(DesktopEntryReader::commandName(exec), command);
    }

    void identifier_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("id");

        QTest::newRow("top level") << u"org.example.Files.desktop"_s << u"org.example.Files"_s;
        QTest::newRow("vendor folder") << u"kde/foo.desktop"_s << u"kde-foo"_s;
        // Each slash becomes a hyphen, not just the first, and the .desktop ending goes:
        // a/b/c.desktop gives a-b-c.
        QTest::newRow("two folders") << u"a/b/c.desktop"_s << u"a-b-c"_s;
    }

    void identifier()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, id);
        QCOMPARE(DesktopEntryReader::identifier(relativePath), id);
    }
};

} // namespace DesktopEntryReaderTest

QTEST_GUILESS_MAIN(DesktopEntryReaderTest::tst_DesktopEntryReader)
#include "tst_DesktopEntryReader.moc"
