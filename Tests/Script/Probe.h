/*
 * Lets a script reach one kind of record as a copy, by reference or as a public field of a
 * singleton, and gives it a layer that calls back a Lua handler.
 */
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXString.h"

// Small classes that between them use every rule of the bindings.

struct ProbePart {
    KXString name;
    int depth = 0;
};

struct ProbeRecord {
    ProbePart part;
    ProbePart parts[2];
    unsigned count = 0;
    std::uint8_t level = 0;
    int offset = 0;
    int reserve = 0;
    std::string tip = "fixed";
};

class Probe : public engine::Layer {
public:
    static Probe* make() { return engine::makeAutoreleased<Probe>(); }

    // Changes to this result leave m_record alone, while those made through getRecord reach it.
    ProbeRecord getCopy() const { return m_record; }
    ProbeRecord& getRecord() { return m_record; }
    // The result is typed as a plain Node even when the child is a Probe or DeepProbe.
    engine::Node* findProbe(int tag) { return getChildByTag(tag); }
    void setHandler(int handler) { m_handler.reset(handler); }
    int fire() { return m_handler.call(); }

private:
    ProbeRecord m_record;
    engine::LuaHandler m_handler;
};

class DeepProbe : public Probe {};

struct ProbeStore : engine::Singleton<ProbeStore> {
    ProbeRecord record;
};
