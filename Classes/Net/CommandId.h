#pragma once

#include <cstdint>

/// The commands of the second channel. They have nothing to do with the game protocol's MessageId.
struct CommandId {
    enum : std::uint16_t {
        Chat = 1004,
        ItemInfo = 1008,
        ItemAction = 1009,
        Friend = 1019,
        Look = 1032,
        Payment = 1055,
        CarrierProbe = 1068,
        Title = 1103,
        LinkButton = 1145,
        Flower = 1150,
        Partner = 1303,
        UiPackage = 1407,
        PaymentResult = 1511,
        ClientUi = 1608,
        Achievement = 1609,
        NpcInfo = 2030,
        NpcDialog = 2032,
    };
};
