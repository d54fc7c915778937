-- Only in the installed package: the 1.0.1 update removes this module.
local Legacy = {}

function Legacy.Greeting()
    return "update to see the whole demo"
end

return Legacy
