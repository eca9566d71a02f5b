/*
 * Puts the game through rounds of battle, window and chat that can be repeated, and counts the
 * objects, script handlers and textures that are alive. A test can take a census before and after
 * some rounds and compare the two.
 */
#include "Support/SoakTest.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Script/Lua.h"
#include "Social/Chat/ChatProcessor.h"
#include "UI/Core/KXBaseScene.h"
#include "UI/Core/KXNavigationController.h"

using namespace engine;

std::ostream& operator<<(std::ostream& out, const SoakTest::Census& census)
{
    return out << census.objects << " objects, " << census.handlers << " handlers, " << census.textures << " textures";
}

SoakTest::Census SoakTest::census()
{
    // The order matters: time passes first so that running motions can end, then the collection
    // drops what only scripts still held, and a frame follows. Only after that are textures
    // without a user removed and the counts read.
    stepSeconds(3);
    runLua("collectgarbage()");
    step();
    textureCache().removeUnused();
    return {Object::liveCount(), lua::handlerCount(), Texture::liveTextureCount()};
}

void SoakTest::playBattle()
{
    enter({.monsters = {{.life = 250}, {.cell = {40, 8}}}});
    fireAt(monster(0));
    runUntilPlayerTurn();
    battle().EndGame();
    stepSeconds(1);
}

void SoakTest::openAndCloseWindow()
{
    runLua(R"lua(
        local stack = getRunningScene():getNavigationController()
        local window = KXWindow:window()
        window:setContentSize(Size(400, 300))
        window:addChild(KXLabel:labelWithStringFont("Harbour", getDefaultFontName(), 20))
        local box = KXTextBox:boxWithWidthHeightFont(200, 100, getDefaultFontName(), 16)
        box:setText("A text that is long enough to wrap.")
        window:addChild(box)
        local button = KXButton:button(1)
        button:setContentSize(Size(400, 300))
        button:luaSetSelectorOnClicked(function() stack:popWindowController() end)
        window:addChild(button)
        local controller = KXWindowController:controllerWithWindow(window)
        controller:luaSetSelectorOnEvent(function() end)
        stack:pushWindowController(controller))lua");
    stepSeconds(0.3);
    // The button is as large as the window, 400 x 300, and was added last, so a tap on the window
    // lands on it and pops the controller.
    tap(KXBaseScene::getRunningScene()->getNavigationController()->topWindowController()->getWindow());
    stepSeconds(0.3);
}

void SoakTest::receiveChatLine()
{
    ChatProcessor& chat = *ChatProcessor::getSingleton();
    // Only the first call has to log in and open the chat. Later ones find it open and just add a
    // line.
    if (!chat.isChating()) {
        logIn({});
        runLua("onOpenClickChat(0, getRunningScene())");
        stepSeconds(0.5);
    }
    chat.showProcessorMessage(
        {.code = ChatCode::World, .sender = "Bravo", .content = KXString("Line ") + (100000 + ++m_chatLines)});
    step();
}
