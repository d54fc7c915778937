-- The asset-bundle manager: a bundle of the suite's content (assets/AssetBundles/suite/),
-- its assets loaded at once and in a later frame, and the references the manager counts.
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

local NAME = "suite/notes"

local function load(path)
    local answered, bundle = false, nil
    AssetBundleManager.Instance:LoadBundle(path, function(b) answered, bundle = true, b end)
    t.equal(answered, false, "answered in a later frame")
    t.truthy(waitFor(function() return answered end, 10), "answered")
    return bundle
end

return {
    {"a bundle's asset is loaded, at once and in a later frame, and released with it", function()
        local manager = AssetBundleManager.Instance
        local bundle = load(NAME)
        t.equal(bundle.name, NAME)
        t.equal(bundle.mainAssetName, "hello.txt")
        t.equal(bundle.kind, AssetKind.Text)
        t.equal(manager:ReferenceCount(NAME), 1)
        local hello = bundle:LoadAsset("hello.txt")
        t.equal(hello.text, "hello from a bundle\n")
        t.equal(bundle.mainAsset.text, hello.text)
        t.equal(bundle:LoadAsset("missing.txt"), nil, "a name the bundle lacks")
        t.truthy(bundle:Contains("more/second.txt"))
        t.equal(bundle:GetAllAssetNames().Count, 2)

        local second
        manager:LoadAssetAsync(bundle, "more/second.txt", function(asset) second = asset end)
        t.equal(second, nil, "not inside the call")
        t.truthy(waitFor(function() return second ~= nil end, 10))
        t.equal(second.text, "the second asset\n")

        local again = load(NAME .. ".bundle")
        t.equal(again.name, NAME, "the same bundle, with or without its extension")
        t.equal(manager:ReferenceCount(NAME), 2, "each answered load counts")
        t.equal(manager:UnloadBundle(NAME), 1)
        t.truthy(manager:IsLoaded(NAME), "still referenced")
        t.equal(manager:UnloadBundle(NAME), 0)
        t.equal(manager:IsLoaded(NAME), false, "the last reference let it go")
        t.truthy(bundle.unloaded)
        t.fails(function() return bundle:LoadAsset("hello.txt") end, "has been unloaded")
        local late = false
        manager:LoadAssetAsync(bundle, "hello.txt", function(asset) late = asset == nil end)
        t.truthy(waitFor(function() return late end, 10), "an unloaded bundle answers nil")
        t.equal(hello.text, "hello from a bundle\n", "an asset a script holds stays with it")
        t.equal(manager:UnloadBundle(NAME), 0, "nothing left to give back")
    end},

    {"a missing bundle answers nil and counts nothing", function()
        t.equal(load("suite/none"), nil)
        t.equal(AssetBundleManager.Instance:ReferenceCount("suite/none"), 0)
        t.equal(load("../outside"), nil, "a name that leaves the bundle folder")
    end},

    {"RemoveBundle lets a bundle go whatever its references", function()
        local manager = AssetBundleManager.Instance
        load(NAME)
        load(NAME)
        manager:RemoveBundle(NAME)
        t.equal(manager:IsLoaded(NAME), false)
        t.equal(manager:ReferenceCount(NAME), 0)
    end},
}
