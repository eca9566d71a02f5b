#pragma once

namespace engine {

/// Receives what is typed. One delegate is attached at a time; destroying it detaches it without asking.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate();

    /// Asks the attached delegate's canDetachWithIME(), then this one's canAttachWithIME(), each once.
    /// True, without asking, when this one is attached already.
    virtual bool attachWithIME();
    /// False, without asking, when this one is not attached.
    virtual bool detachWithIME();
    virtual bool canAttachWithIME() { return false; }
    virtual bool canDetachWithIME() { return false; }

    /// UTF-8. The return key arrives as "\n".
    virtual void insertText(const char* /*text*/, int /*length*/) {}
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return nullptr; }

    static TextInputDelegate* attached();
};

} // namespace engine
