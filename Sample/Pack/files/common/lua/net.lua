-- Messages that the scripts read or write themselves. The client has a sender of its own for most others.

Message = {
    REVIVE = 1062,
    BUY_SHOT = 1240,
    DUEL_PHRASE = 2019,
    TREASURE_RUN = 2100,
    -- The sample server's own.
    CHAT_INVITATION = 3001,
    BUY = 3002,
}

Net = {
    sender = GameNetSend:getInstance(),
    receiver = GameNetReceive:getInstance(),
}

-- Sends a message of numbers. The client shows its busy indicator until any message comes back.
function Net.send(id, ...)
    Net.sender:LuaWSData_Create(id)
    for _, number in ipairs({...}) do
        Net.sender:LuaWSDataWriteInt(number)
    end
    Net.sender:LuaWSDataSendMsg()
end

-- `handler` runs before the client handles the message itself, and uses up the values that it reads.
function Net.on(id, handler)
    Net.receiver:luaRegistration(id, handler)
end
