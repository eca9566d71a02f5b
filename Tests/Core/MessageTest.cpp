/*
 * Pins the byte format of messages, the cutting of a stream into packets and the reading of
 * addresses. A packet is a little-endian length of two bytes that counts itself, then values that
 * each begin with a tag: 1 for a byte, 2 for a short, 3 for an int, 4 for a string with its own
 * two-byte length. packetOf and messageOf cross between messages and raw bytes, so writing and
 * reading are checked apart, and PacketAssembler is fed what packetOf yields.
 */
#include "Net/PacketAssembler.h"
#include "Net/WSNetworkAddress.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// Takes the message by value: the size is set in a copy, and the caller can go on reading its own.
std::string packetOf(WSTransData message)
{
    message.SetPackageSize();
    return std::string(message.bytes());
}

WSTransData messageOf(const std::string& values)
{
    WSTransData message;
    message.Write(reinterpret_cast<const unsigned char*>(values.data()), values.size());
    return message;
}

TEST(GameMessage, HasTheBytesThatServersExpect)
{
    EXPECT_EQ(packetOf(WSTransData(MessageId::Heartbeat)), "\x05\x00\x02\x10\x27"s);
    // 0x15 is 21: 2 for the length, 3 for the id, 5 for each int and 6 for the string. The literal
    // is split before abc because those letters are hex digits and would join the escape in front
    // of them.
    EXPECT_EQ(packetOf(WSTransData(MessageId::PvpReward, 1, 7, "abc")),
              "\x15\x00\x02\x1b\x04\x03\x01\x00\x00\x00\x03\x07\x00\x00\x00\x04\x03\x00"
              "abc"s);
    EXPECT_EQ(packetOf(WSTransData().WriteByte(200).WriteShort(258)), "\x07\x00\x01\xc8\x02\x02\x01"s);
}

TEST(GameMessage, AnyIntegerReadsAtAnyWidth)
{
    WSTransData message;
    message.WriteInt(70000)
        .WriteByte(200)
        .WriteShort(65535)
        .WriteInt(-5)
        .WriteString(std::string(3000, 'x'))
        .WriteString("");
    // A narrower read keeps the low 16 bits: 70000 - 65536 = 4464. Bytes and shorts widen without
    // a sign, so 200 and 65535 come back unchanged.
    EXPECT_EQ(message.ReadShort(), 4464);
    EXPECT_EQ(message.ReadInt(), 200);
    EXPECT_EQ(message.ReadInt(), 65535);
    EXPECT_EQ(message.ReadInt(), -5);
    EXPECT_EQ(message.ReadString().size(), 3000u);
    EXPECT_EQ(message.ReadString(), "");
    EXPECT_TRUE(message.atEnd());
}

TEST(GameMessage, BrokenValuesReadAsNothing)
{
    // The string tag 4 does not fit ReadInt, which gives 0 and moves one byte on; 01 09 then reads
    // as the byte 9.
    WSTransData wrongTag = messageOf("\x04\x01\x09"s);
    EXPECT_EQ(wrongTag.ReadInt(), 0);
    EXPECT_EQ(wrongTag.ReadInt(), 9) << "only the tag is consumed";

    EXPECT_EQ(messageOf("\x03\x01\x02"s).ReadInt(), 0);
    EXPECT_EQ(messageOf("\x04\x09\x00"
                        "abc"s)
                  .ReadString(),
              "");
    // The announced three bytes are all there, but the text ends at the zero byte inside them.
    EXPECT_EQ(messageOf("\x04\x03\x00"
                        "a\0c"s)
                  .ReadString(),
              "a");

    // One whole byte value, then an int cut after one of its four bytes. The loop has to end with
    // the data, not with the count of INT_MAX.
    WSTransData cut = messageOf("\x01\x01\x03\x01"s);
    int entries = 0;
    cut.forEachEntry(INT_MAX, [&] {
        ++entries;
        cut.ReadInt();
    });
    EXPECT_LE(entries, 3);
}

TEST(GameMessage, RefusesToGrowPastItsLength)
{
    // 2 for the length, 3 for the id and 3 in front of the text leave 65527 characters below the
    // 16-bit limit of 65535.
    WSTransData message(MessageId::Notice, std::string(65527, 'x'));
    EXPECT_EQ(message.length(), 65535);
    EXPECT_FALSE(message.hasOverflowed());
    message.WriteByte(1);
    EXPECT_EQ(message.length(), 65535);
    EXPECT_TRUE(message.hasOverflowed());
    // Cut to 16 bits, 65537 would be 1 and seem to fit, so the check needs the full size.
    EXPECT_TRUE(WSTransData(MessageId::Notice, std::string(65537, 'x')).hasOverflowed());
}

