-- The demo's main script: the client runs it once the Lua host starts.
print("demo main.lua loaded")
