#pragma once
// Resolved application folders. Only the resource root exists so far: the application
// configuration sets it (and adds the other folders) when it is built at start-up; until then
// it is empty, and a relative file name is read relative to the working folder.
// Written once at start-up on the main thread, read afterwards from any thread.
#include <string>

class AppPath {
public:
    static inline std::string RootPath;
};