TEST(GameMessage, ConvertsTheMembersOfAJsonReply)
{
    WSTransData reply;
    ASSERT_TRUE(reply.setJsonValue(
        R"({"1": "12x", /* note */ "real": 2.9, "flag": true, "big": 1e30, "list": [1], "in": {"n": 5}}})"));
    EXPECT_EQ(reply.code(), 12);

    const struct {
        const char *name, *sub;
        int number;
        const char* text;
    } cases[] = {{"1", nullptr, 12, "12x"}, {"real", nullptr, 2, "2"}, {"flag", nullptr, 1, ""},
                 {"big", nullptr, 0, ""},   {"list", "n", 0, ""},      {"in", "n", 5, "5"},
                 {"in", nullptr, 0, ""},    {"absent", "n", 0, ""}};
    for (const auto& member : cases) {
        EXPECT_EQ(reply.ReadInt(member.name, member.sub), member.number) << member.name;
        EXPECT_EQ(reply.ReadString(member.name, member.sub), member.text) << member.name;
    }

    // A refused text keeps the previous code but drops the previous members, so "real" no longer
    // reads as 2. The last text nests 5000 arrays deep.
    for (const std::string& text : {"{"s, "[1]"s, "7"s, R"({"1":)" + std::string(5000, '[')}) {
        EXPECT_FALSE(reply.setJsonValue(text.c_str()));
        EXPECT_EQ(reply.code(), 12);
        EXPECT_EQ(reply.ReadInt("real"), 0);
    }
}

TEST(PacketAssembly, FindsThePacketsHoweverTheStreamIsCut)
{
    // The packets take 5, 8192 and 10 bytes. Pieces of 1 split even the length field, while 10000
    // brings all three at once.
    const std::string stream = packetOf(WSTransData(MessageId::Heartbeat)) +
                               packetOf(WSTransData(MessageId::Notice, std::string(8184, 'x'))) +
                               packetOf(WSTransData(MessageId::TaskList, 3));
    for (const std::size_t piece : {1, 3, 4096, 10000}) {
        PacketAssembler assembler;
        std::string again;
        std::vector<int> ids;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            EXPECT_TRUE(assembler.feed(stream.substr(at, piece), [&](WSTransData message) {
                again += packetOf(message);
                ids.push_back(message.readCode());
            }));
        }
        EXPECT_THAT(ids, ElementsAre(10000, 9999, 1024));
        EXPECT_EQ(again, stream);
    }
}

TEST(PacketAssembly, StopsAtAnImpossibleLength)
{
    // The lengths are 0, 4 and 0x2001 = 8193: two below the 5 bytes of a bare id, and one just
    // above the 8192 accepted in the test before. The good packet in front must still be
    // delivered.
    for (const std::string& length : {"\0\0"s, "\4\0"s, "\x01\x20"s}) {
        int messages = 0;
        EXPECT_FALSE(
            PacketAssembler().feed(packetOf(WSTransData(MessageId::Heartbeat)) + length, [&](auto&) { ++messages; }));
        EXPECT_EQ(messages, 1);
    }
}

TEST(NetworkAddress, TellsDottedAddressesAndPorts)
{
    for (const char* text : {"1.0.0.1", "255.255.255.255", "010.2.3.4"})
        EXPECT_TRUE(WSNetworkAddress::is_valid_ip_addr(text)) << text;
    for (const char* text :
         {"", "0.1.2.3", "1.2.3.0", "1.2.3", "1.2.3.4.5", "1.256.3.4", " 1.2.3.4", "1.2.3.4x", "1..2.3"})
        EXPECT_FALSE(WSNetworkAddress::is_valid_ip_addr(text)) << text;

    EXPECT_EQ(WSNetworkAddress("127.0.0.9:9000", 80).getPort(), 9000);
    // Port 0 in the text counts as no port, so the default of 80 applies.
    EXPECT_EQ(WSNetworkAddress("127.0.0.9:0", 80).getPort(), 80);
    EXPECT_EQ(WSNetworkAddress("127.0.0.9:9000", 80).getIpName(), "127.0.0.9");
    EXPECT_EQ(WSNetworkAddress("localhost", 80).getIpName(), "127.0.0.1");
}

} // namespace
