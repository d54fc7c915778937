-- The game's own classes that the shell offers besides the services: the script-code cipher
-- and RSA, the camera's view size, the Umeng enumerations, the log writer, the shop sheet
-- and the boot controller's running instance.
local t = require("testing")

return {
    {"the script-code cipher both ways", function()
        t.each({"print('x')", "火", "a", "abc", string.rep("long ", 100)}, function(plain)
            local secret = EncryptionCreator.GetEncryptBytes(plain)
            t.equal(secret:find("[=+/]"), nil, "URL-safe, no padding")
            t.equal(EncryptionCreator.DeEncryptCode(secret), plain)
        end)
        t.equal(#EncryptionCreator.GetEncryptBytes("a"), 2)
        t.equal(#EncryptionCreator.GetEncryptBytes("abc"), 4)
        t.fails(function() return EncryptionCreator.GetEncryptBytes("") end, "data")
        t.fails(function() return EncryptionCreator.DeEncryptCode("") end, "data")
    end},

    {"RSA refuses a missing argument by its name", function()
        t.fails(function() return RSAHelper.RSAEncrypt(nil) end, "content")
        t.fails(function() return RSAHelper.RSADecrypt(nil) end, "content")
    end},

    {"the camera measures the visible area", function()
        local size = GameCamera.Instance:GetScreenSize()
        t.truthy(size.x > 0 and size.y > 0, "measured at the camera's start")
        t.near(size.x / size.y, 1136 / 640, 1e-3, "the shape of the suite's screen")
    end},

    {"the Umeng enumerations under GA", function()
        t.equal(GA.BonusSource.Source1, 1)
        t.equal(GA.PaySource.Source20, 20)
        t.equal(GA.BonusSource("Source4"), 4)
        t.equal(UmengProxy.PaySource, GA.PaySource, "the same table under the proxy")
        UmengProxy.Instance:OnGetBonus(5, GA.BonusSource.Source2)
        UmengProxy.Instance:OnPay(1.5, 10, GA.PaySource.Source3)
    end},

    {"a log writer copies the log into gameLog.log", function()
        local object = SceneObject("log writer case")
        local writer = object:AddComponent(LogWriter)
        t.equal(writer.isLogging, false)
        writer:LogStart()
        t.truthy(writer.isLogging, "on")
        t.equal(Path.GetFileName(writer.file), LogWriter.LOG_FILE_NAME)
        Log.Info("log writer case: first")
        Log.Warning("log writer case: second\nwith a line end")
        local file = writer.file
        local text = File.ReadAllText(file)
        t.truthy(text:find("log writer case: first\n", 1, true), "the first message")
        t.truthy(text:find("log writer case: second\nwith a line end\n", 1, true),
                 "a warning as it was written, with one more line end")
        SceneObject.Destroy(object)
        coroutine.yield()
        File.Delete(file)
    end},

    {"the shop sheet from a text and from a file", function()
        local text = Json.ToJson({
            SheetName = "Shop", WorksheetName = "Active",
            dataArray = {{id = "7", info = " two spaces ", starttime = "2024-03-14 17:06"}},
        })
        local shop = ActiveShop.FromText(text, "ActiveShop")
        t.equal(shop.SheetName, "Shop")
        t.equal(shop.WorksheetName, "Active")
        t.equal(shop.dataArray.Count, 1)
        local row = shop.dataArray:Get(0)
        t.each({{"Id", "7"}, {"Info", " two spaces "}, {"Starttime", "2024-03-14 17:06"}},
               function(cell) t.equal(row[cell[1]], cell[2], cell[1]) end)
        t.equal(row.Isdaily, nil, "a cell the row never had")
        row.Isdaily = "1"
        t.equal(row.Isdaily, "1")
        t.equal(ActiveShop.FromText('{"SheetName": "Empty"}').dataArray.Count, 0,
                "no rows stored, no rows read")
        Directory.CreateDirectory("game-classes-case")
        File.WriteAllText("game-classes-case/ActiveShop.json", text)
        t.equal(ActiveShop.Load("game-classes-case/ActiveShop.json").dataArray:Get(0).Id, "7")
        t.fails(function() return ActiveShop.Load("../outside.json") end, "..")
        t.fails(function() return ActiveShop.FromText("not json") end, "")
        Directory.Delete("game-classes-case", true)
    end},

    {"the boot controller names the running instance", function()
        local main = PatchScene.main
        t.truthy(main ~= nil, "handed over")
        t.equal(main.luaScript, "Main")
        t.equal(PatchScene.FormatPath("a\\b//c"), "a/b/c")
    end},
}
