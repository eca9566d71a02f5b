#pragma once

#include "Engine/Core/Singleton.h"
#include "KX/KXDataTransStream.h"
#include "UI/Core/KXWindowController.h"

#include <vector>

/// The controller of a window that the server opened.
class KXriptUIController : public KXWindowController {};

/// The client's side of windows that the server drives: it asks for them, opens them, and reports what the user does.
class ScriptRequest : public engine::Object, public engine::Singleton<ScriptRequest> {
public:
    ScriptRequest();
    ~ScriptRequest() override;

    /// The id becomes the current script, to which later events belong.
    void requestScript(int id, int argument);
    void responseScript(KXDataTransStream* stream);
    /// Opens the layout <id>/<id>, unless its tag is on the UI root already.
    void parseUi(int id);

    // An event names a widget and carries the first six numbers and texts added to it. Events nest, since one
    // widget's commands may act on another. Outside an event, nothing is added.

    void beginEvent();
    void setTagList(const char* path);
    void addIntData(int number);
    void addStringData(const KXString& text);
    void commitEvent();

private:
    struct Event {
        int scriptId = 0;
        KXString path;
        std::vector<int> numbers;
        std::vector<KXString> texts;
    };

    int m_scriptId = 0;
    std::vector<Event> m_openEvents;
};
