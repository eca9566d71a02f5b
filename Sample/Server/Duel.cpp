/*
 * Referees a duel: it passes the attacker's messages on to the rival, counts both lives and names
 * the winner. A duel goes from Loading through Fighting to Over. startIfReady() opens the fight
 * once nobody is still loading, handle() lets the attacker's messages through to act(), and
 * endTurn() either swaps the attacker or calls finish(). A captain who leaves becomes a null
 * pointer in his side, which stays in place, so ids and lives remain usable and messages to him
 * are skipped.
 */
#include "Server/Duel.h"

#include "Battle/BattleTypes.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kRoomId = 1;
/// Duels are fought with part of the hull, to keep them short.
constexpr int kHullPercent = 60;

/// `head`, followed by the numbers that `message` has left.
WSTransData followedBy(WSTransData head, WSTransData message)
{
    // No message of a turn is nearly this long, and a client gives up on a packet that outgrows its buffer.
    constexpr int kMostValues = 256;
    message.forEachEntry(kMostValues, [&] { head.write(message.ReadInt()); });
    return head;
}

/// A duel skips nobody's turn.
bool suitsDuels(const Item& item)
{
    const ItemEffect effect{item.effect};
    return effect != ItemEffect::Freeze && effect != ItemEffect::Sheep;
}

} // namespace

void Duel::Side::send(const WSTransData& message) const
{
    if (captain)
        captain->send(message);
}

Duel::Side Duel::sideFor(Captain& captain)
{
    // A hull of 1000 gives a full life of 600. Multiplying comes first, as 60 / 100 would be 0 in
    // whole numbers.
    return {.captain = &captain, .id = captain.id(), .fullLife = captain.strength().life * kHullPercent / 100};
}

Duel::Duel(Captain& first, Captain& second, const Catalogue& catalogue)
    : m_catalogue(catalogue), m_sides{sideFor(first), sideFor(second)}
{
    sendArena();
}

void Duel::sendBoth(const WSTransData& message) const
{
    for (const Side& side : m_sides)
        side.send(message);
}

void Duel::sendArena() const
{
    // The 0 is the number of floating items, which a duel has none of.
    sendBoth(WSTransData(MessageId::MapItems, m_catalogue.arena.torpedoes, 0));
    WSTransData arena(MessageId::PvpMatchBattle, kRoomId, m_catalogue.arena.id, m_sides.size());
    for (int camp = 0; const Side& side : m_sides) {
        // Both captains are still present here, because only the constructor calls this.
        const Captain& captain = *side.captain;
        const Strength own = captain.strength();
        const bool opens = &side == m_attacker;
        const bool ownsRoom = opens;
        // The side's reduced life is sent in place of own.life, while the combat power still
        // counts the full hull.
        arena.write(side.id, captain.submarine().id, captain.submarine().torpedo, own.attack, own.defence, own.luck,
                    side.life, own.range, own.bend, own.torpedoWeight, opens, ownsRoom, camp,
                    m_catalogue.arena.starts[camp], captain.name(), captain.level(), own.combatPower());
        ++camp;
    }
    sendBoth(arena);
}

void Duel::setReady(const Captain& captain)
{
    sideOf(captain).ready = true;
    startIfReady();
}

void Duel::startIfReady()
{
    // An absent captain does not count as loading, so he cannot hold up the start.
    const auto isLoading = [](const Side& side) { return side.captain && !side.ready; };
    // Once the fight has begun, further calls do nothing, so callers need not check the phase.
    if (m_phase != Phase::Loading || std::ranges::any_of(m_sides, isLoading))
        return;
    m_phase = Phase::Fighting;
    // If one captain left while loading, the other wins as soon as he is ready, without a fight.
    if (const auto absent = std::ranges::find(m_sides, nullptr, &Side::captain); absent != m_sides.end())
        finish(rivalOf(*absent));
    else
        sendBoth(WSTransData(MessageId::PvpAttack, PvpAttackStep::StartPolling));
}

bool Duel::handle(Captain& captain, MessageId id, WSTransData& message)
{
    using enum MessageId;
    constexpr std::array kTurnMessages{PvpShot,    PvpAreaDamage, PvpDamage,      PvpMove,      PvpUnitStatus,
                                       PvpUseTool, PvpSkillTool,  PvpTorpedoItem, PvpAttackEnd, PvpChat};
    if (std::ranges::find(kTurnMessages, id) == kTurnMessages.end())
        return false;
    // Such a message still counts as handled, so one that arrives just before the start or after
    // the end is dropped quietly.
    if (m_phase != Phase::Fighting)
        return true;

    Side& sender = sideOf(captain);
    // Either captain may chat at any time in the fight. Everything else must come from the
    // attacker, except that the rival may end the turn of an attacker whose captain is gone.
    if (id == PvpChat)
        rivalOf(sender).send(WSTransData(id, sender.id, message.ReadInt()));
    else if (&sender == m_attacker || (id == PvpAttackEnd && !m_attacker->captain))
        act(id, message);
    return true;
}

