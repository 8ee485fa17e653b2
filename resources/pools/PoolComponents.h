#pragma once
// Registers the pool component by type name ("PoolObj"), so copies of signed templates and
// prefab descriptions carry it. Called once at start-up beside the other resource components;
// calling it again is harmless.
void RegisterPoolComponents();
