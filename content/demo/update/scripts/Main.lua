-- The demo game's main script (content 1.0.1): shows what the shell gives its
-- scripts, talks to the game server, deals a hand of cards, then quits.
local Cards = require("Configs.Cards")
local Net = require("Game.Net")
local Table = require("Game.Table")

-- Wall-clock seconds: with --fast the game clock runs ahead of the server's pushes.
local GIVE_UP_AFTER_SECONDS = 10
local frames = 0
local finishedAt = nil
local startedAt = os.time()

Log.Info("demo: content " .. version .. " (installed " .. originalVersion .. ") on platform " .. platformId
    .. ", release " .. tostring(isRelease))
Log.Info("demo: server list at " .. serverListUrl .. ", server group " .. serverGroup
    .. ", alternate content " .. tostring(isHexie))
Log.Info("demo: boot hot-fix says: " .. tostring(DEMO_BOOT_HOTFIX))

if luaHotfix ~= "" then
    local chunk = assert(load(luaHotfix, "luahotfix", "t"))
    chunk()(Cards)
end
Log.Info("demo: " .. Cards.Describe())

-- The first assets are ready: the patch screen may go.
SettingsStore.SetInt("showLoad", 2)

function start()
    Net.Start(serverListUrl)
    Table.Start()
end

function update()
    frames = frames + 1
    local netOver = Net.state == "done" or Net.state == "failed"
    if not finishedAt and netOver and Table.done then
        finishedAt = Time.time
    end
    local over = finishedAt and Time.time - finishedAt > 0.5
    if over or os.time() - startedAt > GIVE_UP_AFTER_SECONDS then
        Log.Info("demo: " .. frames .. " frames, network " .. Net.state .. " after " .. #Net.events
            .. " events; goodbye")
        Application.Quit()
    end
end

function onEscapeClick()
    Log.Info("demo: escape pressed, quitting")
    Application.Quit()
end
