-- The game as installed (1.0.0). The publisher has 1.0.1, so a boot that
-- reaches this script skipped the update.
local Legacy = require("Game.Legacy")

Log.Info("demo: running the installed content " .. version .. "; " .. Legacy.Greeting())
SettingsStore.SetInt("showLoad", 2)
local startedAt = Time.time

function update()
    if Time.time - startedAt > 2 then
        Application.Quit()
    end
end
