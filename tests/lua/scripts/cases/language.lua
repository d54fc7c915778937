-- Byte, Char, IntList, Enumerator, Conversion and Exception.
local t = require("testing")

return {
    {"bytes", function()
        t.equal(Byte.MinValue, 0)
        t.equal(Byte.MaxValue, 255)
        t.equal(Byte.Parse(" 200 "), 200)
        t.fails(function() Byte.Parse("256") end, "out of range")
        t.fails(function() Byte.Parse("x") end, "not an integer")
    end},

    {"characters", function()
        t.each({
            {"digit", Char.IsDigit("7"), true},
            {"digit code", Char.IsDigit(55), true},
            {"letter", Char.IsLetter("a"), true},
            {"accented letter", Char.IsLetter("é"), true},
            {"ideograph", Char.IsLetter("战"), true},
            {"digit is no letter", Char.IsLetter("7"), false},
            {"space", Char.IsWhiteSpace(" "), true},
            {"ideographic space", Char.IsWhiteSpace("\u{3000}"), true},
            {"upper", Char.IsUpper("A"), true},
            {"lower", Char.IsLower("A"), false},
            {"punctuation", Char.IsPunctuation("!"), true},
            {"letter or digit", Char.IsLetterOrDigit("_"), false},
            {"to upper", Char.ToUpper("é"), "É"},
            {"to lower code", Char.ToLower(65), 97},
            {"code", Char.Code("战斗"), 0x6218},
            {"from code", Char.FromCode(0x6218), "战"},
        }, function(row)
            t.equal(row[2], row[3])
        end)
        t.fails(function() Char.Code("") end, "an empty text has no character")
        t.fails(function() Char.FromCode(0xD800) end, "no character has the code")
        t.fails(function() Char.Code("\255") end, "well-formed UTF-8")
    end},

    {"integer lists", function()
        local list = IntList({3, 1, 2})
        t.equal(list.Count, 3)
        t.equal(#list, 3)
        list:Add(5)
        list:Sort()
        t.equal(Json.ToJson(list), "[1,2,3,5]", "sorted")
        t.equal(list:IndexOf(3), 2, "from 0")
        t.equal(list:IndexOf(9), -1)
        t.truthy(list:Contains(5))
        list:RemoveAt(0)
        t.equal(list:Get(0), 2)
        t.equal(IntList().Count, 0, "empty")
        t.fails(function() list:Get(10) end, "out of range")
        t.fails(function() list:Add(1.5) end, "integer expected")
        t.fails(function() IntList({1, "x"}) end, "element 2")
    end},

    {"enumerators walk host collections", function()
        local list = IntList({10, 20, 30})
        local e = list:GetEnumerator()
        local seen = {}
        while e:MoveNext() do
            seen[#seen + 1] = e.Key .. "=" .. e.Current
        end
        t.equal(table.concat(seen, " "), "0=10 1=20 2=30")
        t.equal(e:MoveNext(), false, "stays at the end")
        t.fails(function() return e.Current end, "after the end")
        e:Reset()
        t.truthy(e:MoveNext() and e.Current == 10, "starts over")
        local fresh = list:GetEnumerator()
        t.fails(function() return fresh.Current end, "before MoveNext")
        local e2 = IntList({1}):GetEnumerator()
        collectgarbage()
        t.truthy(e2:MoveNext() and e2.Current == 1, "keeps its list alive")
        local hx = ReadLuaHelper.hxConfigs:GetEnumerator()
        t.truthy(hx:MoveNext(), "a list the host hands out")
    end},

    {"conversions", function()
        t.each({
            {"to Base64", Conversion.ToBase64("hello"), "aGVsbG8="},
            {"to Base64 bytes", Conversion.ToBase64("\0\255"), "AP8="},
            {"from Base64", Conversion.FromBase64("aGVs\nbG8="), "hello"},
            {"empty", Conversion.FromBase64(""), ""},
            {"integer", Conversion.ToInteger(" -42 "), -42},
            {"plus", Conversion.ToInteger("+7"), 7},
            {"number", Conversion.ToNumber("2.5e1"), 25.0},
            {"integer text", Conversion.ToText(42), "42"},
            {"number text", Conversion.ToText(0.1), "0.1"},
            {"whole number text", Conversion.ToText(2.0), "2"},
        }, function(row)
            t.equal(row[2], row[3])
        end)
        t.each({
            {"bad character", function() Conversion.FromBase64("a*b=") end, "not Base64 text: the character '*'"},
            {"bad length", function() Conversion.FromBase64("abc") end, "not a multiple of 4"},
            {"after padding", function() Conversion.FromBase64("ab=c") end, "text after the padding"},
            {"not an integer", function() Conversion.ToInteger("4x") end, "not an integer: \"4x\""},
            {"a fraction", function() Conversion.ToInteger("1.5") end, "not an integer"},
            {"too large", function() Conversion.ToInteger("99999999999999999999") end, "out of range"},
            {"not a number", function() Conversion.ToNumber("abc") end, "not a number"},
            {"infinity", function() Conversion.ToNumber("inf") end, "not a number"},
        }, function(row)
            t.fails(row[2], row[3])
        end)
    end},

    {"exceptions carry the message of what a host call raised", function()
        local ok, e = Exception.Try(function() return Conversion.ToInteger("x") end)
        t.equal(ok, false)
        t.equal(e.Message, 'not an integer: "x"')
        t.equal(tostring(e), e.Message)
        t.truthy(e.StackTrace:find("traceback"), "with where it was raised")
        local fine, a, b = Exception.Try(function(x, y) return x + y, "two" end, 1, 2)
        t.truthy(fine and a == 3 and b == "two", "results pass through")
        local _, raised = Exception.Try(function() error(Exception("my own")) end)
        t.equal(raised.Message, "my own", "a script's own exception")
        local _, plain = pcall(function() Conversion.ToInteger("y") end)
        t.equal(type(plain), "string", "pcall still gives the message")
        t.truthy(plain:find('not an integer: "y"', 1, true))
        t.fails(function() Exception.Try(5) end, "function expected")
    end},
}
