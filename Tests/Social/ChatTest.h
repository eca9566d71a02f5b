#pragma once

#include "App/Support/UiScale.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "KX/KXMessageCenter.h"
#include "Net/SendCommand.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatProcessor.h"
#include "Support/ChannelPeer.h"
#include "Support/SceneSearch.h"
#include "UI/GameWidgetTest.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Tips/TipWindow.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Widgets/NodeBuilding.h"

/// "Alpha" is logged in, with the main screen's chat strip showing and the sample's texts.
class ChatTest : public GameWidgetTest {
public:
    using Byte = std::uint8_t;
    using Short = std::uint16_t;

    ChatTest()
    {
        auto player = std::make_unique<__SRV_USER_INFO__>();
        player->strName = "Alpha";
        Hero::getSingleton()->setHeroInfo(std::move(player));

        KXNode* mainScreen = nodes::attach(&ui(), KXNode::node(), {.tag = 100001});
        strip =
            nodes::addRichText(nodes::attach(mainScreen, KXNode::node(), {.tag = 789}), "", {440, 96}, 12, {.tag = 1});
    }

    static std::string chatFrame(Short code, const char* sender, const char* target, const std::string& content)
    {
        return ChannelPeer::frame(CommandId::Chat, 0, code, Short{0}, 0, sender, target, KXString(content));
    }

    /// As if it had come over the channel.
    static void receive(const __SRV_MSG_INFO__& message)
    {
        KXDataTransStream stream(CommandId::Chat);
        stream << message.value << message.code << message.extra << 0 << message.sender << message.target
               << message.content;
        KXMessageCenter::getSingleton()->dispatch(&stream);
    }

    static void hear(Short code, const KXString& sender, const KXString& content, const KXString& target = "")
    {
        receive({.code = code, .sender = sender, .target = target, .content = content});
    }

    /// The line message on the screen, which is then taken away; "" when there is none.
    static std::string takeMessage()
    {
        KXNode* tip = find({TipWindow::kTipTag});
        if (!tip)
            return "";
        tip->removeFromParentAndCleanup();
        std::string text;
        for (const KXTextBox* box : allOf<KXTextBox>(*tip))
            text += box->getText();
        for (const KXLabel* label : allOf<KXLabel>(*tip))
            text += label->getText();
        return text;
    }

    /// Fails unless the client has nothing more on its way to the server.
    static void expectNothingMore(ChannelPeer& server)
    {
        sendCommand(CommandId::Flower, "end");
        EXPECT_EQ(server.next(), ChannelPeer::frame(CommandId::Flower, "end"));
    }

    ChatProcessor& chat = *ChatProcessor::getSingleton();
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    KXTextBox* strip = nullptr;
};
