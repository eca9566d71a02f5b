local battle = require "battle_steps"
local harbour = require "harbour_steps"
local player = require "player"

local LOGO_BACKDROP, LOGO, UPDATER = 998, 123, 888
local LESSON_PANEL, LESSON_EDITOR, ITEM_BAR, SKILL_PANEL = 10100, 10102, 110, 1202

local function awaitWidget(what, ...)
    local tags = {...}
    return player.await(what, function() return player.widget(unpack(tags)) end, 3)
end

awaitWidget("the logo", LOGO_BACKDROP, LOGO)
player.pause(0.8)
player.screenshot("logo")
player.await("the splash", function() return not player.widget(LOGO_BACKDROP, LOGO) end, 3)
assert(player.widget(LOGO_BACKDROP))
player.screenshot("splash")
awaitWidget("the updater", UPDATER)
player.pause(1)
player.screenshot("updater")

harbour.awaitScripts()
assert(TableParser:getSingleton():getCurVersionDetail():getData() == "3")
assert(#TIPS > 1, "the downloaded script has not replaced the packaged one")
player.awaitText(_LTParser("str61004"))
player.screenshot("story")
player.awaitText("Set sail")
player.pause(0.5)
player.screenshot("title")
player.tapText("Set sail")

battle.hearOut("lesson-warning")
battle.hearOut()
battle.hearOut("lesson-opening")
battle.hearOut()
player.pause(2)
player.screenshot("lesson-aim")
battle.fire(120)

battle.hearOut("lesson-boss")
battle.hearOut()
local editor = awaitWidget("the curve editor", LESSON_PANEL, LESSON_EDITOR)
player.pause(0.5)
player.screenshot("lesson-curve")
local x, y = player.centreOf(editor)
for _, right in ipairs({-120, 40, 210}) do
    player.drag(x + right, y, 0, 40)
end
battle.hearOut()
player.pause(0.5)
player.screenshot("lesson-bent")
battle.fire(200)

battle.hearOut()
battle.hearOut("lesson-ambush")
local charm = awaitWidget("the sheep charm", ITEM_BAR, 1, 1)
player.pause(1)
player.screenshot("lesson-item")
player.tap(charm)
battle.hearOut("lesson-sheep")
battle.hearOut()
player.pause(1)
player.screenshot("lesson-special")
local button = player.widget(SKILL_PANEL):convertToWorldSpace(Point(92, 65))
player.tapAt(button.x, button.y)
player.pause(6.5)
player.screenshot("lesson-salvo")

player.awaitText("Choose your harbour")
player.awaitIdle()
player.screenshot("servers")
player.tapText("Coral Harbour")
harbour.nameCaptain(function() player.screenshot("name") end)
player.awaitText("King Inkwell has taken the")
player.pause(1)
player.screenshot("hall")
