#pragma once
// The package's asset reader on Android, as the native plug-in library exposes it: C entry
// points over the application package's assets (<package>/assets, the package folder the
// runner is given). Asset names are relative ("Cfg/a.bytes"); an absolute name or one with a
// "." or ".." part names no asset. Any thread.
#include <cstdint>

extern "C" {
// The asset's byte length; negative when the package holds no such asset (or the name is
// refused, or the asset does not fit an int32).
int32_t getFileSize(const char* filename);
// Copies the asset's bytes into buffer, which the caller has sized to exactly
// getFileSize(filename) bytes (the package folder does not change while the client runs).
// Copies nothing when the asset is missing.
void getNativeStreamFromAssets(const char* filename, uint8_t* buffer);
}
