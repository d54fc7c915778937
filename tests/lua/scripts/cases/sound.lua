-- The sound manager: music cross-fades, the pool of effect sources, volumes, mute, pause.
local t = require("testing")

local function waitFor(done, frames)
    for _ = 1, frames do
        if done() then
            return true
        end
        coroutine.yield()
    end
    return done()
end

-- A silent 16-bit mono WAV file of `seconds`, loaded as a clip.
local function clip(name, seconds)
    local rate, frames = 8000, math.floor(8000 * seconds)
    local data = string.rep("\0\0", frames)
    local header = string.pack("<c4I4c4c4I4I2I2I4I4I2I2c4I4", "RIFF", 36 + #data, "WAVE", "fmt ",
                               16, 1, 1, rate, rate * 2, 2, 16, "data", #data)
    Directory.CreateDirectory("scratch-sound")
    local path = Path.Combine(Application.persistentDataPath, "scratch-sound/" .. name .. ".wav")
    File.WriteAllBytes(path, header .. data)
    return AudioClip.Load(path)
end

local function reset(sound)
    sound:StopMusic()
    sound:StopEffects()
    sound.masterVolume, sound.musicVolume, sound.effectsVolume = 1, 1, 1
    sound.mute = false
    sound.effectPoolSize = 8
    sound:ResumeAll()
end

return {
    {"a new piece of music fades in while the one before fades out", function()
        local sound = SoundManager.Instance
        local first, second = clip("first", 1), clip("second", 1)
        sound:PlayMusic(first)
        t.equal(sound.music.clip.name, "first")
        t.equal(sound.musicLevel, 1, "no fade asked: at once")
        t.truthy(sound.music.loop, "music loops unless told")
        sound.musicVolume = 0.5
        sound:PlayMusic(second, 1.0)
        t.equal(sound.music.clip.name, "second")
        t.equal(sound.fadingMusic.clip.name, "first")
        coroutine.yield(WaitSeconds(0.5))
        t.near(sound.musicLevel, 0.5, 0.1, "half faded in")
        t.near(sound.fadingMusicLevel, 0.5, 0.1, "half faded out")
        t.near(sound.music.volume, 0.5 * sound.musicLevel, 1e-5, "level times the music volume")
        t.near(sound.fadingMusic.volume, 0.5 * sound.fadingMusicLevel, 1e-5)
        t.truthy(waitFor(function() return sound.fadingMusic == nil end, 30), "the old piece ends")
        t.equal(sound.musicLevel, 1)
        t.near(sound.music.volume, 0.5, 1e-6)
        sound:PlayMusic(second, 1.0)
        t.equal(sound.musicLevel, 1, "the piece playing goes on as it is")
        sound:StopMusic(0.2)
        t.truthy(waitFor(function() return sound.musicLevel == 0 end, 30), "faded out")
        t.equal(sound.music.isPlaying, false, "and stopped")
        reset(sound)
    end},

    {"effects play on a pool of sources; a full pool takes the oldest", function()
        local sound = SoundManager.Instance
        local effect = clip("effect", 5)
        sound.effectPoolSize = 2
        local a = sound:PlayEffect(effect, 0.5)
        local b = sound:PlayEffect(effect)
        t.truthy(a ~= b, "two sources")
        t.near(a.volume, 0.5, 1e-6)
        local c = sound:PlayEffect(effect, 1, 1.5)
        t.truthy(c == a, "the one that started first")
        t.near(c.pitch, 1.5, 1e-6)
        t.equal(sound.effectSources, 2)
        t.equal(sound.playingEffects, 2)
        sound:StopEffects()
        t.equal(sound.playingEffects, 0)
        t.truthy(sound:PlayEffect(effect) == a, "a free source is used again")
        reset(sound)
    end},

    {"volumes multiply, mute silences and pause holds every source", function()
        local sound = SoundManager.Instance
        sound:PlayMusic(clip("theme", 1))
        local effect = sound:PlayEffect(clip("hit", 5), 0.8)
        sound.masterVolume = 0.5
        sound.effectsVolume = 0.5
        t.near(effect.volume, 0.8 * 0.5 * 0.5, 1e-6)
        t.near(sound.music.volume, 0.5, 1e-6)
        sound.mute = true
        t.equal(effect.volume, 0)
        t.equal(sound.music.volume, 0)
        sound.mute = false
        t.near(effect.volume, 0.2, 1e-6, "unmuted: the volumes are back")
        t.fails(function() sound.masterVolume = "loud" end, "number expected")
        sound:PauseAll()
        t.truthy(sound.paused)
        t.equal(sound.music.isPlaying, false)
        t.equal(effect.isPlaying, false)
        sound:ResumeAll()
        t.truthy(sound.music.isPlaying and effect.isPlaying, "both go on")
        t.fails(function() sound:PlayMusic(nil) end, "needs a clip")
        reset(sound)
    end},
}
