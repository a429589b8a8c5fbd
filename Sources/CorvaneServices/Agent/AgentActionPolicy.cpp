#include "AgentActionPolicy.h"

#include "CuaToolResult.h"

#include "CorvanePlatform/Input/KeyText.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonSchemaKeys.h"
#include "CorvanePlatform/Json/JsonValue.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvaneServices/Desktop/DesktopEntryReader.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace AgentActionPolicy {

namespace {

const QString notPermitted = u"This tool is not permitted by the computer agent."_s;
const QString schemaMismatch = u"Tool arguments do not match the installed Cua schema. Inspect and try again."_s;
const QString notInMemory = u"Only in-memory, exact-window operations are permitted."_s;
const QString badProcess = u"The agent cannot target Corvane or an invalid process."_s;
const QString observeFirst = u"Observe an exact pid and window_id before acting."_s;
const QString launchRule = u"Launch an app by bundle_id only, without URLs or file arguments."_s;
const QString tooLarge = u"Tool arguments are too large."_s;
const QString unverified = u"The window could not be verified. Observe it again before acting."_s;
const QString targetChanged =
    u"The target changed. Observe it again and propose a fresh action; any previous approval has expired."_s;
const QString staleElement = u"The referenced element is stale. Observe the window again."_s;
const QString noHandle = u"Cua returned no usable snapshot handle."_s;

const QStringList blockedKeys{u"screenshot_out_file"_s, u"debug_image_out"_s, u"output_dir"_s, u"session"_s,
                              u"target"_s, u"display_id"_s, u"from_zoom"_s};
const QStringList fingerprintKeys{u"elements"_s, u"window_bounds"_s, u"window_title"_s, u"app_name"_s,
                                  u"screenshot_width"_s, u"screenshot_height"_s, u"screenshot_scale"_s};
const QSet<QString> volatileKeys{u"snapshot_id"_s, u"element_token"_s, u"timestamp"_s, u"captured_at"_s};

std::optional<AgentError> refuse(const QString &sentence)
{
    return AgentError::failure(sentence);
}

bool isPositiveInteger(const QJsonValue &value)
{
    const std::optional<qint64> number = Json::wholeNumber(value);
    return number && *number >= 1;
}

/// The structured content of an observation when it may be compared: a result that is not an
/// error and holds an object "structuredContent".
std::optional<QJsonObject> trustedContent(const CuaToolResult &result)
{
    if (result.failed())
        return std::nullopt;
    return result.structuredContent.value;
}

/// The first element of `elements` whose member `key` equals `wanted` (absent counts as null).
std::optional<QJsonValue> findElement(const QJsonValue &elements, const QString &key, const QJsonValue &wanted)
{
    // The driver decides what an element holds: the search is over whatever it sent.
    for (const QJsonValue &element : ReplyJson::decode<QList<QJsonValue>>(elements).valueOr({}))
        if (Json::orNull(element[key]) == Json::orNull(wanted))
            return element;
    return std::nullopt;
}


/// The tools that send keys or text to the window that has the keyboard.
const QSet<QString> &keyTools()
{
    static const QSet<QString> names{u"type_text"_s, u"type_text_chars"_s, u"press_key"_s, u"hotkey"_s, u"set_value"_s};
    return names;
}

/// The tools that press or turn the wheel at a point of the window.
const QSet<QString> &pointerTools()
{
    static const QSet<QString> names{u"click"_s, u"double_click"_s, u"right_click"_s, u"drag"_s, u"scroll"_s};
    return names;
}

/// The keysyms a key call presses, read from the members the driver reads ("key" of a press,
/// "keys" of a hotkey) and from "modifiers" should a driver add them, through the driver's own
/// reading of key names; none when a name names no key (the driver presses nothing then).
std::optional<QList<quint32>> pressedKeysyms(const AgentCall &call)
{
    QStringList names;
    for (const QString &member : {u"key"_s, u"keys"_s, u"modifiers"_s}) {
        // The model chooses the form: one text, a list of texts, or anything else (no key).
        const QJsonValue value = call.arguments[member];
        if (const std::optional<QString> text = Json::string(value))
            names.append(*text);
        for (const QJsonValue &element : ReplyJson::decode<QList<QJsonValue>>(value).valueOr({})) {
            const std::optional<QString> text = Json::string(element);
            if (!text)
                return std::nullopt;
            names.append(*text);
        }
    }
    const Expected<QList<quint32>, QString> keysyms = KeyText::keysyms(names);
    if (!keysyms)
        return std::nullopt;
    return keysyms.value();
}

/// A chord that the desktop, the console or the shell takes rather than the app.
bool isSystemChord(const QList<quint32> &keysyms)
{
    bool ctrl = false;
    bool alt = false;
    bool functionKey = false;
    for (const quint32 keysym : keysyms) {
        if (KeyText::isSuper(keysym) || KeyText::isConsoleKey(keysym))
            return true;
        ctrl = ctrl || KeyText::isControl(keysym);
        alt = alt || KeyText::isAlt(keysym);
        functionKey = functionKey || KeyText::isFunctionKey(keysym);
    }
    return (ctrl && alt) || (alt && functionKey);
}

/// Keys that end a line, and so run a command typed before them in a shell: Return, Enter and
/// Linefeed, and Ctrl with J or M, which a terminal reads as a line feed or a carriage return,
/// or with O, which a shell reads as "run this line and fetch the next".
bool endsALine(const QList<quint32> &keysyms)
{
    bool ctrl = false;
    bool lineLetter = false;
    for (const quint32 keysym : keysyms) {
        if (KeyText::isLineKey(keysym))
            return true;
        ctrl = ctrl || KeyText::isControl(keysym);
        lineLetter = lineLetter || keysym == 'j' || keysym == 'm' || keysym == 'o';
    }
    return ctrl && lineLetter;
}

/// Whether text to type holds a line break of any kind, or another control character, which a
/// terminal passes on as the control key it stands for (U+000F is Ctrl+O).
bool breaksALine(const AgentCall &call)
{
    for (const QString &member : {u"text"_s, u"value"_s}) {
        const QString text = call.arguments[member].toString();
        for (const QChar c : text)
            if ((c.category() == QChar::Other_Control && c != u'\t') || c == QChar(0x2028) || c == QChar(0x2029))
                return true;
    }
    return false;
}

/// One pattern of names: each as a whole word ("st" is not "first"), or anywhere inside a word
/// when it is marked with a leading "*" ("*terminal" finds "qterminal" and "gnome-terminal").
QRegularExpression namePattern(const QStringList &names)
{
    QStringList alternatives;
    for (const QString &name : names)
        alternatives.append(name.startsWith(u'*') ? QRegularExpression::escape(name.mid(1))
                                                  : u"(?<![\\p{L}\\p{N}])"_s + QRegularExpression::escape(name)
                                                        + u"(?![\\p{L}\\p{N}])"_s);
    return QRegularExpression(alternatives.join(u'|'), QRegularExpression::CaseInsensitiveOption
                                                           | QRegularExpression::UseUnicodePropertiesOption);
}
} // namespace

