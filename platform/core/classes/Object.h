#pragma once
// Root of the class hierarchy: run-time class information and message dispatch.
#include "platform/core/classes/Message.h"

class TClassInfo;

class TObject {
public:
    virtual ~TObject() = default;
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    bool InheritsFrom(const TClassInfo& info) const;

    // Message dispatch: the first word of the record is the message number.
    virtual void Dispatch(void* message) { DefaultHandler(message); }
    virtual void DefaultHandler(void*) {}
};

// A persistent object whose published properties a form file can hold.
class TPersistent : public TObject {
public:
    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }
};
