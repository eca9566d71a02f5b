#pragma once

#include "Engine/Core/Singleton.h"
#include "KX/KXDataTransStream.h"

/// Receives the UI packages that the server sends for its windows.
class FileTransport : public engine::Object, public engine::Singleton<FileTransport> {
public:
    FileTransport();
    ~FileTransport() override;

    void doTransFile(KXDataTransStream* stream);
    /// Saves the package and opens its main layout.
    void doReceiveUiFile(int id, const KXOutputStream& archive);
};
