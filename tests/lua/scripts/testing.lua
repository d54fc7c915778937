-- Checks for the Lua test suite. Each raises an error that says what differed; `what` names
-- the value checked.
local testing = {}

local function describe(value)
    if type(value) == "string" then
        return string.format("%q", value)
    end
    return tostring(value)
end

local function label(what)
    return what and (what .. ": ") or ""
end

function testing.equal(actual, expected, what)
    if actual ~= expected then
        error(label(what) .. "expected " .. describe(expected) .. ", got " .. describe(actual), 2)
    end
end

-- Numbers, or value types with components x, y, z, w (or r, g, b, a), within tolerance.
function testing.near(actual, expected, tolerance, what)
    tolerance = tolerance or 1e-4
    local function close(a, b)
        return math.abs(a - b) <= tolerance
    end
    local ok
    if type(expected) == "number" then
        ok = type(actual) == "number" and close(actual, expected)
    else
        ok = true
        for _, key in ipairs({"x", "y", "z", "w", "r", "g", "b", "a"}) do
            local e = select(2, pcall(function() return expected[key] end))
            if type(e) == "number" then
                ok = ok and close(actual[key], e)
            end
        end
    end
    if not ok then
        error(label(what) .. "expected " .. describe(expected) .. " within " .. tolerance ..
                  ", got " .. describe(actual), 2)
    end
end

function testing.truthy(value, what)
    if not value then
        error(label(what) .. "expected a true value, got " .. describe(value), 2)
    end
end

-- fn() must raise an error whose message contains `part` (plain text); gives the message.
function testing.fails(fn, part, what)
    local ok, message = pcall(fn)
    if ok then
        error(label(what) .. "expected an error containing " .. describe(part) .. ", got none", 2)
    end
    message = tostring(message)
    if not message:find(part, 1, true) then
        error(label(what) .. "expected an error containing " .. describe(part) .. ", got " ..
                  describe(message), 2)
    end
    return message
end

-- Runs body(row) for every row of a table of cases; a failure names the row (its first
-- element, or its index).
function testing.each(rows, body)
    for i, row in ipairs(rows) do
        local ok, message = pcall(body, row)
        if not ok then
            local name = type(row) == "table" and row[1] ~= nil and tostring(row[1]) or tostring(i)
            error("case " .. name .. ": " .. tostring(message), 2)
        end
    end
end

return testing
