#pragma once
// Registers the development tools by type name ("SaveToPng", "AnimatorPreview",
// "NotErrorScript", "InteractorBack") so scene and prefab descriptions can carry them. Called
// once at start-up by app/AppTypes; calling it again is harmless.
void RegisterDevToolsComponents();
