-- The render bench's scene in LÖVE: 2,000 sprites of 20 textures (random place, rotation,
-- scale and tint, as render_bench.cpp makes them) and one line of text. Prints
-- "mean_ms median_ms" of 300 frames after 30 warm-up frames, then quits.
local SPRITES, TEXTURES, SIZE = 2000, 20, 64
local WARM_UP, MEASURED = 30, 300
local TEXT = "velmor render bench: 2000 sprites, 20 textures"

local width, height = 1920, 1080
local textures, sprites, times = {}, {}, {}
local font
local frame, last = 0, nil

function love.load(arguments)
    if arguments[1] then
        width, height = arguments[1]:match("(%d+)x(%d+)")
        width, height = tonumber(width), tonumber(height)
        love.window.setMode(width, height, {vsync = 0})
    end
    for i = 0, TEXTURES - 1 do
        local data = love.image.newImageData(SIZE, SIZE)
        data:mapPixel(function(x, y)
            local dx, dy = x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2
            local d = math.sqrt(dx * dx + dy * dy)
            local alpha = math.max(0, math.min(1, 30 - d))
            local ring = (d > 20 and d < 24) and 0.5 or 1
            return ring, (128 + i * 6) / 255 * ring, (255 - i * 10) / 255 * ring, alpha
        end)
        textures[i + 1] = love.graphics.newImage(data)
    end
    love.math.setRandomSeed(1)
    for i = 1, SPRITES do
        sprites[i] = {
            texture = textures[(i - 1) % TEXTURES + 1],
            x = love.math.random() * width, y = love.math.random() * height,
            r = love.math.random() * 2 * math.pi, s = 0.5 + love.math.random(),
            cr = (64 + love.math.random() * 191) / 255, cg = (64 + love.math.random() * 191) / 255,
            cb = (64 + love.math.random() * 191) / 255,
        }
    end
    font = love.graphics.newFont(32)
end

function love.draw()
    local now = love.timer.getTime()
    if last and frame > WARM_UP then
        times[#times + 1] = (now - last) * 1000
    end
    last = now
    frame = frame + 1
    for _, s in ipairs(sprites) do
        love.graphics.setColor(s.cr, s.cg, s.cb, 1)
        love.graphics.draw(s.texture, s.x, s.y, s.r, s.s, s.s, SIZE / 2, SIZE / 2)
    end
    love.graphics.setColor(1, 1, 1, 1)
    love.graphics.setFont(font)
    love.graphics.print(TEXT, 20, 20)
    if #times == MEASURED then
        local sum = 0
        for _, t in ipairs(times) do sum = sum + t end
        table.sort(times)
        io.write(string.format("%.3f %.3f\n", sum / #times, times[math.floor(#times / 2) + 1]))
        io.flush()
        love.event.quit()
    end
end
