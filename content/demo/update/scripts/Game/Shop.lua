-- The shop's offers, from the activity sheet that comes with the content as a text asset.
local Shop = { offers = {} }

local SHEET = "shop/ActiveShop"

-- Every cell is the sheet's text as imported; a cell the row never had is nil.
local function describe(offer)
    return string.format('"%s": %s x %s, paid in %s, until %s', offer.Name, offer.Awardsize,
        offer.Awardvalue, offer.Costid, offer.Endtime or "further notice")
end

-- Reads the sheet and gives a line that says what it holds.
function Shop.Load()
    local asset = Resources.Load(SHEET, TextAsset)
    if not asset then
        error("the content has no shop sheet at " .. SHEET)
    end
    local sheet = ActiveShop.FromText(asset.text, asset.name)
    local rows = sheet.dataArray
    for i = 0, rows.Count - 1 do
        Shop.offers[i + 1] = rows:Get(i)
    end
    if #Shop.offers == 0 then
        return "shop sheet " .. sheet.SheetName .. " has no offers"
    end
    return string.format("shop sheet %s/%s: %d offers; first %s", sheet.SheetName,
        sheet.WorksheetName, #Shop.offers, describe(Shop.offers[1]))
end

-- The offer to show the player: the first of the sheet.
function Shop.Featured()
    return Shop.offers[1]
end

return Shop
