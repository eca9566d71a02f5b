// The byte stream of the game server, in the hall and in mid-battle.

#include "Battle/Pvp/PVPBattle.h"
#include "Fuzz/Targets/Targets.h"
#include "Net/GameNetReceive.h"
#include "Net/PacketAssembler.h"
#include "Support/BattleTest.h"
#include "World/CMapMgr.h"

#include <climits>

using enum MessageId;

namespace fuzz {

namespace {

constexpr int kPlayer = BattleTest::kPlayerId;
constexpr int kRival = 88;
constexpr int kMonster = BattleTest::kFirstMonsterId;
constexpr int kArena = BattleTest::kArena;
constexpr int kSubmarine = 1001;
constexpr int kTorpedo = 2001;

/// A packet with this id stands for what the player or the scripts do between two messages.
constexpr MessageId kAct{0};
// Travels as a plain number in a kAct packet, so the order of the names is part of the input
// format: a saved input changes its meaning when a name is inserted before others.
enum class Act { Wait, Tap, Fire, EnterDive, EnterFleetBattle, EnterMatch, Leave };

/// As on a very slow phone, so that a turn takes few frames.
constexpr float kTimeScale = 10;
// A budget for the acts of one receive() call. Messages of the server are still processed after it
// is used up.
constexpr unsigned kFramesPerInput = 90;

// Gives the same bytes as the server would send, length included. The size is set last, when all
// values are in.
template <class... Values> std::string packet(MessageId id, const Values&... values)
{
    WSTransData message(id, values...);
    message.SetPackageSize();
    return std::string(message.bytes());
}

// At most 31 frames take effect, since act() takes the count modulo 32: wait(40) would run 8.
std::string wait(int frames)
{
    return packet(kAct, Act::Wait, frames);
}

std::string matchPacket(int firstAttacker)
{
    // Both players have their values in the same order. The comparisons mark as the first attacker
    // the one whose id was passed.
    return packet(PvpMatchBattle, 5, kArena, 2, //
                  kPlayer, kSubmarine, kTorpedo, 650, 0, 0, 5000, 900, 170, 100, firstAttacker == kPlayer,
                  PvpPresence::Online, 1, 1813, "Nemo", 7, 1077, //
                  kRival, kSubmarine, kTorpedo, 650, 0, 0, 5000, 900, 170, 100, firstAttacker == kRival,
                  PvpPresence::Online, 0, 3613, "Ahab", 7, 1088);
}

void hurry(BattleTest& client, unsigned frames)
{
    for (; frames > 0; --frames) {
        // Set again before each step, since a value from the battle would otherwise stay in force
        // and make the input slow.
        CMapMgr::getSingleton()->setTimeScale(kTimeScale); // the battle sets its own now and then
        client.step();
    }
}

/// Waits a little for the player's turn, but does not insist on it.
void fire(BattleTest& client, float pull, Facing facing)
{
    constexpr int kPatience = 8;
    // Waits at most 8 times 5 frames, and 3 more follow below, so a shot costs up to 43 of the 90
    // frames before it is even fired.
    for (int tries = 0; tries < kPatience && !client.isPlayersTurn(); ++tries)
        hurry(client, 5);
    hurry(client, 3);
    // The battle may have ended during the frames above, and there may be no current unit, so both
    // are checked before the shot.
    if (CMapMgr::getSingleton()->flags().battle && client.battle().getcurPlay())
        client.fire(pull, facing);
}

void act(BattleTest& client, WSTransData& message)
{
    CMapMgr& maps = *CMapMgr::getSingleton();
    // The number may be anything after a mutation. One without a name matches no case, and the act
    // does nothing.
    const Act kind{message.ReadInt()};
    // Unsigned, so that the remainders below cannot be negative. They bring any value into range:
    // a wait of 100 runs 4 frames, and a tap at x 1200 lands at 62.
    const unsigned a = message.ReadShort(), b = message.ReadShort();
    switch (kind) {
    case Act::Wait:
        return hurry(client, a % 32);
    case Act::Tap:
        return client.tap(engine::Point(a % 1138, b % 640));
    case Act::Fire:
        return fire(client, a % 256, b % 2 ? Facing::Left : Facing::Right);
    case Act::EnterDive:
        return maps.getMapScreen(0);
    case Act::EnterFleetBattle:
        return maps.getPvPMapScreen();
    case Act::EnterMatch:
        return maps.getPvP_1v1_MapScreen();
    case Act::Leave:
        return client.battle().EndGame();
    }
}

void receive(BattleTest& client, std::string_view stream)
{
    // The limit is checked before an act, not during it: an act that starts on the last frame
    // allowed still runs to its end.
    const unsigned lastFrame = engine::director().frameCount() + kFramesPerInput;
    const auto handle = [&](WSTransData message) {
        // Reading the code first leaves the message at its values, where act() goes on reading.
        if (message.readCode() != static_cast<int>(kAct))
            WSNetMsgPool::GetNetMsgPool()->Process(static_cast<unsigned short>(message.code()), &message);
        else if (engine::director().frameCount() < lastFrame)
            act(client, message);
    };
    // The stream comes in two halves, so a packet that lies across the middle must be kept and
    // completed by the second call. If the first half is refused, the second is not fed.
    PacketAssembler assembler;
    const std::size_t half = stream.size() / 2;
    if (assembler.feed(stream.substr(0, half), handle))
        assembler.feed(stream.substr(half), handle);
    client.step();
}

/// A message of plausible values for each id that the receiver takes, a few to an input.
Inputs everyMessage()
{
    constexpr int kMessagesPerInput = 4;
    // The receiver's own messages must be registered by now, as the loop below finds them by what
    // is already taken.
    WSNetMsgPool& pool = *WSNetMsgPool::GetNetMsgPool();
    // The scripts register this one.
    pool.RegMsg(static_cast<unsigned short>(PvpChat), GameNetReceive::getInstance());

    Inputs inputs;
    int count = 0;
    for (auto id = static_cast<unsigned short>(Greeting); MessageId{id} <= ConnectionLost; ++id) {
        // A registration that succeeds shows that the id was free, so the receiver does not take
        // it; it is undone and the id skipped. One that fails marks an id to write a message for.
        if (pool.RegMsg(id, GameNetReceive::getInstance())) {
            pool.UnRegMsg(id);
            continue;
        }
        // Starts a new input at every fourth message: nine ids would give inputs of 4, 4 and 1.
        // Skipped ids do not count.
        if (count++ % kMessagesPerInput == 0)
            inputs.emplace_back();
        // All ids get the same values, small ones and two valid item ids, without regard to what a
        // message really holds.
        inputs.back() += packet(MessageId{id}, 1, 1, kSubmarine, 1, 1, kTorpedo, 1, 1, 1, 1, 1, 1);
    }
    return inputs;
}

Inputs prepareHall(BattleTest&)
{
    // Appended to the seeds that enter a battle, so that they also tap, shoot and watch the
    // result. The two waits of 31 stand for one of 62, which act() would cut to 30.
    const std::string play =
        wait(3) + packet(kAct, Act::Tap, 569, 320) + packet(kAct, Act::Fire, 128, 0) + wait(31) + wait(31);
    Inputs seeds = everyMessage();
    // In the seeds that enter a battle, the server's messages come before the act that opens the
    // screen, since the battle is built from what they brought.
    seeds.insert(
        seeds.end(),
        {
            packet(ServerList, 1, 1, "Reef", "127.0.0.1", "9481", 1) + packet(AccountLogin, 5, "token") +
                packet(PlayerInfo, kPlayer, "Nemo", 9, 120, 5000, 30, 7, 2, 4, 1) + packet(Notice, "*2Hello") +
                packet(PlayerValue, PlayerField::Level, 10),
            packet(Submarines, 1, 1, kSubmarine, 1, 0) + packet(Torpedoes, 1, 2, kTorpedo, 1, 0) +
                packet(BagItems, 2, 1, 10001, 5, 2, 150001, 1) + packet(TaskList, 3, 3, 1, 0, 1, 2, 1, 10001, 2, 1) +
                packet(PvpPreparation, 0, kSubmarine, kTorpedo, 10001, 10002, 10006, 30001),
            packet(DungeonList, 0, 1, kArena, 0) + packet(EnterDungeon, 650, 0, 0, 1000, 900, 170, 100, 1) +
                packet(MapItems, 20, 1, 10201, 10001) +
                packet(Monsters, 1, kMonster, BattleTest::Gunner, 30, 13, 10, 0, 0, 100, 0, 1200, 10, 100, 0, 0, 0, 0,
                       0) +
                packet(kAct, Act::EnterDive) + play,
            packet(FleetAttack, kArena, 2,                                                                     //
                   kPlayer, 1, 100, 0, 0, 900, 800, 10, 11, 12, 13, 14, kSubmarine, kTorpedo, 1013, "Nemo", 0, //
                   kRival, 0, 100, 0, 0, 900, 800, 10, 11, 12, 13, 14, kSubmarine, kTorpedo, 3613, "Ahab", 0) +
                packet(kAct, Act::EnterFleetBattle) + play,
            packet(PvpAiDuel, 650, 0, 0, 1000, 900, 170, 100, 4321, kRival, 5, kSubmarine, kTorpedo, 0, 0, 0, 0, //
                   0, 0, 0, 250, 900, 170, 10, BattleTest::Gunner, 1234, "Ahab", 1813, 3613, kArena, 9) +
                packet(kAct, Act::EnterFleetBattle) + play,
            matchPacket(kPlayer) + packet(kAct, Act::EnterMatch) + wait(3) +
                packet(PvpAttack, PvpAttackStep::StartPolling) + play,
            matchPacket(kRival) + packet(kAct, Act::EnterMatch) + wait(3) +
                packet(PvpAttack, PvpAttackStep::StartPolling) + wait(30) +
                packet(PvpShot, kRival, 0, 0, 0, 64, 0, 0, INT_MAX, INT_MIN, Facing::Left) + wait(20) +
                packet(PvpMove, kRival, INT_MIN, INT_MAX, Facing::Right) + wait(20),
            packet(MapItems, INT_MAX, 0) + packet(BuyShot),
            packet(ProfitBattle, 1, 5, 10, 1, 1, 1, 41, 1, 25, 2) + wait(15) + packet(kAct, Act::Tap, 700, 300) +
                wait(30),
        });
    return seeds;
}

void receiveInHall(BattleTest& client, std::string_view input)
{
    receive(client, input);
    // Ends a battle that the input may have entered, so that the next one starts in the hall
    // again.
    CMapMgr::getSingleton()->releaseObj();
}

/// Dives and matches in turn.
void enterNextBattle(BattleTest& client)
{
    static int battles = 0;
    // The old battle is released and a frame run before the next one is set up.
    CMapMgr::getSingleton()->releaseObj();
    client.step();
    // The first battle is a match, the second a dive, and so on.
    if (battles++ % 2 == 1) {
        client.launch({.monsters = {{}, {.kind = BattleTest::Boss, .cell = {36, 8}}}, .level = 10});
    } else {
        client.logIn({.level = 10});
        // The rival attacks first here, so the inputs meet a match in which the player has to wait
        // for a turn.
        receive(client, matchPacket(kRival) + packet(kAct, Act::EnterMatch) + wait(3) +
                            packet(PvpAttack, PvpAttackStep::StartPolling));
    }
    receive(client, packet(kAct, Act::Tap, 569, 320) + wait(30));
}

Inputs prepareBattle(BattleTest&)
{
    // The seeds here assume a battle that is already running and do not enter one. Those with the
    // rival's id are made for a match, but may also reach a dive, since the two take turns.
    const std::string rivalFires = packet(PvpShot, kRival, 0, 0, 0, 64, 0, 0, 1152, 416, Facing::Left);
    const std::string rivalsTurn = packet(PvpNextUnit, kRival) + wait(20);
    Inputs seeds = {
        rivalFires + packet(PvpAreaDamage, kPlayer, 80) + packet(PvpDamage, 2, kPlayer, 80, 1, kPlayer, 7, 2) +
            packet(PvpNextUnit, kPlayer) + wait(30),
        packet(kAct, Act::Fire, 128, 0) + wait(20) + rivalsTurn,
        packet(PvpUnitStatus, kRival, PvpStatus::Moving) + packet(PvpMove, kRival, 1300, 400, Facing::Right) + wait(5) +
            packet(PvpUnitStatus, kRival, PvpStatus::MoveOver) + rivalsTurn,
        packet(PvpUseTool, kRival, 10002, 0) + packet(PvpUseTool, kRival, 10007, 1, kPlayer) +
            packet(PvpUseTool, kPlayer, 10006, 0) + packet(PvpAddLife, kRival, 50) + wait(3),
        packet(PvpSkillTool, kRival, 30001) + packet(PvpTorpedoItem, kRival, 150001) + rivalFires + wait(20),
        packet(PvpWaterCurrent, CurrentKind::Upward, 30, 2) + packet(PvpStatusList, 1, kPlayer, 1) +
            packet(PvpChat, kRival, 1) + wait(2),
        packet(PvpRoundOwner, kPlayer) + packet(PvpUnitOffline, kRival) + packet(PvpAiActions, kRival, 1, 1, 1) +
            rivalsTurn,
        packet(Revive) + packet(BuyShot) + packet(UsedItems, 1, 10001, 1) + packet(UseItem, 1, 10001) + wait(2),
        packet(PvpBattleEnd, 1) + wait(20) + packet(PvpReward, 0, 3) + packet(DungeonReward, 1, 1, 10001, 2) +
            wait(10) + packet(kAct, Act::Leave),
    };
    std::ranges::copy(everyMessage(), std::back_inserter(seeds));
    return seeds;
}

/// Entering a battle costs as much as many inputs, so one battle takes several.
void receiveInBattle(BattleTest& client, std::string_view input)
{
    // The input that enters the battle is followed by twelve more, so up to 13 share it. What one
    // input does to the battle is therefore still there for the next, and a failure may need the
    // inputs before it.
    constexpr int kInputsPerBattle = 12;
    static int inputsLeft = 0;
    // The count starts at zero, so the first input enters a battle. An input can also end the
    // battle early, as the seed with Act::Leave means to; then a new one is entered at once.
    if (inputsLeft-- == 0 || !CMapMgr::getSingleton()->flags().battle) {
        enterNextBattle(client);
        inputsLeft = kInputsPerBattle;
    }
    receive(client, input);
}

} // namespace

// Both targets take packets, so the mutator changes tagged numbers and whole messages. Acts are
// packets too and get mutated in the same way.
const Target kProtocol{"protocol", Shape::Packets, prepareHall, receiveInHall};
const Target kBattle{"battle", Shape::Packets, prepareBattle, receiveInBattle};

} // namespace fuzz
