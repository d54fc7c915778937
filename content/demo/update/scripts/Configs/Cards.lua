-- Card data; the alternate-content edition has its own copy in Configs_hx.
local Cards = { edition = "standard", discount = 1.0 }

Cards.list = {
    { name = "Ember Knight", cost = 3, price = 120 },
    { name = "Tide Oracle", cost = 2, price = 80 },
    { name = "Stone Warden", cost = 5, price = 200 },
}

function Cards.Describe()
    local names = {}
    for _, card in ipairs(Cards.list) do
        names[#names + 1] = card.name .. " (" .. math.floor(card.price * Cards.discount) .. ")"
    end
    return Cards.edition .. " cards: " .. table.concat(names, ", ")
end

return Cards