const QSet<QString> &observations()
{
    static const QSet<QString> names{u"list_apps"_s, u"list_windows"_s, u"get_window_state"_s};
    return names;
}

const QSet<QString> &mutations()
{
    static const QSet<QString> names{u"launch_app"_s, u"click"_s,     u"double_click"_s,    u"right_click"_s,
                                     u"drag"_s,       u"type_text"_s, u"type_text_chars"_s, u"press_key"_s,
                                     u"hotkey"_s,     u"set_value"_s, u"scroll"_s};
    return names;
}

const QSet<QString> &allowed()
{
    static const QSet<QString> names = observations() + mutations();
    return names;
}

const QStringList &approvalWords()
{
    // The general words first, in their fixed order; then this system's terminals, privilege
    // prompts, keyrings and password managers, which the general words do not catch.
    static const QStringList words{
        u"delete"_s,    u"trash"_s,      u"purchase"_s,   u"payment"_s,    u"checkout"_s, u"send"_s,
        u"publish"_s,   u"password"_s,   u"security"_s,   u"permission"_s, u"terminal"_s, u"iterm"_s,
        u"script"_s,    u"console"_s,    u"konsole"_s,    u"xterm"_s,      u"kitty"_s,    u"alacritty"_s,
        u"wezterm"_s,   u"foot"_s,       u"tilix"_s,      u"terminator"_s, u"kgx"_s,      u"polkit"_s,
        u"pkexec"_s,    u"sudo"_s,       u"keyring"_s,    u"seahorse"_s,   u"keepass"_s,  u"bitwarden"_s,
        u"1password"_s};
    return words;
}

