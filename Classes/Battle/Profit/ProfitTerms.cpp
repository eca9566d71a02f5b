/*
 * Reads a battle's terms in the order of the message, flattening its nested box groups into one
 * list where every box carries its group's id.
 */
#include "Battle/Profit/ProfitTerms.h"

#include "Net/WSTransData.h"

ProfitTerms ProfitTerms::read(WSTransData& message)
{
    ProfitTerms terms;
    message.read(terms.kind, terms.seconds, terms.boxDamage);
    message.forEachEntry(message.ReadInt(), [&] {
        const int groupId = message.ReadInt();
        message.forEachEntry(message.ReadInt(), [&] {
            __boxData__& box = terms.boxes.emplace_back();
            box.groupId = groupId;
            message.read(box.boxId, box.type, box.hp, box.count);
        });
    });
    return terms;
}
