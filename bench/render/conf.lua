-- LÖVE's window for the render bench: the size comes on the command line, vsync off.
function love.conf(t)
    t.window.title = "love"
    t.window.width = 1920
    t.window.height = 1080
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