std::optional<AgentError> validate(const AgentCall &call, const AgentTool &tool, qint64 ownPID)
{
    if (!allowed().contains(call.name) || !call.arguments.isObject())
        return refuse(notPermitted);
    // The model's arguments are an object of any members: the checks below are the reading.
    const QJsonObject arguments = ReplyJson::decode<QJsonObject>(call.arguments).valueOr({});

    if (!Json::fitsSchemaKeys(arguments, tool.schema))
        return refuse(schemaMismatch);

    for (const QString &key : blockedKeys)
        if (arguments.contains(key))
            return refuse(notInMemory);
    if (arguments.contains(u"scope"_s) && Json::string(arguments.value(u"scope"_s)) != u"window"_s)
        return refuse(notInMemory);

    if (arguments.contains(u"pid"_s)) {
        const std::optional<qint64> pid = Json::wholeNumber(arguments.value(u"pid"_s));
        if (!pid || *pid < 1 || *pid == ownPID)
            return refuse(badProcess);
    }

    const bool isLaunch = call.name == u"launch_app"_s;
    if ((call.name == u"get_window_state"_s || (mutations().contains(call.name) && !isLaunch))
        && (!isPositiveInteger(call.arguments[u"pid"_s]) || !isPositiveInteger(call.arguments[u"window_id"_s])))
        return refuse(observeFirst);

    if (isLaunch) {
        const QString bundle = call.arguments[u"bundle_id"_s].toString().toLower();
        if (bundle.isEmpty() || bundle.contains(u"corvane"_s) || bundle.contains(u"cuadriver"_s)
            || arguments.contains(u"urls"_s) || arguments.contains(u"name"_s) || arguments.contains(u"path"_s))
            return refuse(launchRule);
    }

    const std::optional<QByteArray> encoded = Json::compactText(arguments);
    if (!encoded)
        return AgentError::other(u"The tool arguments hold a number that JSON cannot write."_s);
    if (encoded->size() > maxArgumentBytes)
        return refuse(tooLarge);
    return std::nullopt;
}

bool isCommandOrPasswordWindow(const QString &windowClass, const QString &title)
{
    // Names that a window's class or its title may carry: terminals, shells and the programs
    // that run commands as another user, and prompts for passwords, passphrases and PINs.
    static const QRegularExpression anywhere = namePattern({
        u"*terminal"_s, u"*konsole"_s, u"*xterm"_s, u"*rxvt"_s, u"*alacritty"_s, u"*wezterm"_s, u"*ghostty"_s,
        u"*terminator"_s, u"*terminology"_s, u"*yakuake"_s, u"*guake"_s, u"*tilix"_s, u"*terminix"_s,
        u"*termite"_s, u"*mlterm"_s, u"*roxterm"_s, u"*extraterm"_s, u"cool-retro-term"_s, u"kitty"_s,
        u"tilda"_s, u"footclient"_s, u"ptyxis"_s, u"blackbox"_s, u"tmux"_s, u"byobu"_s,
        u"shell"_s, u"sh"_s, u"bash"_s, u"zsh"_s, u"fish"_s, u"ksh"_s, u"csh"_s, u"tcsh"_s, u"dash"_s,
        u"nushell"_s, u"pwsh"_s, u"*powershell"_s, u"cmd.exe"_s, u"ssh"_s, u"mosh"_s, u"telnet"_s,
        u"sudo"_s, u"su"_s, u"doas"_s, u"*pkexec"_s, u"run0"_s, u"root"_s,
        u"*password"_s, u"*passwort"_s, u"*passphrase"_s, u"*passcode"_s, u"*passwd"_s, u"mot de passe"_s,
        u"*contraseña"_s, u"senha"_s, u"*пароль"_s, u"*密码"_s, u"*密碼"_s, u"*パスワード"_s, u"*비밀번호"_s,
        u"pin"_s, u"*pinentry"_s, u"*askpass"_s, u"*polkit"_s, u"*authenticat"_s, u"*authentifizier"_s,
        u"unlock"_s, u"*keyring"_s, u"*kwallet"_s, u"*keepass"_s, u"*bitwarden"_s, u"1password"_s,
        u"*lastpass"_s, u"*seahorse"_s, u"*prompter"_s, u"*credential"_s, u"login"_s, u"log in"_s,
        u"sign in"_s});
    // Short or common words that name a terminal only as a window's class.
    static const QRegularExpression asClass = namePattern({
        u"console"_s, u"kgx"_s, u"foot"_s, u"st"_s, u"term"_s, u"sakura"_s, u"hyper"_s, u"tabby"_s,
        u"rio"_s, u"warp"_s, u"contour"_s, u"zutty"_s, u"wayst"_s, u"prompt"_s, u"urxvt"_s, u"eterm"_s,
        u"aterm"_s, u"wterm"_s, u"xiterm"_s, u"kterm"_s, u"lxterm"_s});
    // A shell's own title: "user@host: ~/src", "root@box:/etc", or a home-relative folder.
    static const QRegularExpression shellTitle(u"(^|\\s)[\\w.-]+@[\\w.-]+:\\s*[~/]|^~(/|$)"_s);
    return anywhere.match(windowClass).hasMatch() || anywhere.match(title).hasMatch()
        || asClass.match(windowClass).hasMatch() || shellTitle.match(title).hasMatch();
}

