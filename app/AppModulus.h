#pragma once
// The game modules that start and stop together: the UI resource service, path finding, the
// network facade and audio. All static; main thread.
class AppModulus {
public:
    // Creates the instance and starts the modules once; a second call does nothing.
    static void initilize();
    // Releases the modules of a live instance, then drops it. Without one: nothing.
    static void Release();
    // Focus regained: the network facade resumes (only with an instance).
    static void OnAppResume();
    // Pause: the network facade's pause flag is set (only with an instance and a facade).
    static void OnAppPause();

    static bool Exists();
};
