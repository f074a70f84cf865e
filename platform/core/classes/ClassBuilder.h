/*
 * TClassBuilder fills a TClassInfo with property records, field binders and method factories. Each
 * property record holds its kind, stored default and name map, plus an accessor object that
 * converts between the reader's generic values (int64, double, string, string lists, bytes,
 * std::any) and the typed getter and setter the class declared. Getters and setters may be fields,
 * member functions or lambdas; Read and Write pick the right call at compile time. MakeClassInfo
 * adds a factory when C can be built from an owner and then runs the declaration function, so a
 * StaticClass can keep the result in a function-local static.
 */
#pragma once
// Declares a class's published interface, in the unit that defines the class's
// StaticClass.
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/classes/ClassInfo.h"
#include "platform/core/rtl/Exceptions.h"

// An ordinal value for a setter taking T, refused when T cannot hold it (rather than cut
// down to T's width, which would turn 2147483648 into -2147483648).
template <class T>
T CheckedOrdinal(std::int64_t v) {
    // Only 0 and 1 are accepted; 2 throws EConvertError instead of becoming true.
    if constexpr (std::is_same_v<T, bool>) {
        if (v != 0 && v != 1) throw EConvertError(std::to_string(v) + " is not a boolean value (0 or 1)");
        return v != 0;
    } else if constexpr (std::is_enum_v<T>) {
        // An enum is checked against its underlying type, so any value that fits becomes the enum
        // even if no enumerator has it.
        return static_cast<T>(CheckedOrdinal<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        // A non-negative v is compared as unsigned, which avoids mixing signs. With T=int,
        // 2147483648 exceeds 2147483647 and throws. With T=unsigned, -1 takes the negative branch,
        // where is_signed is false, and throws. With T=uint64_t, every non-negative v fits.
        const bool fits = v >= 0 ? static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(L::max())
                                 : L::is_signed && v >= static_cast<std::int64_t>(L::min());
        if (!fits)
            throw EConvertError(std::to_string(v) + " is out of range (" + std::to_string(L::min()) + ".." +
                                std::to_string(L::max()) + ")");
        return static_cast<T>(v);
    } else {
        // Any other type, such as a floating-point setter argument, is converted without a check.
        return static_cast<T>(v);
    }
}

// The value type a property setter takes: a setter method, a field, or a lambda (C*, T).
template <class S>
struct SetterArg : SetterArg<decltype(&S::operator())> {};
// A setter member function taking one value.
template <class R, class K, class T>
struct SetterArg<R (K::*)(T)> {
    using type = std::remove_cvref_t<T>;
};
// A const call operator taking (C*, T), the form the setter lambdas use.
template <class R, class K, class A, class T>
struct SetterArg<R (K::*)(A, T) const> {
    using type = std::remove_cvref_t<T>;
};
// A field. The constraint keeps member function types out, which `T K::*` would otherwise also
// match.
template <class K, class T>
    requires(!std::is_function_v<T>)
struct SetterArg<T K::*> {
    using type = T;
};
template <class S>
using SetterArgT = typename SetterArg<S>::type;

// Declares the published interface of class C.
template <class C>
class TClassBuilder {
public:
    // Holds a reference, so the builder must not outlive the info it fills; MakeClassInfo keeps
    // both local.
    explicit TClassBuilder(TClassInfo& info) : info_(info) {}

    // identsOptional is true only for plain ordinals given a name map; Enum passes
    // TPropKind::Enum, so its names are never optional. isBool follows the setter's argument type,
    // not the getter's.
    template <class G, class S>
    TClassBuilder& Ord(const std::string& name, G get, S set, std::optional<std::int64_t> def = {},
                       const TIdentMap* idents = nullptr, TPropKind kind = TPropKind::Ordinal) {
        TPropInfo p;
        p.name = name;
        p.kind = kind;
        p.idents = idents;
        p.identsOptional = idents && kind == TPropKind::Ordinal;
        p.storedDefault = def;
        p.isBool = std::is_same_v<SetterArgT<S>, bool>;
        p.access = std::make_unique<OrdAccess<G, S>>(get, set);
        return Add(std::move(p));
    }
    template <class G, class S>
    TClassBuilder& Enum(const std::string& name, G get, S set, const TIdentMap& names,
                        std::optional<std::int64_t> def = {}) {
        return Ord(name, get, set, def, &names, TPropKind::Enum);
    }
    template <class G, class S>
    TClassBuilder& Set(const std::string& name, G get, S set, const TIdentMap& names,
                       std::optional<std::int64_t> def = {}) {
        // The value travels as a bitmask: the getter's result must offer Mask() and the setter's
        // type FromMask().
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::Set;
        p.idents = &names;
        p.storedDefault = def;
        p.access = std::make_unique<SetAccess<G, S>>(get, set);
        return Add(std::move(p));
    }
    // A floating-point property (dates and times are days as a double).
    template <class G, class S>
    TClassBuilder& Float(const std::string& name, G get, S set, std::optional<double> def = {}) {
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::Float;
        p.storedFloatDefault = def;
        p.access = std::make_unique<FloatAccess<G, S>>(get, set);
        return Add(std::move(p));
    }
    template <class G, class S>
    TClassBuilder& Str(const std::string& name, G get, S set) {
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::String;
        p.access = std::make_unique<StrAccess<G, S>>(get, set);
        return Add(std::move(p));
    }
    // A nested persistent object (Font, Pen, Items, Picture) whose own properties
    // the file sets through a dotted path.
    template <class G>
    TClassBuilder& Obj(const std::string& name, G get) {
        // Getter only: the nested object is never replaced, and the file sets only the properties
        // inside it.
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::Object;
        p.access = std::make_unique<ObjAccess<G>>(get);
        return Add(std::move(p));
    }
    // A reference to another component of the form, resolved after reading.
    template <class R, class G, class S>
    TClassBuilder& Ref(const std::string& name, G get, S set) {
        // R's class info is stored on the property. The setter receives the dynamic_cast result,
        // which is null for a component of another class.
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::Reference;
        p.refClass = &R::StaticClass();
        p.access = std::make_unique<RefAccess<R, G, S>>(get, set);
        return Add(std::move(p));
    }
    template <class G, class S>
    TClassBuilder& Event(const std::string& name, G get, S set) {
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::Event;
        p.access = std::make_unique<EventAccess<G, S>>(get, set);
        return Add(std::move(p));
    }
    template <class G, class S>
    TClassBuilder& Binary(const std::string& name, G get, S set) {
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::Binary;
        p.access = std::make_unique<BinAccess<G, S>>(get, set);
        return Add(std::move(p));
    }
    template <class G, class S>
    TClassBuilder& List(const std::string& name, G get, S set) {
        TPropInfo p;
        p.name = name;
        p.kind = TPropKind::List;
        p.access = std::make_unique<ListAccess<G, S>>(get, set);
        return Add(std::move(p));
    }
    // Leaves the last declared property out of form files while pred is false. pred captures
    // nothing, so each call makes it anew and the property keeps a plain function.
    template <class P>
    TClassBuilder& StoredWhen(P) {
        // P{} is default-constructed inside a captureless lambda, which can then turn into a plain
        // function; a capturing predicate could not be rebuilt this way. This must follow a
        // property declaration, because it changes props.back(), and Field and Method add no
        // property.
        static_assert(std::is_empty_v<P>, "a StoredWhen predicate captures nothing");
        info_.props.back().stored = [](TObject* o) -> bool { return P{}(static_cast<C*>(o)); };
        return *this;
    }
    template <class F>
    TClassBuilder& Field(const std::string& name, F C::*field) {
        using P = std::remove_pointer_t<F>;
        // F is a pointer type. A component that is not a P leaves the field untouched, and the
        // binder returns false.
        info_.fields.push_back({name, [field](TObject* o, TComponent* c) {
                                    auto* typed = dynamic_cast<P*>(c);
                                    if (!typed) return false;
                                    static_cast<C*>(o)->*field = typed;
                                    return true;
                                }});
        return *this;
    }
    template <class... Args>
    TClassBuilder& Method(const std::string& name, void (C::*method)(Args...)) {
        // Stores a factory that, given an object, binds the method to it as a TEvent carrying
        // name, wrapped in std::any. EventAccess::SetEvent any_casts to its setter's exact type,
        // so the method's parameters must match the event's exactly or the assignment reports
        // false.
        info_.methods.push_back(
            {name, [method, name](TObject* o) {
                 C* self = static_cast<C*>(o);
                 return std::any(
                     TEvent<Args...>([self, method](Args... a) { (self->*method)(std::forward<Args>(a)...); }, name));
             }});
        return *this;
    }

private:
    // Properties are kept in declaration order, and StoredWhen relies on the newest one being
    // last.
    TClassBuilder& Add(TPropInfo p) {
        info_.props.push_back(std::move(p));
        return *this;
    }

    // A property's getter and setter as declared (members, member functions or lambdas),
    // held as they are; each kind below overrides the accessors of its kind.
    template <class G, class S>
    class Accessor : public TPropAccess {
    public:
        Accessor(G get, S set) : get_(std::move(get)), set_(std::move(set)) {}

    protected:
        decltype(auto) Get(TObject* o) const { return Read(get_, o); }
        template <class V>
        void Put(TObject* o, V&& v) const {
            Write(set_, o, std::forward<V>(v));
        }

    private:
        // With no_unique_address, captureless lambdas and empty accessor types take no space in
        // the object.
        [[no_unique_address]] G get_;
        [[no_unique_address]] S set_;
    };
    template <class G, class S>
    struct OrdAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        // Writes go through CheckedOrdinal for the setter's argument type, so a value from the
        // file that does not fit throws EConvertError instead of wrapping.
        std::int64_t GetOrd(TObject* o) const override { return static_cast<std::int64_t>(this->Get(o)); }
        void SetOrd(TObject* o, std::int64_t v) const override { this->Put(o, CheckedOrdinal<SetterArgT<S>>(v)); }
    };
    template <class G, class S>
    struct SetAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        std::int64_t GetOrd(TObject* o) const override { return static_cast<std::int64_t>(this->Get(o).Mask()); }
        void SetOrd(TObject* o, std::int64_t v) const override {
            // The int64 from the reader is reinterpreted as an unsigned mask before FromMask
            // rebuilds the set.
            this->Put(o, SetterArgT<S>::FromMask(static_cast<std::uint64_t>(v)));
        }
    };
    template <class G, class S>
    struct FloatAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        double GetFloat(TObject* o) const override { return static_cast<double>(this->Get(o)); }
        // The double is converted to the setter's type with a plain cast.
        void SetFloat(TObject* o, double v) const override { this->Put(o, static_cast<SetterArgT<S>>(v)); }
    };
    template <class G, class S>
    struct StrAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        // The getter's result is turned into a std::string, so a getter returning another string
        // type works as long as std::string can be built from it.
        std::string GetStr(TObject* o) const override { return std::string(this->Get(o)); }
        void SetStr(TObject* o, const std::string& v) const override { this->Put(o, v); }
    };
    template <class G>
    class ObjAccess final : public TPropAccess {
    public:
        explicit ObjAccess(G get) : get_(std::move(get)) {}
        // The getter's result is cast to TPersistent*, so it must return a pointer to a persistent
        // object.
        TPersistent* GetObj(TObject* o) const override { return static_cast<TPersistent*>(Read(get_, o)); }

    private:
        [[no_unique_address]] G get_;
    };
    template <class R, class G, class S>
    struct RefAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        TComponent* GetRef(TObject* o) const override { return static_cast<TComponent*>(this->Get(o)); }
        void SetRef(TObject* o, TComponent* c) const override { this->Put(o, dynamic_cast<R*>(c)); }
    };
    template <class G, class S>
    struct EventAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        // Reads back the method name the event was made with, such as the name given to Method.
        std::string GetEventName(TObject* o) const override { return this->Get(o).MethodName(); }
        bool SetEvent(TObject* o, const std::any& value) const override {
            using E = SetterArgT<S>;
            // The pointer form of any_cast gives null on a type mismatch, so a wrong event type
            // reports false instead of throwing.
            const E* e = std::any_cast<E>(&value);
            if (!e) return false;
            this->Put(o, *e);
            return true;
        }
    };
    template <class G, class S>
    struct BinAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        std::vector<std::uint8_t> GetBin(TObject* o) const override { return this->Get(o); }
        void SetBin(TObject* o, const std::vector<std::uint8_t>& v) const override { this->Put(o, v); }
    };
    template <class G, class S>
    struct ListAccess final : Accessor<G, S> {
        using Accessor<G, S>::Accessor;
        // The getter's result is copied into a std::vector<std::string>, so it must be convertible
        // to one.
        std::vector<std::string> GetList(TObject* o) const override { return std::vector<std::string>(this->Get(o)); }
        void SetList(TObject* o, const std::vector<std::string>& v) const override { this->Put(o, v); }
    };

    // Casts the object to C. The parentheses around `self->*a` with decltype(auto) make a field
    // getter return a reference to the field, not a copy.
    template <class A>
    static decltype(auto) Read(A a, TObject* o) {
        C* self = static_cast<C*>(o);
        if constexpr (std::is_member_object_pointer_v<A>) {
            return (self->*a);
        } else if constexpr (std::is_member_function_pointer_v<A>) {
            return (self->*a)();
        } else {
            // Lambdas receive the object already cast to C*.
            return a(self);
        }
    }
    template <class A, class V>
    static void Write(A a, TObject* o, V&& v) {
        C* self = static_cast<C*>(o);
        if constexpr (std::is_member_object_pointer_v<A>) {
            // A field setter assigns directly; the other two forms call with the forwarded value.
            self->*a = std::forward<V>(v);
        } else if constexpr (std::is_member_function_pointer_v<A>) {
            (self->*a)(std::forward<V>(v));
        } else {
            a(self, std::forward<V>(v));
        }
    }

    TClassInfo& info_;
};

// Builds the class information of C once, from its parent's and a declaration function.
template <class C>
TClassInfo MakeClassInfo(const char* name, const TClassInfo& parent, void (*declare)(TClassBuilder<C>&) = nullptr) {
    // The factory stays null when C is abstract or has no constructor taking an owner, so such a
    // class gets no way to be created through its info.
    TClassInfo::Factory factory = nullptr;
    if constexpr (std::is_constructible_v<C, TComponent*> && !std::is_abstract_v<C>)
        factory = [](TComponent* owner) -> TComponent* { return new C(owner); };
    // Keeps a pointer to parent, which lives on because each StaticClass holds its info in a
    // static.
    TClassInfo info(name, &parent, factory);
    // declare may be null for a class that publishes nothing of its own.
    if (declare) {
        TClassBuilder<C> b(info);
        declare(b);
    }
    // Returned by value. The accessors sit in unique_ptr, so the info is moved, not copied.
    return info;
}