bool launchesCommandLine(const QString &bundleId, const std::optional<DesktopEntry> &program)
{
    if (!program)
        return true;
    if (program->terminal)
        return true;
    // The menu categories of terminals, IDEs, file managers, system tools, emulators and
    // remote consoles.
    static const QSet<QString> categories{u"TerminalEmulator"_s, u"Shell"_s,    u"ConsoleOnly"_s, u"Development"_s,
                                          u"IDE"_s,              u"FileManager"_s, u"System"_s,    u"Emulator"_s,
                                          u"RemoteAccess"_s};
    for (const QString &category : program->categories)
        if (categories.contains(category))
            return true;
    // The same by name, for entries that leave their categories out: IDEs and editors with a
    // terminal pane, file managers, virtual machines and remote desktops.
    static const QRegularExpression shellCapable = namePattern({
        u"code"_s, u"*vscode"_s, u"codium"_s, u"*vscodium"_s, u"*jetbrains"_s, u"idea"_s, u"*pycharm"_s,
        u"*clion"_s, u"*goland"_s, u"*webstorm"_s, u"*phpstorm"_s, u"*rubymine"_s, u"rider"_s, u"*datagrip"_s,
        u"*android-studio"_s, u"eclipse"_s, u"netbeans"_s, u"*qtcreator"_s, u"*kdevelop"_s, u"geany"_s,
        u"builder"_s, u"emacs"_s, u"*vim"_s, u"zed"_s, u"*sublime"_s, u"atom"_s, u"kate"_s, u"lapce"_s,
        u"helix"_s, u"*nautilus"_s, u"*dolphin"_s, u"*thunar"_s, u"nemo"_s, u"caja"_s, u"*pcmanfm"_s,
        u"*krusader"_s, u"*doublecmd"_s, u"spacefm"_s, u"mc"_s, u"*virt-manager"_s, u"*virt-viewer"_s,
        u"*virtualbox"_s, u"*vmware"_s, u"qemu"_s, u"boxes"_s, u"*remmina"_s, u"*rdesktop"_s, u"*freerdp"_s,
        u"vinagre"_s, u"*x2go"_s, u"env"_s});
    const QString command = DesktopEntryReader::commandName(program->exec);
    const QString executable = command.mid(command.lastIndexOf(u'/') + 1);
    for (const QString &name : {bundleId, program->name, executable})
        if (shellCapable.match(name).hasMatch() || isCommandOrPasswordWindow(name, QString()))
            return true;
    return isCommandOrPasswordWindow(QString(), program->name);
}

bool aimsAtPasswordField(const AgentCall &call, const QJsonValue &window)
{
    const auto isPassword = [](const QJsonValue &element) {
        return element[u"role"_s].toString().toLower().replace(u'_', u' ') == u"password text"_s;
    };
    const QList<QJsonValue> elements = ReplyJson::decode<QList<QJsonValue>>(window[u"elements"_s]).valueOr({});
    // The element the call names, by its handle or by its index.
    for (const QString &reference : {u"element_token"_s, u"element_index"_s}) {
        const QJsonValue wanted = call.arguments[reference];
        if (Json::hasValue(wanted))
            for (const QJsonValue &element : elements)
                if (element[reference] == wanted && isPassword(element))
                    return true;
    }
    // The elements under the points it presses, in the screenshot's pixels as the elements'
    // bounds are.
    for (const auto &[xKey, yKey] : {std::pair{u"x"_s, u"y"_s}, {u"from_x"_s, u"from_y"_s}, {u"to_x"_s, u"to_y"_s}}) {
        const std::optional<double> x = Json::number(call.arguments[xKey]);
        const std::optional<double> y = Json::number(call.arguments[yKey]);
        if (!x || !y)
            continue;
        for (const QJsonValue &element : elements) {
            const QJsonValue box = element[u"bounds"_s];
            const double left = box[u"x"_s].toDouble(), top = box[u"y"_s].toDouble();
            if (isPassword(element) && *x >= left && *x < left + box[u"width"_s].toDouble() && *y >= top
                && *y < top + box[u"height"_s].toDouble())
                return true;
        }
    }
    return false;
}

