/*
 * Reaches the Java side of the app for storage space, folders, video, payment, the network state
 * and the installer of updates. Each call is described by a constant with its class, method name
 * and JNI signature, which must match the Java declaration exactly. For the installer, a small
 * file remembers the attempts across launches: upDateApk() writes it, and delApk() reads it at the
 * next start.
 */
#include "App/Support/JavaBridge.h"

#include "App/Support/AppIdentity.h"
#include "App/Support/GameLog.h"
#include "Engine/IO/Files.h"
#include "Engine/Shell/Java.h"
#include "KX/KXInputStream.h"
#include "KX/KXOutputStream.h"

using namespace engine;

namespace {

constexpr const char* kInstallerClass = "com/morvel/zq/kxUpdateApk";
constexpr const char* kFileClass = "com/morvel/zq/FileManage";

constexpr java::Method kGetAvailableSize{kInstallerClass, "getAvailableSize", "()I"};
constexpr java::Method kStartInstaller{kInstallerClass, "upDateApk", "()V"};
constexpr java::Method kDeleteInstaller{kInstallerClass, "delApk", "()V"};
constexpr java::Method kCreateFolder{kFileClass, "CreateAndroidMkdir", "(Ljava/lang/String;)I"};
constexpr java::Method kDeleteFolder{kFileClass, "delAllFile", "(Ljava/lang/String;)I"};
constexpr java::Method kPlayVideo{"com/morvel/zq/kxpay", "KxPlayVideo", "()V"};
constexpr java::Method kIsNetworkConnected{"com/morvel/zq/kxWebwiew", "isNetworkConnect", "()I"};
constexpr java::Method kCheckPayment{"com/morvel/zq/xw/vlom", "sdkPaySuccessCheck", "(Ljava/lang/String;)V"};

constexpr int kMaxInstallerRetries = 2;

/// Which build last started the installer, and how often it has.
struct InstallerAttempts {
    int version = 0;
    int count = 0;

    static std::string path() { return files::writablePath() + "ver"; }

    static std::optional<InstallerAttempts> load()
    {
        if (!files::exists(path()))
            return std::nullopt;
        KXInputStream stream{KXString(path())};
        // Braces evaluate from left to right, so the version is read before the count, the order
        // in which save() writes them.
        return InstallerAttempts{stream.readInt(), stream.readInt()};
    }

    void save() const
    {
        KXOutputStream stream;
        stream << version << count;
        stream.saveToFile(path());
    }
};

void invokeOrLog(const java::Method& method)
{
    if (!java::invoke(method))
        kxLog("jni:%s function do not exists! ", method.name);
}

bool callWithPath(const java::Method& method, const char* path)
{
    // A null path counts as success, without a call to Java.
    return !path || java::call(method, {std::string(path)}, 1) != 0;
}

} // namespace

int getAvailableSize()
{
    const std::optional<java::Value> size = java::invoke(kGetAvailableSize);
    kxLog(size ? "jni:getAvailableSize functionexists! " : "jni:getAvailableSize function do not exists! ");
    // A failed call, or a result that is not an int, reports 0.
    return size && std::holds_alternative<int>(*size) ? std::get<int>(*size) : 0;
}

void upDateApk()
{
    const auto earlier = InstallerAttempts::load();
    // Attempts by another build do not count: the first start from this build saves 1, the next 2.
    const int count = earlier && earlier->version == kClientInnerVersion ? earlier->count : 0;
    // Saved before the installer starts, so the attempt is recorded even if the app is closed
    // during installation.
    InstallerAttempts{kClientInnerVersion, count + 1}.save();
    invokeOrLog(kStartInstaller);
}

void delApk()
{
    const auto attempts = InstallerAttempts::load();
    // Acts when a different build made the record, or from the third start by the same build.
    // Counts of 1 and 2 from this build leave the installer alone, as does a missing record.
    if (attempts && (attempts->count > kMaxInstallerRetries || attempts->version != kClientInnerVersion))
        invokeOrLog(kDeleteInstaller);
}

void AndroidplayVideo()
{
    java::invoke(kPlayVideo);
}

void sdkPaySuccessCheck(const char* text)
{
    // A std::string cannot be made from a null pointer, so null is sent as empty text.
    java::invoke(kCheckPayment, {std::string(text ? text : "")});
}

bool CreateAndroidMkdir(const char* path)
{
    return callWithPath(kCreateFolder, path);
}

bool deleteDirFile(const char* path)
{
    return callWithPath(kDeleteFolder, path);
}

bool isNetworkConnect()
{
    return java::call(kIsNetworkConnected, {}, 1) != 0;
}
