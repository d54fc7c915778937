-- Talks to the sample game server: log in, echo, ask for pushes, close.
local Net = {}

local LOGIN, ECHO, PUSH, CLOSE = 1, 2, 3, 5
local USER_ID = 1001
local PUSHES, PUSH_INTERVAL_MS = 2, 200

local client = GameClient.Instance
local session = 0
local pushesSeen = 0

Net.state = "idle"
Net.events = {}

local function note(event)
    Net.events[#Net.events + 1] = event
    Log.Info("demo: " .. event)
end

local function onMessage(messageId, sessionId, retId, body)
    -- Pushes count up in retId; any other answer carries 0 when it succeeded.
    if retId ~= 0 and messageId ~= PUSH then
        note("server refused message " .. messageId .. " with code " .. retId)
        Net.state = "failed"
        return
    end
    if messageId == LOGIN then
        session = sessionId
        note("logged in, session " .. session)
        client:Send(ECHO, USER_ID, session, "hello from the demo")
    elseif messageId == ECHO then
        note("echo came back: " .. body)
        client:Send(PUSH, USER_ID, session, string.pack(">I4I4", PUSHES, PUSH_INTERVAL_MS))
    elseif messageId == PUSH then
        pushesSeen = pushesSeen + 1
        note("push " .. pushesSeen .. " of " .. PUSHES .. " received: " .. body)
        if pushesSeen == PUSHES then
            client:Send(CLOSE, USER_ID, session, "")
        end
    elseif messageId == CLOSE then
        note("server closes the connection")
        Net.state = "done"
    end
end

function Net.Start(address)
    local host, port = string.match(address, "^([^:/]+):(%d+)$")
    if not host then
        note("no game server address in '" .. address .. "'")
        Net.state = "failed"
        return
    end
    client:SetConfigs(host, tonumber(port), 8192, 5, 5000, 5000)
    client:SetCallbacks(function()
        note("connected to " .. address)
        client:Send(LOGIN, USER_ID, 0, "demo-player")
    end, function()
        note("disconnected")
        if Net.state ~= "done" then Net.state = "failed" end
    end, onMessage)
    Net.state = "connecting"
    client:SendConnect()
end

return Net
