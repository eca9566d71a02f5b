/*
 * Receives UI packages for as long as the object lives: the constructor registers the handler, and
 * each accepted message is saved as a zip file and passed to ScriptRequest to be opened.
 */
#include "ScriptSupport/FileTransport.h"

#include "Engine/Scene/Director.h"
#include "KX/KXMessageCenter.h"
#include "KX/KXOutputStream.h"
#include "KX/KXPath.h"
#include "Net/CommandId.h"
#include "ScriptSupport/ScriptRequest.h"
#include "UI/Widgets/KXActivityIndicator.h"

namespace {

constexpr std::uint8_t kUiPackageOperation = 45;

} // namespace

FileTransport::FileTransport()
{
    KXMessageCenter::getSingleton()->registCommand(CommandId::UiPackage, this, &FileTransport::doTransFile);
}

FileTransport::~FileTransport()
{
    // Without this the message centre would keep a pointer to a destroyed object.
    KXMessageCenter::getSingleton()->unregistCommandForTarget(this);
}

void FileTransport::doTransFile(KXDataTransStream* stream)
{
    // Comes before the operation check, so any message of this command closes the indicator.
    KXActivityIndicator::getSingleton()->close();
    if (stream->readByte() != kUiPackageOperation)
        return;
    const int id = stream->readInt();
    stream->readShort();
    const KXOutputStream* archive = stream->readData();
    // Tested after the last read and before `archive` is dereferenced, so a message cut short
    // saves nothing.
    if (!stream->hasFailed())
        doReceiveUiFile(id, *archive);
}

void FileTransport::doReceiveUiFile(int id, const KXOutputStream& archive)
{
    if (archive.saveToFile(KXPath::getSingleton()->getDownloadPath() + "ui/" + id + ".zip"))
        ScriptRequest::getSingleton()->parseUi(id);
    else
        engine::director().view().showMessageBox("file trans error!", "error");
}
