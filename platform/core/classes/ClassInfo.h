#pragma once
// Run-time class information: the published properties, events, fields and methods of a
// class, and the names of enumeration values.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/classes/Event.h"
#include "platform/core/classes/Object.h"
#include "platform/core/classes/PropAccess.h"

class TComponent;
class TStrings;

// Names of the values of an enumeration (or of the elements of a set, by bit).
struct TIdentMap {
    std::vector<std::pair<std::string, std::int64_t>> entries;
    std::optional<std::int64_t> ToValue(const std::string& ident) const;
    std::optional<std::string> ToIdent(std::int64_t value) const;
};

enum class TPropKind { Ordinal, Enum, Set, Float, String, Object, Reference, Event, Binary, List };

struct TPropInfo {
    std::string name;
    TPropKind kind = TPropKind::Ordinal;
    bool identsOptional = false;                // ordinal that may be written as a name or a number
    bool isBool = false;                        // written as True/False
    const TIdentMap* idents = nullptr;          // enum names, set element names, colour/cursor names
    std::optional<std::int64_t> storedDefault;  // Ordinal, Enum, Set: the value a form file omits (none: 0)
    std::optional<double> storedFloatDefault;   // Float: the value a form file omits (none: 0)
    const TClassInfo* refClass = nullptr;
    std::unique_ptr<const TPropAccess> access;  // the getter and setter of its kind
    bool (*stored)(TObject*) = nullptr;         // when set and false, the writer leaves it out
};

struct TFieldInfo {
    std::string name;
    std::function<bool(TObject*, TComponent*)> set;  // false: wrong class
};

struct TMethodInfo {
    std::string name;
    std::function<std::any(TObject*)> bind;  // the method bound to an instance, as an event value
};

class TClassInfo {
public:
    using Factory = TComponent* (*)(TComponent* owner);

    TClassInfo(std::string name, const TClassInfo* parent, Factory factory = nullptr)
        : name_(std::move(name)), parent_(parent), factory_(factory) {}

    const std::string& Name() const { return name_; }
    const TClassInfo* Parent() const { return parent_; }
    Factory GetFactory() const { return factory_; }
    bool InheritsFrom(const TClassInfo& other) const;

    const TPropInfo* FindProperty(const std::string& name) const;
    const TFieldInfo* FindField(const std::string& name) const;
    const TMethodInfo* FindMethod(const std::string& name) const;
    // Every published property, base classes first; a redeclared one takes its
    // base's place.
    std::vector<const TPropInfo*> AllProperties() const;

    std::vector<TPropInfo> props;
    std::vector<TFieldInfo> fields;
    std::vector<TMethodInfo> methods;

private:
    std::string name_;
    const TClassInfo* parent_;
    Factory factory_;
};

// Run-time class information for a class: put in its header's class body.
#define DECLARE_CLASS_INFO                  \
    static const TClassInfo& StaticClass(); \
    const TClassInfo& ClassType() const override { return StaticClass(); }
