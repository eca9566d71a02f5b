#pragma once

// Files and folders below the writable root.

bool isFileExist(const char* name);
/// Creates, below `base`, every folder that leads to the file `path`.
void crMkdir(const char* path, const char* base);
/// Deletes the folders that updates fill, so that the packaged resources show through again.
void deleteDownloadedResources();
/// deleteDownloadedResources(), then a fresh copy of the packaged script version file.
void copyData(const char* unused);
