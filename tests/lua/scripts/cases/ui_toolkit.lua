-- The UI toolkit from scripts: packages, components and their children, controllers,
-- texts, images, loaders, buttons, progress bars, windows and game windows.
local t = require("testing")

local PATCH = "PreloadAssets/UI/Patch"

-- Builds the patch screen's main component; the package is removed again unless it was there.
local function withPatchScreen(body)
    local hadIt = UiPackage.GetByName("Patch") ~= nil
    local package = UiPackage.AddPackage(PATCH)
    local ok, message = pcall(body, UiPackage.CreateObject("Patch", "Main"), package)
    if not hadIt then
        UiPackage.RemovePackage(PATCH)
    end
    if not ok then
        error(message, 0)
    end
end

return {
    {"packages by name, and what they build", function()
        withPatchScreen(function(main, package)
            t.equal(package.name, "Patch")
            t.equal(package.resourcePath, PATCH)
            t.truthy(package:HasComponent("Main"), "the main component")
            t.equal(UiPackage.GetByName("Patch").name, "Patch")
            t.fails(function() return UiPackage.CreateObject("Patch", "Nothing") end, "Nothing")
        end)
        t.fails(function() return UiPackage.AddPackage("PreloadAssets/UI/Nothing") end, "Nothing")
    end},

    {"children by name and by path, of their own kinds", function()
        withPatchScreen(function(main)
            t.each({
                {"down_load_label", "UiText"},
                {"download_bar", "UiProgressBar"},
                {"tip_window", "UiComponent"},
                {"tip_window.title", "UiText"},
                {"tip_window.confirm_button", "UiButton"},
            }, function(row)
                local child = main:GetChildByPath(row[1])
                t.truthy(child ~= nil, row[1])
                t.truthy(tostring(child):find("^" .. row[2] .. ":"), row[1] .. " is a " .. row[2])
            end)
            t.equal(main:GetChild("tip_window.title"), nil, "GetChild takes one name")
            t.equal(main:GetChildByPath("tip_window.nothing"), nil)
            t.equal(main:GetChildByPath("down_load_label.title"), nil, "a text holds no children")
            t.equal(main:GetChildByPath("tip_window"):GetChild("title").name, "title")
            t.truthy(main.numChildren > 3, "the children are counted")
            t.equal(main:GetChildAt(main.numChildren), nil)
            t.equal(main:GetChildByPath("tip_window.title").parent.name, "tip_window")
        end)
    end},

    {"texts, progress bars, visibility and position", function()
        withPatchScreen(function(main)
            local title = main:GetChildByPath("tip_window.title")
            t.equal(title.text, "Update size: #num#")
            title.text = "12 MB"
            t.equal(title.text, "12 MB")
            local bar = main:GetChild("download_bar")
            bar.max = 50
            bar.value = 20
            t.near(bar.fraction, 0.4, 1e-9)
            bar.visible = false
            t.equal(bar.visible, false)
            t.equal(bar.shown, false, "a hidden child is not shown")
            bar:SetPosition(10, 20)
            bar:SetSize(30, 40)
            t.equal(bar.x + bar.y + bar.width + bar.height, 100)
            bar.color = Color.red
            t.equal(bar.color, Color.red)
            bar.color = nil
            t.equal(bar.color, nil, "back to the view's colour")
        end)
    end},

    {"controllers select pages by index and by name", function()
        withPatchScreen(function(main)
            local tips = main:GetController("tips_controller")
            t.equal(tips.pageCount, 12)
            t.equal(tips.selectedIndex, 0)
            tips.selectedPage = "download"
            t.equal(tips.selectedIndex, 4)
            tips.selectedIndex = 3
            t.equal(tips:GetPageName(3), "get_version")
            t.equal(tips:PageIndex("error"), 10)
            t.truthy(main:GetChild("tip_window").shown, "the tip window shows on page 3")
            tips.selectedIndex = 4
            t.equal(main:GetChild("tip_window").shown, false, "and not on page 4")
            t.fails(function() tips.selectedIndex = 12 end, "")
            t.equal(main:GetController("nothing"), nil)
        end)
    end},

    {"buttons call their click listeners until removed", function()
        local button = UiButton()
        button.title = "Go"
        local clicks = {}
        local first = button:AddClickListener(function() clicks[#clicks + 1] = "first" end)
        button:AddClickListener(function() clicks[#clicks + 1] = "second" end)
        button:Click()
        button:RemoveClickListener(first)
        button:Click()
        t.equal(table.concat(clicks, " "), "first second second")
        button:AddClickListener(function() error("broken listener") end)
        t.fails(function() button:Click() end, "broken listener")
        button:ClearClickListeners()
        button:Click()
        t.equal(#clicks, 4, "the failing click ran the second listener first")
    end},

    {"images take pictures of the resources; components hold children", function()
        local image = UiImage()
        image.image = "PreloadAssets/UI/panel"
        t.equal(image.image, "PreloadAssets/UI/panel")
        t.fails(function() image.image = "PreloadAssets/UI/nothing" end, "no picture")
        image.image = ""
        t.equal(image.image, "")
        local holder = UiComponent()
        holder:AddChild(image)
        t.equal(holder.numChildren, 1)
        t.equal(image.parent, holder)
        holder:RemoveChild(image)
        t.equal(holder.numChildren, 0)
    end},

    {"loaders show package components by url", function()
        withPatchScreen(function()
            local loader = GameLoader()
            loader.url = "ui://Patch/Main"
            t.equal(loader.failed, false)
            t.truthy(loader.component:GetChild("download_bar") ~= nil, "the component it shows")
            loader.url = "ui://Patch/Nothing"
            t.truthy(loader.failed, "no such component")
            t.equal(loader.component, nil)
            loader:Dispose()
        end)
    end},

    {"windows show and hide their content", function()
        local window = UiWindow()
        local pane = UiComponent()
        local label = UiText()
        label.name = "label"
        pane:AddChild(label)
        window.contentPane = pane
        window:Show()
        t.truthy(window.isShowing and window.isShowCompleted and window.isInitialised, "shown")
        t.equal(window.contentPane:GetChild("label"), label)
        window:Hide()
        t.equal(window.isShowing, false)
        window:Dispose()
        t.truthy(window:IsNull(), "a disposed window reads as destroyed")
    end},

    {"a game window leaves its steps to its node", function()
        local steps = {}
        local node = {}
        for _, name in ipairs({"awake", "start", "update", "ondestroy", "onInitOfWindow"}) do
            node[name] = function() steps[#steps + 1] = name end
        end
        function node:doShowAnimationOfWindow()
            steps[#steps + 1] = "show"
        end
        function node:hide()
            steps[#steps + 1] = "hide"
            self.window:HideImmediately()
        end
        local window = GameWindow(node)
        node.window = window
        window.contentPane = UiComponent()
        window:Show()
        t.equal(window.isShowCompleted, false, "the node has not finished the show")
        window:CompleteShow()
        t.truthy(window.isShowCompleted, "finished by the node")
        window:Hide()
        t.equal(window.isShowing, false, "hidden by the node")
        t.equal(table.concat(steps, " "), "onInitOfWindow show hide")
        t.equal(window.gameWindowNode, node)
        window:Dispose()
    end},

    {"a panel on a scene object shows a package component", function()
        withPatchScreen(function()
            local object = SceneObject("ui panel case")
            local panel = object:AddComponent(UiPanel)
            panel.packageName = "Patch"
            panel.componentName = "Main"
            panel.fitScreen = UiFitMode.FitHeightAndCentre
            panel:CreateUI()
            t.truthy(panel.ui:GetChild("download_bar") ~= nil, "its UI is built")
            SceneObject.Destroy(object)
        end)
        coroutine.yield()
    end},
}
