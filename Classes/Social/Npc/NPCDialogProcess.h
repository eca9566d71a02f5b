#pragma once

#include "Engine/Core/Singleton.h"

/// What the server has said of the current NPC dialog.
class NPCDialogProcess : public engine::Object, public engine::Singleton<NPCDialogProcess> {};
