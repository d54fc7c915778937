-- The card table: deals a fanned hand from the content's pictures to music, gives the
-- player a turn on a timer (paused while the shop's offer shows), plays one card on Space
-- or Enter (or by itself when the turn runs out), then is done.
local Shop = require("Game.Shop")

local Table = { done = false }

local CONFIG_FILE = "config/table.json"
local DEAL_SOUND = "sounds/deal.wav"
local MUSIC = "sounds/theme.wav"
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

local function loadClip(file)
    return AudioClip.Load(Path.Combine(Application.persistentDataPath, file))
end

local function startMusic(config)
    local sound = SoundManager.Instance
    local clip = loadClip(MUSIC)
    sound.musicVolume = config.musicVolume
    sound:PlayMusic(clip, config.musicFadeSeconds)
    say(string.format("music %s (%.2f s) fades in over %s s at volume %s, looping",
        Path.GetFileName(MUSIC), clip.length, config.musicFadeSeconds, config.musicVolume))
end

-- Each card flies from the deck to its place in the fan with the deal sound, then grows to
-- its full size; onDealt runs once the last one is there.
local function dealSequence(cards, config, onDealt)
    local sound = SoundManager.Instance
    local clip = loadClip(DEAL_SOUND)
    local deal = Sequence()
    for i, card in ipairs(cards) do
        local position, turn = fanPose(i, #cards, config)
        deal:AppendCallback(function()
            sound:PlayEffect(clip, config.dealVolume)
            if i == 1 then
                say(string.format("played %s (%.2f s) as an effect, once a card",
                    Path.GetFileName(DEAL_SOUND), clip.length))
            end
        end)
        deal:Append(TweenProxy.DOMove(card.transform, position, config.dealSeconds))
        deal:Join(TweenProxy.DORotateQuaternion(card.transform, turn, config.dealSeconds))
        deal:Append(TweenProxy.DOScale(card.transform, 1, config.growSeconds))
    end
    deal:AppendCallback(onDealt)
end

-- The shop's offer pops up: the turn's clock stands still until it closes.
local function showOffer(turn, offer, seconds)
    turn:Pause()
    say(string.format("shop offer \"%s\" shown: turn timer paused with %.1f s left", offer.Name,
        turn.remaining))
    TimerScheduler.Once(seconds, function()
        if not turn.isCancelled then
            turn:Resume()
            say("shop offer closed: turn timer resumed")
        end
    end)
end

-- The player's turn: until Space or Enter, or until the turn timer runs out; says which
-- came. Halfway through, the shop shows its offer.
local function takeTurn(config)
    local outcome = nil
    local turn = TimerScheduler.Once(config.turnSeconds, function()
        outcome = "no key came in " .. config.turnSeconds .. " s"
    end)
    say("turn timer: " .. config.turnSeconds .. " s to play a card (Space or Enter)")
    local offer = Shop.Featured()
    while not outcome do
        if Input.GetKeyDown(KeyCode.Space) or Input.GetKeyDown(KeyCode.Enter) then
            turn:Cancel()
            outcome = "a key was pressed"
        elseif offer and turn.elapsed >= config.turnSeconds / 2 then
            showOffer(turn, offer, config.offerSeconds)
            offer = nil
        end
        coroutine.yield()
    end
    return outcome
end

local function play(host, config)
    local texture = Resources.Load("cards/face", Texture)
    local face = Sprite.Create(texture, Rect(0, 0, texture.width, texture.height),
        Vector2(0.5, 0.5), PIXELS_PER_UNIT)
    local back = Resources.Load("cards/back", Sprite)
    local deck = addSprite("Deck", back, DECK_POSITION, 0)
    -- A loaded sprite has 100 pixels a unit: scaled to the size of the faces.
    deck.transform.localScale = Vector3.one * (100 / PIXELS_PER_UNIT)

    startMusic(config)
    local cards = {}
    for i = 1, config.handSize do
        local card, renderer = addSprite("Card " .. i, face, DECK_POSITION, i)
        card.transform.localScale = Vector3.one * config.deckScale
        renderer.color = TINTS[(i - 1) % #TINTS + 1]
        cards[i] = card
    end
    local dealt = false
    dealSequence(cards, config, function()
        say("dealt " .. #cards .. " cards from a " .. texture.width .. "x" .. texture.height
            .. " picture, fanned over " .. (config.handSize - 1) * config.fanDegrees
            .. " degrees: the deal sequence is done")
        dealt = true
    end)
    while not dealt do
        coroutine.yield()
    end

    say("playing card " .. config.playedCard .. ": " .. takeTurn(config))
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
    SoundManager.Instance:StopMusic(config.holdSeconds)
    say("music fades out over " .. config.holdSeconds .. " s")
    coroutine.yield(WaitSeconds(config.holdSeconds))
    say("table done")
    Table.done = true
end

function Table.Start()
    local config = Json.FromJson(File.ReadAllText(CONFIG_FILE))
    say("table config: " .. config.handSize .. " cards, tween " .. config.tweenSeconds .. " s")
    say(Shop.Load())
    -- The shell's camera fits the screen; the table only colours its background.
    Camera.main.backgroundColor = FELT
    local host = SceneObject("Table"):AddComponent(RoutineHost)
    host:StartRoutine(function()
        play(host, config)
    end)
end

return Table