void Duel::act(MessageId id, WSTransData& message)
{
    const Side& rival = rivalOf(*m_attacker);
    switch (id) {
    case MessageId::PvpDamage:
        // The hits are counted from a copy, since the rival needs the same list from its
        // beginning.
        takeDamage(message);
        return rival.send(followedBy(WSTransData(id), message));
    case MessageId::PvpAreaDamage:
        return rival.send(followedBy(WSTransData(id), message));
    case MessageId::PvpShot:
    case MessageId::PvpMove:
    case MessageId::PvpUnitStatus:
        return rival.send(followedBy(WSTransData(id, m_attacker->id), message));
    case MessageId::PvpAttackEnd:
        return endTurn();
    default:
        // What remains are the three messages that use an item. The attacker's captain is present
        // for them, because handle() lets only the end of a turn through without him.
        return useItem(id, message);
    }
}

/// The list repeats the direct hits that were reported one by one, so only the list is counted.
void Duel::takeDamage(WSTransData hits)
{
    hits.forEachEntry(hits.ReadInt(), [&] {
        int unit = 0, damage = 0, kind = 0;
        hits.read(unit, damage, kind);
        // Damage is held between 0 and the life that is left: 150 against a life of 100 takes 100,
        // and -20 takes nothing. Life therefore never falls below 0, which endTurn() relies on
        // when it compares with 0. Hits on units of neither side are ignored.
        if (const auto side = std::ranges::find(m_sides, unit, &Side::id); side != m_sides.end())
            side->life -= std::clamp(damage, 0, side->life);
    });
}

/// The attacker's own client, too, applies an item only when it comes back.
void Duel::useItem(MessageId id, WSTransData& request)
{
    Captain& captain = *m_attacker->captain;
    const int itemId = request.ReadInt();
    const Item* item = find(m_catalogue.items, itemId);
    if (!item)
        return;
    // This is checked before useItem(), so a refused item stays in the bag.
    if (!suitsDuels(*item))
        return captain.tell(MessageId::Notice, "That item is not allowed in a duel.");
    // A special attack must be that of the captain's submarine and takes nothing from the bag. Any
    // other item is used up by this very check, so no refusal may come after it.
    if (id == MessageId::PvpSkillTool ? itemId != captain.submarine().specialAttack : !captain.useItem(itemId))
        return;
    sendBoth(followedBy(WSTransData(id, m_attacker->id, itemId), request));

    if (ItemEffect{item->effect} == ItemEffect::Heal) {
        // Healing stops at the full life: with 550 of 600 left, a strength of 100 mends 50, and
        // both clients are told 50.
        const int mended = std::min(item->strength, m_attacker->fullLife - m_attacker->life);
        m_attacker->life += mended;
        sendBoth(WSTransData(MessageId::PvpAddLife, m_attacker->id, mended));
    }
}

void Duel::endTurn()
{
    Side& rival = rivalOf(*m_attacker);
    // Lives are compared only at the end of a turn. The rival is looked at first, so the attacker
    // wins when both have sunk.
    if (rival.life == 0)
        return finish(*m_attacker);
    if (m_attacker->life == 0)
        return finish(rival);
    m_attacker = &rival;
    sendBoth(WSTransData(MessageId::PvpNextUnit, m_attacker->id));
}

void Duel::finish(const Side& winner)
{
    m_phase = Phase::Over;
    // The winner is recognised by address, so the argument must be an element of m_sides and not a
    // copy.
    m_winner = &winner;
    for (const Side& side : m_sides)
        side.send(WSTransData(MessageId::PvpBattleEnd, &side == &winner));
}

void Duel::surrender(const Captain& captain)
{
    Side& side = sideOf(captain);
    // The captain is cleared before finish(), so only the rival hears of the end.
    side.captain = nullptr;
    if (m_phase == Phase::Fighting)
        finish(rivalOf(side));
    // After finish() this does nothing. During loading it gives the win to a rival who is already
    // ready.
    startIfReady();
}

void Duel::loseClient(const Captain& captain)
{
    // Unlike a surrender, a lost client does not end a running fight by itself: the side keeps its
    // life and its turns.
    Side& side = sideOf(captain);
    side.captain = nullptr;
    if (m_phase != Phase::Fighting)
        return startIfReady();

    // The owner of the room ends the turns of an absent captain.
    const Side& rival = rivalOf(side);
    rival.send(WSTransData(MessageId::PvpUnitOffline, side.id));
    rival.send(WSTransData(MessageId::PvpRoundOwner, rival.id));
    // An absent attacker's turn ends right away. His later turns are ended by the rival's client,
    // which has just been told that it owns the round.
    if (&side == m_attacker)
        endTurn();
}

} // namespace server
