/*
 * Defines TEvent, a typed callback that holds a std::function and the name of the published method
 * it was bound to. TShiftState is a bit set of modifier and mouse-button flags, and the aliases
 * below build the event types from both. An event made from an object and a member pointer
 * captures both and carries no method name; only the explicit constructor records one.
 */
#pragma once
// Method-pointer events: a callable plus the name of the published method it was
// bound to, so that a form file can write the binding back.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

class TObject;

using Word = std::uint16_t;

enum TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// A small set of TShiftFlag values.
class TShiftState {
public:
    TShiftState() = default;
    // Each flag sets bit 1 << flag, so {ssShift, ssCtrl} sets bits 0 and 2, value 5.
    TShiftState(std::initializer_list<TShiftFlag> flags) {
        for (auto f : flags) bits_ |= 1u << f;
    }
    bool Contains(TShiftFlag f) const { return bits_ & (1u << f); }
    TShiftState& operator<<(TShiftFlag f) {
        bits_ |= 1u << f;
        return *this;
    }
    bool operator==(const TShiftState&) const = default;
    bool Empty() const { return bits_ == 0; }

private:
    unsigned bits_ = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

template <class... Args>
class TEvent {
public:
    using Function = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    explicit TEvent(Function fn, std::string methodName = {}) : fn_(std::move(fn)), name_(std::move(methodName)) {}

    template <class C>
    TEvent(C* object, void (C::*method)(Args...))
        : fn_([object, method](Args... a) { (object->*method)(std::forward<Args>(a)...); }) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Calling an empty event throws std::bad_function_call, so callers test it with operator bool
    // first.
    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
    const std::string& MethodName() const { return name_; }

private:
    Function fn_;
    std::string name_;
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = TEvent<TObject*>;
using TKeyEvent = TEvent<TObject*, Word&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
