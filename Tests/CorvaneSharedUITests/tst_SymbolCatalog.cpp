/*
 * Checks that symbol names found in the sources have a catalog entry, and that the catalog's
 * glyphs exist in the icon font. Two scanners read source files as text and return the names in
 * them: one follows the symbol properties of QML, the other looks for literals in C++ and QML.
 * Each scanner is first held to a sample file with a known answer, then run over the source tree,
 * where each name it returns is looked up in the catalog. The last test covers Symbols, which has
 * to draw something even for a name the catalog lacks.
 */
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneSharedUI/Symbols/SymbolCatalog.h"
#include "CorvaneSharedUI/Symbols/Symbols.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QRawFont>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SymbolCatalogTest {

namespace {

// The symbol names a QML file writes as literals: the name of a Symbol view, and properties
// named symbol or systemImage or ending in Symbol, every literal of the property's line.
QSet<QString> symbolLiterals(const QString &path)
{
    // A file that cannot be opened gives the same empty set as a file without symbols, so the test
    // that walks the sources checks for a known file first.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // The body may hold no braces, and the word boundary keeps a type such as MySymbol from
    // matching.
    static const QRegularExpression symbolView(u"\\bSymbol\\s*\\{([^{}]*)\\}"_s);
    static const QRegularExpression nameLine(u"\\bname\\s*:([^\\n;]*)"_s);
    // The value runs to a semicolon or the end of the line: `leadingSymbol: busy ? "pause.fill" :
    // "play.fill"` captures all that follows the colon, and the literal pattern then takes both
    // names from it.
    static const QRegularExpression symbolProperty(u"\\b(?:symbol|systemImage|[a-z]\\w*Symbol)\\s*:([^\\n;]*)"_s);
    static const QRegularExpression literal(u"\"([^\"\\\\]*)\""_s);
    QStringList lines;
    for (auto view = symbolView.globalMatch(text); view.hasNext();) {
        const QString body = view.next().captured(1);
        for (auto name = nameLine.globalMatch(body); name.hasNext();)
            lines.append(name.next().captured(1));
    }
    for (auto property = symbolProperty.globalMatch(text); property.hasNext();)
        lines.append(property.next().captured(1));
    QSet<QString> names;
    for (const QString &line : lines) {
        for (auto match = literal.globalMatch(line); match.hasNext();) {
            const QString name = match.next().captured(1);
            // An empty literal is dropped, so `busy ? "xmark" : ""` asks for one glyph only.
            if (!name.isEmpty())
                names.insert(name);
        }
    }
    return names;
}

// The first word of every name in the table ("arrow" of "arrow.up.circle").
QSet<QString> symbolRoots()
{
    QSet<QString> roots;
    for (const auto &entry : SymbolCatalog::entries())
        roots.insert(QString::fromUtf16(entry.name).section(u'.', 0, 0));
    return roots;
}

// The symbol names a C++ or QML file writes wherever it writes them: every dotted literal that
// starts with a symbol word ("display.2" in an event, "arrow.triangle.pull" in a link table),
// unless it is a host name, a menu entry's identifier or a text searched for; and in C++ every
// literal given to a symbol (`.symbol = u"tray"_s`, `{u"symbol"_s, cond ? u"a"_s : u"b"_s}`),
// except one handed to a call; a designated member after it on the same line is not the symbol's.
QSet<QString> codeSymbolLiterals(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression comment(u"//[^\\n]*"_s);
    // Line comments go first, so a name mentioned only after // asks for no glyph.
    const QString text = QString::fromUtf8(file.readAll()).remove(comment);
    // Built on the first call and kept, as the function runs once for each source file.
    static const QSet<QString> roots = symbolRoots();
    static const QSet<QString> topLevelDomains{u"com"_s, u"net"_s, u"org"_s, u"io"_s, u"dev"_s, u"ai"_s, u"google"_s};
    // Group 1 holds a call's name and parenthesis if the literal comes straight after them, group
    // 2 the name, which needs at least one dot here. `contains(u"arrow.up"_s)` gives "contains("
    // and "arrow.up".
    static const QRegularExpression dotted(u"(\\w*\\(\\s*)?(?:\\bu)?\"([a-z][a-z0-9]*(?:\\.[a-z0-9]+)+)\""_s);
    static const QRegularExpression notSymbolCall(u"^(?:\\w*Item|item|contains|startsWith|endsWith)\\("_s);
    QSet<QString> names;
    for (auto match = dotted.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString name = found.captured(2);
        // "play.example.com" starts with the symbol word "play" but ends in "com", so it is taken
        // for a host name.
        if (!roots.contains(name.section(u'.', 0, 0)) || topLevelDomains.contains(name.section(u'.', -1)))
            continue;
        if (notSymbolCall.match(found.captured(1)).hasMatch())
            continue;
        names.insert(name);
    }
    // QML is left out because symbolLiterals() reads its symbol properties. For C++ this second
    // pass also finds names without a dot and names whose first word the catalog lacks.
    if (!path.endsWith(u".qml"_s)) {
        // In `{.symbol = u"tray"_s, .title = u"inbox"_s}` the expression stops before `, .title =`
        // and holds only the tray literal. The `=(?!=)` keeps a comparison with == from passing as
        // an assignment.
        static const QRegularExpression given(
            u"\\b(?:symbol|systemImage|[a-z]\\w*Symbol)\"?(?:_s|_L1)?\\s*(?:=(?!=)|,)\\s*([^;}\\n]*?)(?=\\s*,\\s*\\.[a-z]\\w*\\s*=|[;}\\n]|$)"_s);
        static const QRegularExpression literal(u"(\\()?\\s*(?:\\bu)?\"([a-z][a-z0-9]*(?:\\.[a-z0-9]+)*)\""_s);
        for (auto match = given.globalMatch(text); match.hasNext();) {
            const QString expression = match.next().captured(1);
            for (auto each = literal.globalMatch(expression); each.hasNext();) {
                const QRegularExpressionMatch found = each.next();
                if (found.captured(1).isEmpty())
                    names.insert(found.captured(2));
            }
        }
    }
    return names;
}

} // namespace

class SymbolCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    void tableIsSortedAndUnique()
    {
        const auto entries = SymbolCatalog::entries();
        // The lower bound keeps the loops below from passing on an empty table. The strict <
        // rejects a repeated name as well as a wrong order.
        QVERIFY(entries.size() > 100);
        for (size_t i = 1; i < entries.size(); ++i)
            QVERIFY2(QStringView(entries[i - 1].name) < QStringView(entries[i].name),
                     qPrintable(QString::fromUtf16(entries[i].name)));
        for (const auto &entry : entries)
            QCOMPARE(SymbolCatalog::codepoint(QStringView(entry.name)), std::optional<char32_t>(entry.codepoint));
        QCOMPARE(SymbolCatalog::codepoint(u"no.such.symbol"), std::nullopt);
    }

    void everyGlyphIsInTheFont()
    {
        // The size has no bearing on which characters are supported. Validity is checked before
        // any glyph, so an absent font names the package to install.
        const QRawFont font(QString::fromLatin1(Symbols::fontPath), 24);
        QVERIFY2(font.isValid(), "install fonts-material-design-icons-iconfont");
        QVERIFY(font.supportsCharacter(SymbolCatalog::neutralCodepoint));
        for (const auto &entry : SymbolCatalog::entries())
            QVERIFY2(font.supportsCharacter(entry.codepoint), qPrintable(QString::fromUtf16(entry.name)));
    }

    void everyModuleSymbolHasAGlyph()
    {
        for (const ModuleID module : ModuleCatalog::allCases()) {
            QVERIFY2(SymbolCatalog::codepoint(ModuleCatalog::symbol(module)),
                     qPrintable(ModuleCatalog::symbol(module)));
            QVERIFY2(SymbolCatalog::codepoint(ModuleCatalog::groupSymbol(module)),
                     qPrintable(ModuleCatalog::groupSymbol(module)));
        }
    }

    void literalsAreFoundInEveryForm()
    {
        // The sets must match exactly, so both a form the scanner misses and a literal it takes
        // wrongly fail here.
        const QSet<QString> expected{u"play.fill"_s, u"gearshape"_s, u"pause.fill"_s, u"checkmark"_s, u"xmark"_s};
        QCOMPARE(symbolLiterals(QStringLiteral(CORVANE_TEST_DATA_DIR "/SymbolUses.qml")), expected);
    }

    void everySymbolInTheViewsHasAGlyph()
    {
        const QString sources = QStringLiteral(CORVANE_TEST_DATA_DIR "/../../../Sources");
        // With a wrong path the iterator would walk nothing and `missing` would stay empty, which
        // looks like success.
        QVERIFY(QFile::exists(sources + u"/CorvaneSharedUI/Symbols/Symbol.qml"_s));
        QStringList missing;
        for (QDirIterator it(sources, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            for (const QString &name : symbolLiterals(path)) {
                if (!SymbolCatalog::codepoint(name))
                    missing.append(name + u" in "_s + path);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    void literalsInCodeAreFound()
    {
        const QSet<QString> expected{u"display.2"_s, u"tray"_s, u"exclamationmark.octagon.fill"_s,
                                     u"checkmark.seal.fill"_s, u"lock.fill"_s, u"key.fill"_s};
        QCOMPARE(codeSymbolLiterals(QStringLiteral(CORVANE_TEST_DATA_DIR "/SymbolUses.cpp.txt")), expected);
    }

    void everySymbolInTheCodeHasAGlyph()
    {
        const QString sources = QStringLiteral(CORVANE_TEST_DATA_DIR "/../../../Sources");
        QVERIFY(QFile::exists(sources + u"/CorvaneSharedUI/Symbols/SymbolCatalog.cpp"_s));
        QStringList missing;
        // Adds up the distinct names of each file, so a name used in two files counts twice. The
        // threshold below fails the test if the scanner stops finding names.
        qsizetype seen = 0;
        for (QDirIterator it(sources, {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            // The catalog's own source is not a use of its names and must not raise `seen`.
            if (path.endsWith(u"/SymbolCatalog.cpp"_s))
                continue;
            const QSet<QString> names = codeSymbolLiterals(path);
            seen += names.size();
            for (const QString &name : names) {
                if (!SymbolCatalog::codepoint(name))
                    missing.append(name + u" in "_s + path);
            }
        }
        QVERIFY2(seen > 200, qPrintable(QString::number(seen)));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    void unknownNameDrawsTheNeutralGlyphAndWarnsOnce()
    {
        Symbols symbols;
        const char32_t neutral[] = {SymbolCatalog::neutralCodepoint};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no glyph for the symbol.*sparkle.wand"_s));
        QCOMPARE(symbols.glyph(u"sparkle.wand"_s), QString::fromUcs4(neutral, 1));
        // From here a further warning fails the test: the repeated name must get the neutral glyph
        // silently, and the known name must not warn at all. The first warning is required, as
        // ignoreMessage() fails the test if its message never comes.
        QTest::failOnWarning(QRegularExpression(u"no glyph"_s));
        QCOMPARE(symbols.glyph(u"sparkle.wand"_s), QString::fromUcs4(neutral, 1));
        const char32_t play[] = {*SymbolCatalog::codepoint(u"play.fill")};
        QCOMPARE(symbols.glyph(u"play.fill"_s), QString::fromUcs4(play, 1));
        QCOMPARE(symbols.family(), u"Material Icons"_s);
    }
};

} // namespace SymbolCatalogTest

// QRawFont needs a GUI application, which QTEST_MAIN creates when Qt Gui is in the build.
QTEST_MAIN(SymbolCatalogTest::SymbolCatalogTest)
#include "tst_SymbolCatalog.moc"
