-- The card table: deals a fanned hand from the content's pictures, plays one card
-- on Space or Enter (or by itself when no key comes), then is done.
local Table = { done = false }

local CONFIG_FILE = "config/table.json"
local DEAL_SOUND = "sounds/deal.wav"
local PIXELS_PER_UNIT = 64
local HAND_CENTRE = Vector3(0, -2.4, 0)
local DECK_POSITION = Vector3(-6, 2.4, 0)
local PLAYED_POSITION = Vector3(0, 1.8, 0)
local FELT = Color(0.08, 0.3, 0.18)
local TINTS = {
    Color(1, 0.6, 0.55), Color(1, 0.85, 0.5), Color(0.65, 0.92, 0.6),
    Color(0.6, 0.78, 1), Color(0.85, 0.65, 1),
}

local function say(text)
    Log.Info("demo: " .. text)
end

local function where(v)
    return string.format("(%.2f, %.2f)", v.x, v.y)
end

local function addSprite(name, sprite, position, order)
    local object = SceneObject(name)
    object.transform.position = position
    local renderer = object:AddComponent(SpriteRenderer)
    renderer.sprite = sprite
    renderer.sortingOrder = order
    return object, renderer
end

-- Card i of n lies on an arc around a point below the hand, turned with the arc.
local function fanPose(i, n, config)
    local pivot = HAND_CENTRE - Vector3(0, config.fanRadius, 0)
    local degrees = ((n + 1) / 2 - i) * config.fanDegrees
    local turn = Quaternion.Euler(0, 0, degrees)
    return pivot + turn * Vector3(0, config.fanRadius, 0), turn
end

local function playSound(host)
    local clip = AudioClip.Load(Path.Combine(Application.persistentDataPath, DEAL_SOUND))
    local source = host.sceneObject:AddComponent(AudioSource)
    source.clip = clip
    source:Play()
    say(string.format("played %s (%.2f s)", Path.GetFileName(DEAL_SOUND), clip.length))
end

-- Game seconds until Space or Enter, or the limit; says which came.
local function waitForKey(limit)
    local deadline = Time.time + limit
    while Time.time < deadline do
        if Input.GetKeyDown(KeyCode.Space) or Input.GetKeyDown(KeyCode.Enter) then
            return "a key was pressed"
        end
        coroutine.yield()
    end
    return "no key came in " .. limit .. " s"
end

local function play(host, config)
    local texture = Resources.Load("cards/face", Texture)
    local face = Sprite.Create(texture, Rect(0, 0, texture.width, texture.height),
        Vector2(0.5, 0.5), PIXELS_PER_UNIT)
    local back = Resources.Load("cards/back", Sprite)
    local deck = addSprite("Deck", back, DECK_POSITION, 0)
    -- A loaded sprite has 100 pixels a unit: scaled to the size of the faces.
    deck.transform.localScale = Vector3.one * (100 / PIXELS_PER_UNIT)

    playSound(host)
    local cards = {}
    for i = 1, config.handSize do
        local position, turn = fanPose(i, config.handSize, config)
        local card, renderer = addSprite("Card " .. i, face, position, i)
        card.transform.rotation = turn
        renderer.color = TINTS[(i - 1) % #TINTS + 1]
        cards[i] = card
        coroutine.yield(WaitSeconds(config.dealSeconds))
    end
    say("dealt " .. #cards .. " cards from a " .. texture.width .. "x" .. texture.height
        .. " picture, fanned over " .. (config.handSize - 1) * config.fanDegrees .. " degrees")

    say("playing card " .. config.playedCard .. ": " .. waitForKey(config.waitForKeySeconds))
    local card = cards[config.playedCard]
    card:GetComponent(SpriteRenderer).sortingOrder = config.handSize + 1
    local moved = false
    TweenProxy.DORotate(card.transform, Vector3.zero, config.tweenSeconds)
    TweenProxy.DOMove(card.transform, PLAYED_POSITION, config.tweenSeconds, false, function()
        say("card " .. config.playedCard .. " moved to " .. where(card.transform.position))
        moved = true
    end)
    while not moved do
        coroutine.yield()
    end
    coroutine.yield(WaitSeconds(config.holdSeconds))
    say("table done")
    Table.done = true
end

function Table.Start()
    local config = Json.FromJson(File.ReadAllText(CONFIG_FILE))
    say("table config: " .. config.handSize .. " cards, tween " .. config.tweenSeconds .. " s")
    -- The shell's camera fits the screen; the table only colours its background.
    Camera.main.backgroundColor = FELT
    local host = SceneObject("Table"):AddComponent(RoutineHost)
    host:StartRoutine(function()
        play(host, config)
    end)
end

return Table
