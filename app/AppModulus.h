#pragma once
// The game modules that start and stop together: the UI resource service, path finding, the
// network facade and audio. Main thread.
//
// A single instance: created by initilize, released by Release.
#include <memory>

class AppModulus {
public:
    // Creates the instance and starts the modules once; a second call does nothing.
    static void initilize();
    // Releases the modules of a live instance (Dispose), then drops it. Without one: nothing.
    static void Release();
    // The instance, or null before initilize and after Release.
    static AppModulus* Instance() { return instance_.get(); }
    // Focus regained: the network facade resumes (only with an instance).
    static void OnAppResume();
    // Pause: the network facade's pause flag is set (only with an instance and a facade).
    static void OnAppPause();

    // Releases the modules, in their order.
    void Dispose();

    // The packaged resource with the frame check constants (the JSON the game server's
    // configuration uses too), so that client and server agree by configuration.
    static constexpr const char* kFrameCheckResource = "config/netcheck";
    // Gives the network facade the constants of that resource: none there keeps the defaults
    // (logged), a resource that does not hold valid constants keeps them with an error logged.
    static void LoadFrameCheck();

private:
    AppModulus() = default;

    static std::unique_ptr<AppModulus> instance_;
};
