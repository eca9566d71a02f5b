#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"

/// Carries values to a script function that is called by name, and the script's answer back.
class LuaReCall : public engine::Object, public engine::Singleton<LuaReCall> {
public:
    using ReturnCallback = engine::Callback<LuaReCall*>;

    void setText(const char* text) { m_text = text ? text : ""; }
    KXString getText() const { return KXString(getszText()); }
    const char* getszText() const { return m_text.c_str(); }

    void setnID(int id) { m_signedId = id; }
    int getnID() const { return m_signedId; }
    void setuID(unsigned id) { m_unsignedId = id; }
    int getuID() const { return static_cast<int>(m_unsignedId); }
    unsigned getuuID() const { return m_unsignedId; }

    /// Kept alive until it is replaced, since scripts read it back at any later time.
    void setProcessInfo(engine::Object* info) { m_processInfo = info; }
    engine::Object* getProcessInfo() const { return m_processInfo; }

    void setReturnSelector(engine::Object* target, ReturnCallback::Member member) { m_onReturn = {target, member}; }
    /// Calls the return callback, once.
    void reCall() { std::exchange(m_onReturn, {})(this); }

private:
    std::string m_text;
    int m_signedId = 0;
    unsigned m_unsignedId = 0;
    engine::Ref<engine::Object> m_processInfo;
    ReturnCallback m_onReturn;
};
