/*
 * Handles purchases, the choice of tools and submarine, and the question of combat power. Any
 * other message is left unread and gives false, so the caller can still treat it as unknown.
 */
#include "Server/Outfitter.h"

#include "Server/Protocol.h"

namespace server {
namespace {

void buy(Captain& captain, const Offer* offer)
{
    // The order matters: pay() needs an offer that exists, and the item follows only a payment
    // that went through.
    if (offer && captain.pay(offer->currency, offer->price))
        captain.addItem(offer->item, offer->amount);
}

void changeTools(Captain& captain, WSTransData& request)
{
    Captain::Tools tools;
    request.read(tools[0], tools[1], tools[2]);
    captain.chooseTools(tools);
    // Read back, so that the client hears which tools the captain now has, not which it asked for.
    tools = captain.tools();
    captain.tell(MessageId::ChangeTools, tools[0], tools[1], tools[2]);
}

} // namespace

bool handleOutfitting(Captain& captain, const Catalogue& catalogue, MessageId id, WSTransData& request)
{
    if (id == kBuy) {
        buy(captain, find(catalogue.offers, request.ReadInt()));
        // Sent whether or not anything was bought.
        captain.tell(id);
    } else if (id == MessageId::ChangeTools) {
        changeTools(captain, request);
    } else if (id == MessageId::SetPreparation) {
        captain.chooseSubmarine(request.ReadInt());
        captain.tell(id, captain.loadout());
    } else if (id == MessageId::CombatPower) {
        captain.tell(id, captain.strength().combatPower());
    } else {
        return false;
    }
    return true;
}

} // namespace server