bool alwaysAsks(const AgentCall &call, const QJsonValue &window, const std::optional<DesktopEntry> &program)
{
    if (call.name == u"launch_app"_s)
        return launchesCommandLine(call.arguments[u"bundle_id"_s].toString(), program);
    if (pointerTools().contains(call.name))
        return isCommandOrPasswordWindow(window[u"app_name"_s].toString(), window[u"window_title"_s].toString())
            || aimsAtPasswordField(call, window);
    if (!keyTools().contains(call.name))
        return false;
    if (call.name == u"set_value"_s && aimsAtPasswordField(call, window))
        return true;
    if (breaksALine(call))
        return true;
    // What is judged is what the driver will press; keys it cannot read are asked about too.
    const std::optional<QList<quint32>> keysyms = pressedKeysyms(call);
    if (!keysyms || isSystemChord(*keysyms) || endsALine(*keysyms))
        return true;
    return isCommandOrPasswordWindow(window[u"app_name"_s].toString(), window[u"window_title"_s].toString());
}

bool needsApproval(const QJsonValue &classification, const AgentCall &call, const QString &targetName,
                   const QJsonValue &window, const std::optional<DesktopEntry> &program)
{
    if (alwaysAsks(call, window, program))
        return true;
    if (Json::string(classification[u"risk"_s]) != u"routine"_s || classification[u"summary"_s].toString().isEmpty())
        return true;
    const QByteArray arguments = Json::compactText(call.arguments).value_or(QByteArrayLiteral("null"));
    const QString haystack = (QString::fromUtf8(arguments) + u' ' + targetName).toLower();
    for (const QString &word : approvalWords())
        if (haystack.contains(word))
            return true;
    return false;
}

QJsonObject fingerprint(const QJsonValue &result, bool includeImage)
{
    const CuaToolResult read = CuaToolResult::read(result);
    const QJsonObject content = read.structuredContent.valueOr({});
    QJsonObject digest;
    // An absent member is kept as null: two readings that both lack it agree.
    for (const QString &key : fingerprintKeys)
        digest.insert(key, Json::orNull(Json::withoutMembers(content.value(key), volatileKeys)));
    if (includeImage) {
        QJsonArray images;
        for (const QJsonValue &item : read.images())
            images.append(item);
        digest.insert(u"images"_s, images);
    }
    return digest;
}

Expected<AgentCall, AgentFailure> refreshed(const AgentCall &call, const QJsonValue &previous, const QJsonValue &current)
{
    const std::optional<QJsonObject> previousContent = trustedContent(CuaToolResult::read(previous));
    const std::optional<QJsonObject> currentContent = trustedContent(CuaToolResult::read(current));
    if (!previousContent || !currentContent)
        return AgentFailure{unverified};

    // Kept whole, members the policy does not know included: it goes back to the driver.
    QJsonObject arguments = ReplyJson::decode<QJsonObject>(call.arguments).valueOr({});
    // A coordinate is only meaningful on the same picture.
    const bool aimsAtPoint = Json::hasValue(arguments.value(u"x"_s)) || Json::hasValue(arguments.value(u"from_x"_s));
    if (fingerprint(previous, aimsAtPoint) != fingerprint(current, aimsAtPoint))
        return AgentFailure{targetChanged};

    const bool hasToken = arguments.contains(u"element_token"_s);
    if (!hasToken && !arguments.contains(u"element_index"_s))
        return call;

    const QJsonValue previousElements = previousContent->value(u"elements"_s);
    const std::optional<QJsonValue> seen = hasToken ? findElement(previousElements, u"element_token"_s, arguments.value(u"element_token"_s))
                                     : findElement(previousElements, u"element_index"_s, arguments.value(u"element_index"_s));
    if (!seen)
        return AgentFailure{staleElement};
    const std::optional<QJsonValue> fresh = findElement(currentContent->value(u"elements"_s), u"element_index"_s, (*seen)[u"element_index"_s]);
    if (!fresh)
        return AgentFailure{staleElement};

    if (const std::optional<QString> token = Json::string((*fresh)[u"element_token"_s])) {
        arguments.insert(u"element_token"_s, *token);
        arguments.remove(u"element_index"_s);
        arguments.remove(u"snapshot_id"_s);
    } else if (const std::optional<QString> snapshot = Json::string(currentContent->value(u"snapshot_id"_s))) {
        arguments.insert(u"element_index"_s, Json::orNull((*fresh)[u"element_index"_s]));
        arguments.insert(u"snapshot_id"_s, *snapshot);
    } else {
        return AgentFailure{noHandle};
    }
    return AgentCall{call.name, arguments, call.id};
}

} // namespace AgentActionPolicy
#include "moc_AgentApproval.cpp"
#include "moc_AgentTranscriptEntry.cpp"
