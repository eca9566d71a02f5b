/*
 * Keeps small pieces of state between runs, each in its own file: the login, the chosen server,
 * the resource version and the game settings. Writes go to the "common/" folder under the writable
 * path, and reads treat a file that can't be found as having no saved value. The login file holds
 * a marker, the account id, a text slot for a clear password and, if there is a password to
 * protect, a format number and the sealed bytes. Reading a login in the older clear form writes it
 * back at once in the sealed form.
 */
#include "Data/TableParser.h"

#include "App/Support/Resources.h"
#include "App/Support/Settings.h"
#include "Data/KeyStore.h"
#include "Data/PasswordCipher.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "KX/KXInputStream.h"
#include "KX/KXOutputStream.h"

namespace {

constexpr const char* kVersionFile = "curVersion.ini";
constexpr const char* kSettingFile = "gameSetting.ini";

// The first number of a login file; a file that starts otherwise counts as no login.
constexpr int kLoginMarker = 9999;
/// Stands before a sealed password, and leaves room for other forms.
constexpr int kSealedFormat = 1;

struct SavedLogin {
    int id = 0;
    std::string password;
    /// Written by a version that kept the password as it is.
    bool isClear = false;
};

bool save(const char* name, const KXOutputStream& stream)
{
    const bool saved = stream.saveToFile(engine::files::writablePath() + "common/" + name);
    if (!saved)
        engine::logError("cannot save %s", name);
    return saved;
}

bool saveText(const char* name, const KXString& text)
{
    KXOutputStream stream;
    stream.writeString(text);
    return save(name, stream);
}

// The fallback applies only when no file is found, not when a file holds an empty text.
KXString loadText(const char* name, const char* whenMissing = "")
{
    const std::string path = optionalResourcePath(name);
    return path.empty() ? whenMissing : KXInputStream(path).readString();
}

/// Whether there should be a key, but it can be neither read nor made just now.
bool isKeyOutOfReach()
{
    // An empty key folder means that no key is expected, so it doesn't count as out of reach.
    return !settings().keyFolder.empty() && !FileKeyStore(settings().keyFolder).key();
}

std::optional<SavedLogin> loadLogin()
{
    const std::string path = optionalResourcePath(TableParser::kLoginFile);
    if (path.empty())
        return std::nullopt;
    KXInputStream stream(path);
    if (stream.readInt() != kLoginMarker)
        return std::nullopt;

    // Braces evaluate their parts from left to right, so the id is read before the text, as the
    // file has them.
    SavedLogin login{stream.readInt(), stream.readString().str()};
    if (stream.hasFailed())
        return std::nullopt;
    // setUidAndPassword leaves this slot empty, so text in it can only be a clear password.
    login.isClear = !login.password.empty();
    // With an empty slot and nothing after it, only the id was saved; the login is still valid,
    // with an empty password.
    if (login.isClear || stream.remaining() == 0)
        return login;

    if (stream.readInt() != kSealedFormat)
        return std::nullopt;
    FileKeyStore keys(settings().keyFolder);
    // The id read above takes part in opening, so a changed id makes this fail and the whole login
    // counts as missing.
    const auto password = openPassword(keys, login.id, stream.readString().str());
    return password ? std::optional(SavedLogin{login.id, *password}) : std::nullopt;
}

} // namespace

void TableParser::setUidAndPassword(int id, const std::string& password)
{
    // The server draws the password and the player never sees it, so the file holds the only copy.
    if (isKeyOutOfReach() && !optionalResourcePath(kLoginFile).empty())
        return engine::logError("the saved login is left as it is: its key is out of reach");

    KXOutputStream stream;
    // The empty text fills the clear password's slot. Account 7 with a password becomes 9999, 7,
    // "", 1 and the sealed bytes; without one, or without a key, the file ends after the empty
    // text.
    stream << kLoginMarker << id << KXString();
    if (!password.empty()) {
        FileKeyStore keys(settings().keyFolder);
        if (const auto sealed = sealPassword(keys, id, password))
            stream << kSealedFormat << KXString(*sealed);
        else
            engine::logError("the password is not saved: there is no key to protect it");
    }
    save(kLoginFile, stream);
}

void TableParser::getUidAndPassword(int& id, std::string& password)
{
    const std::optional<SavedLogin> login = loadLogin();
    id = login ? login->id : 0;
    password = login ? login->password : "";
    // Rewrites a clear login in sealed form, and a missing or unreadable one as id 0 without a
    // password. If the key is merely out of reach, setUidAndPassword keeps the existing file, so
    // the login can still be opened later.
    if (!login || login->isClear)
        setUidAndPassword(id, password);
}

void TableParser::SevecurServerinfo(const KXString& description)
{
    saveText(kServerFile, description);
}

KXString TableParser::getcurServerinfo()
{
    return loadText(kServerFile);
}

bool TableParser::setCurVersionDetail(const KXString& version)
{
    return saveText(kVersionFile, version);
}

// Without a version file the version is "1", so resourceVersion gives 1.
KXString TableParser::getCurVersionDetail()
{
    return loadText(kVersionFile, "1");
}

int TableParser::resourceVersion()
{
    return getCurVersionDetail().toInt();
}

void TableParser::setGameSetting(const KXString& setting)
{
    saveText(kSettingFile, setting);
}

KXString TableParser::getGameSetting()
{
    return loadText(kSettingFile);
}
