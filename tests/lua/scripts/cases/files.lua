-- File, Directory, Path and FileAttributes, and the folders scripts may touch.
local t = require("testing")

local data = Application.persistentDataPath
local scratch = "lua-suite-files"

local function fresh()
    if Directory.Exists(scratch) then
        Directory.Delete(scratch, true)
    end
    Directory.CreateDirectory(scratch)
end

return {
    {"whole files: write, read, copy, move, delete", function()
        fresh()
        local name = scratch .. "/note.txt"
        File.WriteAllText(name, "first")
        File.WriteAllText(name, "héllo")
        t.equal(File.ReadAllText(name), "héllo", "replaced whole")
        t.truthy(File.Exists(name))
        t.truthy(File.Exists(Path.Combine(data, name)), "the same file by its absolute path")
        File.WriteAllBytes(scratch .. "/bytes.bin", "\0\1\255")
        t.equal(File.ReadAllBytes(scratch .. "/bytes.bin"), "\0\1\255", "bytes as they are")
        File.WriteAllBytes(scratch .. "/bom.txt", "\239\187\191text \255")
        t.equal(File.ReadAllText(scratch .. "/bom.txt"), "text \u{FFFD}", "mark dropped, bad byte replaced")
        File.Copy(name, scratch .. "/copy.txt")
        t.equal(File.ReadAllText(scratch .. "/copy.txt"), "héllo", "copied")
        t.fails(function() File.Copy(name, scratch .. "/copy.txt") end, "it exists")
        File.WriteAllText(name, "new")
        File.Copy(name, scratch .. "/copy.txt", true)
        t.equal(File.ReadAllText(scratch .. "/copy.txt"), "new", "copied over")
        File.Move(scratch .. "/copy.txt", scratch .. "/moved.txt")
        t.truthy(not File.Exists(scratch .. "/copy.txt") and File.Exists(scratch .. "/moved.txt"), "moved")
        t.fails(function() File.Move(name, scratch .. "/moved.txt") end, "it exists")
        File.Delete(scratch .. "/moved.txt")
        t.truthy(not File.Exists(scratch .. "/moved.txt"), "deleted")
        File.Delete(scratch .. "/never-there.txt")
    end},

    {"folders: create, list with patterns, delete", function()
        fresh()
        Directory.CreateDirectory(scratch .. "/a/b")
        for _, name in ipairs({"x.txt", "y.txt", "z.json", "a/w.txt", "a/b/v.txt", ".hidden.txt"}) do
            File.WriteAllText(scratch .. "/" .. name, name)
        end
        local function names(list)
            local found = {}
            for i = 0, list.Count - 1 do
                found[#found + 1] = list:Get(i):sub(#data + #scratch + 3)
            end
            return table.concat(found, " ")
        end
        t.each({
            {"all files", Directory.GetFiles(scratch), "x.txt y.txt z.json"},
            {"a pattern", Directory.GetFiles(scratch, "*.txt"), "x.txt y.txt"},
            {"one character", Directory.GetFiles(scratch, "?.json"), "z.json"},
            {"hidden by pattern", Directory.GetFiles(scratch, ".*"), ".hidden.txt"},
            {"below too", Directory.GetFiles(scratch, "*.txt", true), "a/b/v.txt a/w.txt x.txt y.txt"},
            {"folders", Directory.GetDirectories(scratch), "a"},
            {"folders below", Directory.GetDirectories(scratch, "*", true), "a a/b"},
        }, function(row)
            t.equal(names(row[2]), row[3])
        end)
        t.fails(function() Directory.Delete(scratch .. "/a") end, "it is not empty")
        Directory.Delete(scratch .. "/a", true)
        t.truthy(not Directory.Exists(scratch .. "/a"), "deleted with what it held")
        Directory.CreateDirectory(scratch)
        t.fails(function() Directory.GetFiles(scratch .. "/none") end, "no such folder")
    end},

    {"attributes", function()
        fresh()
        File.WriteAllText(scratch .. "/plain.txt", "")
        File.WriteAllText(scratch .. "/.secret", "")
        t.equal(File.GetAttributes(scratch .. "/plain.txt"), FileAttributes.Normal)
        t.equal(File.GetAttributes(scratch .. "/.secret"), FileAttributes.Hidden)
        t.equal(File.GetAttributes(scratch), FileAttributes.Directory)
        t.fails(function() File.GetAttributes(scratch .. "/none") end, "no such file or folder")
    end},

    {"path texts", function()
        t.each({
            {"combine", Path.Combine("a/b", "c.txt"), "a/b/c.txt"},
            {"combine absolute", Path.Combine("a", "/b"), "/b"},
            {"combine empty", Path.Combine("a", ""), "a"},
            {"file name", Path.GetFileName("a/b/c.txt"), "c.txt"},
            {"without extension", Path.GetFileNameWithoutExtension("a/b/c.tar.gz"), "c.tar"},
            {"extension", Path.GetExtension("a/b/c.txt"), ".txt"},
            {"no extension", Path.GetExtension("a/b/c"), ""},
            {"folder name", Path.GetDirectoryName("a/b/c.txt"), "a/b"},
            {"no folder", Path.GetDirectoryName("c.txt"), ""},
            {"full path", Path.GetFullPath("x/./y.txt"), data .. "/x/y.txt"},
        }, function(row)
            t.equal(row[2], row[3])
        end)
    end},

    {"reads reach the package and the resources, writes only the data folder", function()
        local version = Path.Combine(Application.streamingAssetsPath, "version")
        t.truthy(File.ReadAllText(version):find('"version"'), "the package's version record")
        t.truthy(#Directory.GetFiles(Application.resourcesPath, "*", true) > 0, "the resources")
        t.fails(function() File.WriteAllText(version, "{}") end, "the only folder scripts may change")
        t.fails(function() File.Delete(version) end, "the only folder scripts may change")
        t.fails(function() File.Copy("version", version, true) end, "the only folder scripts may change")
        t.truthy(File.ReadAllText(version):find('"version"'), "untouched")
    end},

    {"names that leave the folders touch nothing", function()
        fresh()
        File.WriteAllText(scratch .. "/kept.txt", "kept")
        t.each({
            {"up and out", function() File.ReadAllText("../outside.txt") end, "may not contain \"..\""},
            {"up and back", function() File.ReadAllText(scratch .. "/../" .. scratch .. "/kept.txt") end,
             "may not contain \"..\""},
            {"elsewhere", function() File.ReadAllText("/etc/passwd") end, "is outside the data folder"},
            {"the root", function() Directory.GetFiles("/") end, "is outside the data folder"},
            {"a neighbour", function() File.Exists(data .. "-other/x") end, "is outside the data folder"},
            {"writing out", function() File.WriteAllText("/tmp/lua-suite.txt", "x") end, "is outside"},
            {"deleting out", function() Directory.Delete("..", true) end, "may not contain"},
            {"moving out", function() File.Move(scratch .. "/kept.txt", "/tmp/kept.txt") end, "is outside"},
            {"an empty name", function() File.ReadAllText("") end, "is empty"},
            {"the data folder", function() Directory.Delete(data, true) end, "the data folder itself"},
            {"full path out", function() Path.GetFullPath("/usr") end, "is outside"},
            {"an animation out", function() AnimationAssets.Load("/etc/passwd") end, "is outside"},
            {"a sound out", function() AudioClip.Load("../outside.wav") end, "may not contain"},
        }, function(row)
            t.fails(row[2], row[3])
        end)
        t.equal(File.ReadAllText(scratch .. "/kept.txt"), "kept", "the file stayed")
    end},

    {"errors name the file", function()
        fresh()
        t.fails(function() File.ReadAllText(scratch .. "/none.txt") end, "no such file")
        t.fails(function() File.ReadAllText(scratch) end, "it is a folder")
        t.fails(function() File.WriteAllText(scratch .. "/no/such/folder.txt", "x") end,
                "its folder does not exist")
        t.fails(function() File.Delete(scratch) end, "it is a folder")
        Directory.Delete(scratch, true)
    end},
}
