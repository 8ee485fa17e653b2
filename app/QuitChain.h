#pragma once
// The quit chain as one table: the steps AppMain runs at quit, in order, each with the name it
// is marked by through AppSteps. AppMain's quit runs it; test fixtures run the same table to
// release the game side between tests, so both follow one order. Main thread.
//
// Every step does nothing when its service does not exist (the Lua command is dropped without
// the upcall sink), so the chain may run more than once.
#include <string_view>
#include <vector>

class QuitChain {
public:
    struct Step {
        std::string_view name;  // the name the step is marked by
        void (*run)();
    };

    // The steps, in the order they run.
    static const std::vector<Step>& Steps();
    // Runs every step in order, marking each by its name after it ran.
    static void Run();
};
